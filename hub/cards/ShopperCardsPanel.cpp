/*
 * Runs the card row. AddCard queues cards with hidden views, and each Update fills free slots from
 * the queue in slot order and advances the time of shown cards. Found objects go to the first
 * shown card that claims them. When CollectItem completes a card, it works out the price from the
 * object's name, the time bonus and the trophy streaks. It then folds the view and schedules
 * ClearSlot on the panel's own action worker after ClearDelay. Update places and times nothing
 * while m_building is set.
 */
#include "hub/cards/ShopperCardsPanel.h"

#include <algorithm>

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"

namespace {

// Place position (less one) of each slot, by its index in the row.
constexpr std::int32_t kSlotPositions[CShopperCardsPanel::SlotCount] = {1, 3, 0, 2, 4};

// A statistic of the current player without creating it; missing reads 0.
float ReadStatistic(const std::string& name) {
    const auto& stats = CProfileManager::Instance().GetCurrentPlayer().Statistics;
    auto found = stats.find(name);
    return found == stats.end() ? 0.0f : found->second.Value;
}

}  // namespace

CShopperCardsPanel::CShopperCardsPanel(const Anims::PartList& places) {
    m_building = true;
    m_root = Core::CContainer::Create();
    // Places past SlotCount are ignored and fewer places give a shorter row; the loops over
    // m_slots follow its real size.
    const size_t count = std::min<size_t>(places.size(), SlotCount);
    if (count < SlotCount)
        Platform::DebugOutput("CShopperCardsPanel: " + std::to_string(places.size()) +
                              " card places given, five expected; the row has " + std::to_string(count) + "\n");
    for (size_t i = 0; i < count; ++i) {
        const Core::THolder<Core::CComponent>& place = places[i];
        // A null place still gets a slot, at (0,0) on layer 0, so slot indexes keep matching place
        // order.
        Core::Vector2 at = place ? place->GetPosition() : Core::Vector2(0, 0);
        m_slots.emplace_back(new CShopperCardSlot(at.x, at.y, place ? place->GetLayer() : 0));
    }
    if (count > 0 && places[0]) {
        // The root joins only the first place's parent; without one it stays detached.
        if (Core::THolder<Core::CContainer> parent = places[0]->GetParent()) parent->AddChild(m_root);
    }
    m_building = false;
}

CShopperCardsPanel::~CShopperCardsPanel() { Clear(); }

void CShopperCardsPanel::Update(float dt) {
    CActionWorker::Update(dt);
    if (m_building) return;
    for (const Core::THolder<CShopperCardSlot>& slot : m_slots) {
        // Each free slot takes the next waiting card, so one update can fill several slots in slot
        // order.
        if (Core::THolder<CShopperCard> card = slot->GetCard())
            card->AddTime(dt);
        else if (!m_waiting.empty())
            PlaceCard(slot);
    }
}

void CShopperCardsPanel::PlaceCard(const Core::THolder<CShopperCardSlot>& slot) {
    // Update calls this only while the queue is non-empty; cards leave first in, first out.
    Core::THolder<CShopperCard> card = m_waiting.front();
    m_waiting.pop_front();
    // A card's items activate only when it is shown, not while it waits.
    card->ActivateItems();
    if (Core::THolder<CShopperCardBaseAnim> view = card->GetView()) {
        view->SetVisible(true);
        view->SetAlpha(1.0f);
        view->SetPosition(slot->GetX(), slot->GetY());
        view->PlayUnfold();
    }
    slot->SetCard(card);
}

void CShopperCardsPanel::AddCard(Core::THolder<CShopperCard> card) {
    if (!card) return;
    // A waiting card shows nothing (its view is transparent until placed);
    // hidden, its pictures stay out of the render list, which would
    // otherwise pass over every one of them every frame.
    if (Core::THolder<CShopperCardBaseAnim> view = card->GetView()) view->SetVisible(false);
    m_waiting.push_back(std::move(card));
}

