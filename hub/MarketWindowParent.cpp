/*
 * Runs the stall's customer loop. Init places bubbles, loads the goods and picks the starting
 * mode. Update then waits a random delay of 0 to 3 seconds, after which SpawnCustomer brings one
 * customer from the game data. The customer's arrival calls OnCustomerArrived on the stall's own
 * worker; it draws how many items are bought, queues one Sell per item and then the walk away,
 * which ends in OnCustomerLeft. Sell takes the item out of the goods and the player's found items
 * at once, but the sold event fires only when its queued notice appears. m_unpaid holds each price
 * in between, and Destroy pays whatever is still owed.
 */
#include "hub/MarketWindowParent.h"

#include <cmath>
#include <cstdlib>

#include "anims/panels/Inventory.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/TreeActions.h"
#include "core/actions/WaitActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "hub/quests/QuestsData.h"
#include "platform/Random.h"
#include "game/save/FoundItems.h"

namespace {

// Chance of a customer buying k items, k = 0 to 3.
constexpr int kBuyPercent[4] = {100, 80, 60, 40};

}  // namespace

void CMarketWindowParent::Init() {
    CButton::Init();
    // Only anchors that are containers get bubbles; other parts are skipped. Each emitter is kept
    // in m_bubbles because Update drives it by hand.
    for (const Core::THolder<Core::CComponent>& place : GetBubblePlaces()) {
        Core::THolder<Core::CContainer> anchor = Core::HolderDynamicCast<Core::CContainer>(place);
        if (!anchor) continue;
        Core::THolder<Core::CParticle2> bubbles = Core::CParticle2::Create(BubblesEffect, -1.0f);
        bubbles->SetPosition(0, 0);
        bubbles->SetFollowEmitter(true);
        anchor->AddChild(bubbles);
        m_bubbles.push_back(bubbles);
    }
    LoadGoods();
    // A player with exactly one regular level completed, or with nothing to sell, starts closed.
    // LoadGoods itself never sets the mode, so a stall that starts empty is closed only by this
    // check.
    if (CurrentPlayer().RegularLevelsCompleted == 1 || m_goods.empty()) m_mode = MM_Closed;
    CreateCustomerPlayer();
}

void CMarketWindowParent::CreateCustomerPlayer() {
    m_customerPlayer = CBackAnimationPlayer::Create();
    // Registers every customer definition from 1 to m_customerKinds, the same names SpawnCustomer
    // draws from.
    for (int n = 1; n <= m_customerKinds; ++n) m_customerPlayer->Add(GetCustomerName(n), false);
    AddChild(m_customerPlayer);
}

void CMarketWindowParent::LoadGoods() {
    // Clears first, so a repeated call rebuilds the goods rather than adding duplicates.
    m_goods.clear();
    CQuestsData& quests = CQuestsData::Instance();
    for (const CInventoryItem& item : CurrentPlayer().Inventory)
        if (!quests.IsItemNeeded(item.Name)) m_goods.push_back(item);
    if (m_goods.empty())
        ShowClosed();
    else
        ShowOpen();
}

void CMarketWindowParent::Update(const float& dt) {
    // Keeps a holder on itself for the whole update, so a handler run by the worker that destroys
    // the stall cannot free it before this returns.
    Core::THolder<CMarketWindowParent> self(this);
    CButton::Update(dt);
    CActionWorker::Update(dt);
    for (const Core::THolder<Core::CParticle2>& bubbles : m_bubbles) bubbles->Update(dt);
    if (m_customerPlayer) m_customerPlayer->Update(dt);
    // While a customer is at the stall the spawn timer stands still, so the next delay counts only
    // from the frame after OnCustomerLeft clears m_customer.
    if (m_customer) {
        m_customer->Update(dt);
        return;
    }
    if (m_mode == MM_Closed) return;
    m_spawnTimer += dt;
    if (m_spawnTimer >= m_spawnDelay) {
        // The next delay is a whole number of seconds from 0 to 3. With 0, the next customer is
        // tried on the first frame after this one has left.
        m_spawnDelay = static_cast<float>(Platform::Rand() % 4);
        m_spawnTimer = 0;
        // If the drawn definition is missing, SpawnCustomer brings no one, and the timer has
        // already restarted.
        SpawnCustomer();
    }
}

void CMarketWindowParent::StartFirstSale() {
    // The mode is set before the spawn, which reads it to pick customer 1 and the short arrival.
    m_mode = MM_FirstSale;
    SpawnCustomer();
}