bool CShopperCardsPanel::AimItemAtCard(Core::THolder<CISpyGameObject> object) {
    if (!object) return false;
    for (const Core::THolder<CShopperCardSlot>& slot : m_slots) {
        Core::THolder<CShopperCard> card = slot->GetCard();
        // The first claiming card in slot order wins and the search stops there.
        if (card && card->ClaimItem(object)) return true;
    }
    return false;
}

bool CShopperCardsPanel::CollectItem(Core::THolder<CISpyGameObject> object, float& money, float& bonus,
                                     std::wstring& caption) {
    if (!object) return false;
    int slotIndex = -1;
    Core::THolder<CShopperCard> card;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Core::THolder<CShopperCard> shown = m_slots[i]->GetCard();
        // Stops at the first card that takes the object; the slot index is kept for CompleteCard.
        if (shown && shown->CollectItem(object)) {
            slotIndex = static_cast<int>(i);
            card = shown;
            break;
        }
    }
    if (!card) return false;
    // Taken but not completed: the result is true and money, bonus and caption stay untouched.
    if (!card->IsCompleted()) return true;

    caption = card->GetCaption();
    std::string priceClass;
    money = PriceOf(*object, priceClass);
    // Each completion adds one to the statistic named by the class, e.g. "p3".
    if (!priceClass.empty()) CProfileManager::Instance().GetCurrentPlayer().Statistic(priceClass).Value += 1.0f;
    // All four classes are checked after every completion, not only the one just counted.
    CheckPriceClassTrophy();
    // Percent to fraction: 15 percent gives 0.15, so money 100 earns a bonus of 15.
    float x = GetTimeBonusPercent(card->GetElapsedTime()) / 100.0f;
    if (x > 0) {
        // Only the count reaching exactly 5 increments the trophy; later bonus cards count on past
        // 5 without another increment, and a card with no bonus resets the count.
        if (++m_fastStreak == FastCardsRun) CTrophies::Instance().Increment(Trophy::BonusCardsInARow);
    } else {
        m_fastStreak = 0;
    }
    bonus = x * money;
    CompleteCard(slotIndex);
    return true;
}

float CShopperCardsPanel::PriceOf(const CISpyGameObject& object, std::string& priceClass) {
    // Names read "<kind>_<item>_<...>_<class>[_...]"; a shorter name is an
    // unlisted item of no class.
    std::vector<std::string> parts = Core::Split(object.GetObjectName(), "_", -1);
    // "obj_vase_big_p2" splits into four parts: the item key "vase" and the class "p2".
    if (parts.size() < 4) {
        Platform::DebugOutput("CShopperCardsPanel: level object '" + object.GetObjectName() +
                              "' has no price class; it pays 0\n");
        return 0.0f;
    }
    std::int32_t price = CProfileManager::Instance().GetItemPrice(parts[1]);
    priceClass = parts[3];
    // A negative listed price is replaced by class. p2 gives Rand()%15+5, which is 5 to 19 for a
    // non-negative draw; p3 gives 50; p4 gives Rand()%50+100, which is 100 to 149. p1 and other
    // classes keep it.
    if (priceClass != "p1" && price < 0) {
        if (priceClass == "p2")
            price = Platform::Rand() % 15 + 5;
        else if (priceClass == "p3")
            price = 50;
        else if (priceClass == "p4")
            price = Platform::Rand() % 50 + 100;
    }
    // Anything still negative pays 0.
    return static_cast<float>(std::max(price, 0));
}

void CShopperCardsPanel::CheckPriceClassTrophy() {
    for (int n = 1; n <= 4; ++n)
        if (ReadStatistic("p" + std::to_string(n)) >= PriceClassItems) CTrophies::Instance().Increment(Trophy::TwentyCardsOfAPriceClass);
}

float CShopperCardsPanel::GetTimeBonusPercent(float seconds) {
    return CGameData::Instance().Gameplay.FindCardTipPercent(seconds);
}

std::int32_t CShopperCardsPanel::GetSlotPosition(int slotIndex) {
    // Slot 2 maps to place 1 and slot 0 to place 2; out-of-range indexes give 0.
    return slotIndex >= 0 && slotIndex < SlotCount ? kSlotPositions[slotIndex] + 1 : 0;
}

void CShopperCardsPanel::CompleteCard(int slotIndex) {
    const std::int32_t n = GetSlotPosition(slotIndex);
    // The run grows only when this place is one past the last counted one. From a fresh start,
    // places 1 to 5 in turn give streaks 0, 1, 2, 3, 4, and reaching 4 at place 5 increments the
    // trophy. Any other step resets the streak and the last place.
    if (n - m_lastOrderPosition == 1) {
        if (++m_orderStreak == InOrderRun) CTrophies::Instance().Increment(Trophy::CardsInPlaceOrder);
    } else {
        m_orderStreak = 0;
        m_lastOrderPosition = -100;
    }
    // A run can only start at place 1. After a reset, place 3 leaves the last place at -100, and a
    // later place 1 sets it to 1.
    if ((m_lastOrderPosition < 0 && n == 1) || m_lastOrderPosition > 0) m_lastOrderPosition = n;

    Core::PlaySound(CompleteSound, false, 0.0f);
    if (Core::THolder<CShopperCardBaseAnim> view = m_slots[slotIndex]->GetCard()->GetView()) view->PlayFold();
    // The slot keeps its card until ClearSlot runs, so during the delay Update places nothing
    // there and GetCardsLeft still counts it.
    Core::THolder<Core::CActionBase> wait = RunAction(Core::CWaitAction::Create(ClearDelay));
    wait->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CShopperCardsPanel::ClearSlot), slotIndex));
}

// The slot's view is destroyed and the slot freed; the next Update refills it if cards wait.
void CShopperCardsPanel::ClearSlot(int slotIndex) { m_slots[slotIndex]->Clear(); }

Core::THolder<CShopperCard> CShopperCardsPanel::GetCardAtPos(const Core::Vector2& point) {
    Core::Vector2 at = point;
    for (const Core::THolder<CShopperCardSlot>& slot : m_slots) {
        Core::THolder<CShopperCard> card = slot->GetCard();
        if (!card) continue;
        Core::THolder<CShopperCardBaseAnim> view = card->GetView();
        // Where views overlap, the first hit in slot order wins.
        if (view && view->HitTest(at)) return card;
    }
    return {};
}

void CShopperCardsPanel::HighlightCardAt(const Core::Vector2& point) {
    // Every plate dims first, so at most one stays lit.
    ClearHighlights();
    Core::THolder<CShopperCard> card = GetCardAtPos(point);
    if (!card || !card->GetView()) return;
    if (Core::THolder<Core::CSprite> plate = card->GetView()->GetHighlight()) plate->SetAlpha(HighlightAlpha);
}

void CShopperCardsPanel::ClearHighlights() {
    for (const Core::THolder<CShopperCardSlot>& slot : m_slots) {
        Core::THolder<CShopperCard> card = slot->GetCard();
        if (!card || !card->GetView()) continue;
        if (Core::THolder<Core::CSprite> plate = card->GetView()->GetHighlight()) plate->SetAlpha(0.0f);
    }
}

bool CShopperCardsPanel::AllSlotsEmpty() const {
    // Also true for a row with no slots.
    return std::all_of(m_slots.begin(), m_slots.end(),
                       [](const Core::THolder<CShopperCardSlot>& slot) { return slot->IsEmpty(); });
}

std::int32_t CShopperCardsPanel::GetCardsLeft() const {
    std::int32_t shown = 0;
    for (const Core::THolder<CShopperCardSlot>& slot : m_slots) shown += slot->IsEmpty() ? 0 : 1;
    // A completed card still folding counts here until its ClearSlot runs.
    return static_cast<std::int32_t>(m_waiting.size()) + shown;
}