void CMarketWindowParent::SpawnCustomer() {
    // Only one buying customer at a time. If one is already here, the first-sale mode stays
    // pending for a later spawn.
    if (m_customer) return;
    // With the default count this gives 1 to 7; e.g. a draw of 10 gives 10 % 7 + 1 = 4,
    // "marketCustomer4".
    std::string name = GetCustomerName(Platform::Rand() % m_customerKinds + 1);
    if (m_mode == MM_FirstSale) name = GetCustomerName(1);
    const auto& definitions = CGameData::Instance().RainbowFish;
    auto found = definitions.find(name);
    // A name without a definition in the game data brings no customer.
    if (found == definitions.end()) return;
    const CRainbowFishInfo& customer = found->second;

    m_customer = CFramedAnimation::Create(customer.Animation);
    // The x scale keeps its sign, so a negative scale mirrors the customer horizontally, while the
    // y scale is always positive.
    m_customer->SetScale(customer.Scale, std::fabs(customer.Scale));
    const Core::Vector2 start(static_cast<float>(customer.Start.First), static_cast<float>(customer.Start.Second));
    m_customer->SetPosition(start);
    m_customer->SetLayer(CustomerLayer);
    AddChild(m_customer);

    Core::THolder<Core::CComponent> standPoint = GetStandPoint();
    // Without a stand point the customer walks to the window's origin.
    const Core::Vector2 stand = standPoint ? standPoint->GetPosition() : Core::Vector2(0, 0);
    const Core::Vector2 end(static_cast<float>(customer.End.First), static_cast<float>(customer.End.Second));
    Core::THolder<Core::CActionBase> leave =
        Core::CreateMoveAction(m_customer, customer.FlightTime, Core::MakeLineStrategy(stand, end), false);
    // The first-sale customer makes no walk in: its arrival is a 0.5-second move whose both ends
    // are the stand point.
    Core::THolder<Core::CActionBase> arrive =
        m_mode == MM_FirstSale
            ? Core::CreateMoveAction(m_customer, 0.5f, Core::MakeLineStrategy(stand, stand), false)
            : Core::CreateMoveAction(m_customer, customer.FlightTime, Core::MakeLineStrategy(start, stand), false);
    // OnCustomerArrived runs after the arrival and receives the walk away, which is queued only
    // then, behind the sales.
    QueueAction(arrive);
    arrive->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMarketWindowParent::OnCustomerArrived), leave));
}

void CMarketWindowParent::OnCustomerArrived(Core::THolder<Core::CActionBase> leave) {
    const int count = static_cast<int>(m_goods.size());
    // k comes from two separate draws: when the first draw % 4 is below the goods count, a second
    // draw % 4 picks k; otherwise k is the count. With 2 goods and draws of 1 then 3, k = 3; with
    // 2 goods and a first draw of 3, k = 2; with no goods, k is 0.
    int k = Platform::Rand() % 4 < count ? Platform::Rand() % 4 : count;
    // A customer at a stall with goods intends at least one purchase before the roll.
    if (count > 0 && k == 0) k = 1;
    // kBuyPercent[k] is the chance that the k purchases happen at all (1 item 80%, 2 items 60%, 3
    // items 40%). On failure the customer buys nothing.
    if (!RollChance(kBuyPercent[k])) k = 0;
    bool first = false;
    // The first sale ignores the draws: exactly one item, and the mode returns to regular so later
    // customers follow the timer.
    if (m_mode == MM_FirstSale) {
        first = true;
        m_mode = MM_Regular;
        k = 1;
    }
    // A customer who buys nothing still lingers one second before leaving.
    if (k == 0) QueueAction(Core::CWaitAction::Create(1.0f));
    for (int sale = 0; sale < k; ++sale) {
        // k can exceed the goods left (k = 3 with 2 goods), so the extra rounds do nothing once
        // the goods run out.
        if (m_goods.empty()) continue;
        Sell(static_cast<size_t>(Platform::Rand()) % m_goods.size(), first);
    }
    // The walk away is queued behind every sale's notice actions, so the customer leaves only
    // after the last notice has faded.
    QueueAction(leave);
    leave->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMarketWindowParent::OnCustomerLeft)));
}

void CMarketWindowParent::Sell(size_t index, bool firstSale) {
    // A copy, because the entry is erased from m_goods further down.
    const CInventoryItem item = m_goods[index];
    int price = item.Value;
    if (firstSale) {
        // Enough to afford the first upgrade.
        const float upgrade = 1.3f * CProfileManager::Instance().FindUpgradeItemByIndex(0).Price;
        // The shortfall between 1.3 times the first upgrade's price and the player's money. E.g.
        // price 100 and money 50 give 130 - 50 = 80, so an item worth 30 sells for 80. When the
        // player already has enough, least is zero or negative and the item's own value stands.
        const double least = static_cast<double>(upgrade) - static_cast<double>(CurrentPlayer().Money);
        if (price < least) price = static_cast<int>(least);
    }

    // The notice is built now but enters the tree only when its queued add action runs, after any
    // earlier sale's notice has faded.
    Core::THolder<Anims::CbuyItemAnim> notice = Anims::CbuyItemAnim::Create();
    notice->GetItemNameLabel()->SetText(item.Name);
    notice->GetPriceLabel()->SetText(Core::Format(Core::GetText(L"UIMoney", L"UI"), price));
    notice->SetPosition(0, 30);
    notice->SetLayer(SaleLayer);
    // Recorded as owed until OnItemSold runs; Destroy uses this record to pay prices whose notice
    // never appeared.
    m_unpaid.Add(price, notice);
    QueueAction(Core::CAddComponentAction::Create(notice, Core::THolder<Core::CContainer>(this)));
    // The sold event fires when the notice appears, not at the moment of sale.
    QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMarketWindowParent::OnItemSold), price));
    // The notice moves from (0, 30) to the origin over two seconds, holds two more and fades in
    // half a second, so each sale takes 4.5 seconds of the queue.
    QueueAction(Core::CreateMoveAction(notice, 2.0f, Core::MakeLineStrategy(notice->GetPosition(), Core::Vector2(0, 0)),
                                       false));
    QueueAction(Core::CWaitAction::Create(2.0f));
    QueueAction(Core::CreateFadeAction(notice, 0.5f, Core::MakeLineStrategy(1.0f, 0.0f), false));
    QueueAction(Core::CreateDeleteAction(notice));

    // Trophies and the player's found items change at once, before the notice shows; only the
    // money waits for OnItemSold.
    CTrophies& trophies = CTrophies::Instance();
    trophies.Increment(Trophy::ItemSold);
    trophies.AddProgress(Trophy::SalesEarnings, static_cast<float>(price));
    trophies.AddProgress(Trophy::MoneyEarned, static_cast<float>(price));

    EraseFirstFoundItem(CurrentPlayer().Inventory, item.Name);
    m_goods.erase(m_goods.begin() + static_cast<std::ptrdiff_t>(index));
    // Only the look changes. The mode stays, so customers keep coming and, with no goods, buy
    // nothing.
    if (m_goods.empty()) ShowClosed();
}

void CMarketWindowParent::OnItemSold(int price) {
    // Clears this price from the owed record before the event credits it, so Destroy does not pay
    // it twice.
    m_unpaid.Arrived(price);
    m_soldEvent.Invoke(price);
    Core::PlaySound(SoldSound, false, 0.0f);
}

void CMarketWindowParent::OnCustomerLeft() {
    if (m_customer) m_customer->Destroy();
    m_customer = nullptr;
}

void CMarketWindowParent::Destroy() {
    // Keeps the stall alive while the sold event's handlers run.
    Core::THolder<CMarketWindowParent> self(this);
    // The items have left the player's found items already: pay for them.
    m_unpaid.PayOwed([this](int price) { m_soldEvent.Invoke(price); });
    // Owed prices are paid before this, while their records still exist; clearing the worker drops
    // the queued add, sold and notice actions.
    CActionWorker::Clear();
    // The dropped actions held the sale notices that never showed.
    m_unpaid.DropUnshownPopups();
    CButton::Destroy();
}

void CMarketWindowParent::OnMouseEnter() {
    // A locked hover look ignores the mouse, so the button keeps whichever look it had when the
    // lock was set.
    if (!m_hoverLocked) CButton::OnMouseEnter();
}

void CMarketWindowParent::OnMouseLeave() {
    if (!m_hoverLocked) CButton::OnMouseLeave();
}

// Substitutes n into the pattern; e.g. 4 gives "marketCustomer4".
std::string CMarketWindowParent::GetCustomerName(int n) { return Core::Format(std::string("marketCustomer{0}"), n); }

bool CMarketWindowParent::RollChance(int percent) {
    // Compares percent / 100 with the draw scaled to 0..1. E.g. 80 succeeds for draws below 0.8 of
    // RandMax, and 0 never succeeds.
    return percent / 100.0 > static_cast<double>(Platform::Rand()) / Platform::RandMax;
}
