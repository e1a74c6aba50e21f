/*
 * Runs the inventory dialog. Init captions and binds the exit and tab buttons, builds both tabs
 * from the current player's items and shows the for-sale tab. A hand-in changes the profile and
 * quest state at once. It then queues on the reward worker a coin flight with two particle trails,
 * the money pop-up and the money event, plus a fade of the handed-in row and the closing of the
 * gap that row leaves. The unpaid-rewards record links these steps: a reward is added at hand-in,
 * marked as arrived when its coin lands, and paid on destroy if it is still owed.
 */
#include "hub/InventoryScreen.h"

#include <algorithm>
#include <utility>

#include "anims/hud/BonusPopups.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/TreeActions.h"
#include "core/actions/WaitActions.h"
#include "core/fonts/Label.h"
#include "core/particles/FlyParticle2Action.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Sprite.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "core/tree/Delegate.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/RubberEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "hub/InventoryItemsTabController.h"
#include "hub/quests/QuestsData.h"
#include "ispy/NamedFlyPath.h"
#include "registry/TextureCatalogue.h"
#include "platform/ScreenSize.h"
#include "game/save/FoundItems.h"

namespace {

using Core::THolder;
using Control = THolder<Core::UI::CControlBase>;

}  // namespace

THolder<CInventoryScreen> CInventoryScreen::Create() { return THolder<CInventoryScreen>(new CInventoryScreen()); }

void CInventoryScreen::Init() {
    CControlBase::Init();
    SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);

    auto exit = GetBtnExit();
    exit->GetClickEvent().Add(Core::MakeDelegate(this, &CInventoryScreen::OnExit));
    exit->GetLabel()->SetText(Core::GetText(L"BtnExit", L"UI"));
    auto forSale = GetForSaleBtn();
    forSale->GetClickEvent().Add(Core::MakeDelegate(this, &CInventoryScreen::ShowForSaleTab));
    forSale->GetLabel()->SetText(Core::GetText(L"ForSaleBtn", L"UI"));
    auto questItems = GetQuestItemsBtn();
    questItems->GetClickEvent().Add(Core::MakeDelegate(this, &CInventoryScreen::ShowQuestItemsTab));
    questItems->GetLabel()->SetText(Core::GetText(L"QuestItemsBtn", L"UI"));

    // The tabs must exist before ShowTab, which sets their visibility and the tab buttons.
    BuildTabs();
    ShowTab(true);
    Core::PlaySound("inventorymenu_opened", false, 0);
}

void CInventoryScreen::BuildTabs() {
    CProfileManager& store = CProfileManager::Instance();
    CQuestsData& quests = CQuestsData::Instance();
    CPlayerProfile& player = store.GetCurrentPlayer();
    std::vector<CItemCellInfo> forSale, questItems;
    for (const CInventoryItem& item : player.Inventory) {
        // Each found item is looked up by name; an empty first quest text sends it to the for-sale
        // tab at its own value.
        const CQuestInfo quest = quests.FindAcceptedQuestByItem(item.Name);
        CItemCellInfo record;
        record.name = item.Name;
        if (quest.Text1.empty()) {
            record.value = item.Value;
            forSale.push_back(record);
            continue;
        }
        record.questItem = true;
        record.value = GetQuestReward(quest);
        // The player's state for the quest supplies the progress. Without one, count and required
        // both stay 0, so the row counts as done.
        for (const CQuestState& state : player.QuestStates) {
            if (state.QuestIndex != quest.Index) continue;
            record.count = state.Collected;
            record.required = state.Required;
            break;
        }
        // At least: saved counts may run past the requirement, and such a quest still hands in.
        record.done = record.count >= record.required;
        questItems.push_back(record);
    }

    m_forSaleTab = Anims::CForSaleTabAnim::Create();
    m_forSaleTab->SetItems(forSale);
    AddChild(m_forSaleTab);
    AddControl(m_forSaleTab);

    m_questItemsTab = Anims::CQuestItemsTabAnim::Create();
    m_questItemsTab->SetItems(questItems);
    // The tab passes on the hand-ins of whichever page it shows.
    m_questItemsTab->GetHandInEvent().Add(Core::MakeDelegate(this, &CInventoryScreen::OnHandIn));
    AddChild(m_questItemsTab);
    AddControl(m_questItemsTab);
}

void CInventoryScreen::Update(const float& dt) {
    Anims::CInventoryScreen::Update(dt);
    // The worker advances after the screen itself and drives the flights, fades and row moves that
    // hand-ins queued.
    m_rewardWorker.Update(dt);
}

void CInventoryScreen::OnDestroy() {
    // The holder keeps the screen alive while the money listeners run during the payout.
    THolder<CInventoryScreen> self(this);
    // Clearing first means no queued money event can fire after the payout below, so a reward is
    // not paid twice.
    m_rewardWorker.Clear();
    // The dropped actions held the pop-ups that never showed.
    m_unpaid.DropUnshownPopups();
    // A reward is never lost: whatever has not landed yet is paid now.
    m_unpaid.PayOwed([this](int reward) { m_moneyEvent.Invoke(reward); });
    Anims::CInventoryScreen::OnDestroy();
}

void CInventoryScreen::ShowTab(bool forSale) {
    // A tab's button is disabled while that tab is shown.
    m_questItemsTab->SetVisible(!forSale);
    m_forSaleTab->SetVisible(forSale);
    GetForSaleBtn()->SetEnabled(!forSale);
    GetQuestItemsBtn()->SetEnabled(forSale);
}

void CInventoryScreen::ShowForSaleTab(Control, const Core::Vector2&, Core::Input::Key) { ShowTab(true); }

void CInventoryScreen::ShowQuestItemsTab(Control, const Core::Vector2&, Core::Input::Key) { ShowTab(false); }

void CInventoryScreen::OnExit(Control, const Core::Vector2&, Core::Input::Key) {
    Core::PlaySound("inventorymenu_closed", false, 0);
    // Switches from this dialog back to its owner screen with a rubber effect lasting
    // PopOutSeconds.
    CTransitionQueue::Instance().SwitchTo(THolder<Core::UI::CScreenBase>(this), GetOwnerScreen(),
                                          CRubberEffect::Create(true, false, PopOutSeconds, false), true, false);
}

void CInventoryScreen::OnHandIn(Control button, int questIndex) {
    CProfileManager& store = CProfileManager::Instance();
    CQuestsData& quests = CQuestsData::Instance();
    // Where the flights start: the list's place and the button's position within its row.
    const Core::Vector2 place = m_questItemsTab->GetListPlace()->GetPosition(), at = button->GetPosition();
    // For example, a button at (150, 5) in a list placed at (-200, -80) starts the flights at
    // (-50, -75).
    const Core::Vector2 start(place.x + at.x, place.y + at.y);
    const CQuestInfo quest = quests.GetQuestByIndex(questIndex);
    const int reward = GetQuestReward(quest);

    // The money pop-up waits at the money place until the coin lands.
    auto moneyPopup = Anims::CEndLevelBonusAnim::Create();
    moneyPopup->SetPosition(20, 0);
    moneyPopup->SetLayer(112);
    // The pop-up is held at its first frame until the flight's chain plays it, and
    // SetDestroyOnStop removes it once that play ends.
    moneyPopup->Stop();
    moneyPopup->SetDestroyOnStop(true);
    moneyPopup->GetLabel()->SetText(Core::Format(Core::GetText(L"UIMoney", L"UI"), reward));

    // The hand-in pop-up plays at once over the button and goes by itself.
    Control row = button->GetParentControl();
    auto handInPopup = Anims::CEndLevelBonusAnim::Create();
    handInPopup->SetPosition(button->GetPosition());
    // One layer above the button, so it draws over it.
    handInPopup->SetLayer(button->GetLayer() + 1);
    handInPopup->SetDestroyOnStop(true);
    handInPopup->GetLabel()->SetText(Core::Format(Core::GetText(L"QuestCompetePopUp", L"UI"), reward));
    // The pop-up goes only under the row; with no row it never joins the tree.
    if (row) row->AddChild(handInPopup);

    // The item and the quest change now, before any animation, so closing the screen mid-flight
    // does not undo the hand-in.
    EraseFirstFoundItem(store.GetCurrentPlayer().Inventory, quest.Item);
    quests.CompleteQuest(questIndex);

    const Core::Vector2 money = GetMoneyPlace()->GetPosition();
    THolder<Core::CContainer> self(this);
    // Each trail has its own particle effect and named path, both running from the same start to
    // the money place, and the screen is their container.
    const std::pair<const char*, const char*> trails[] = {{"MoneyReward", "MoneyRewardClock"},
                                                          {"MoneyReward2", "MoneyRewardClock2"}};
    for (const auto& [effect, path] : trails)
        m_rewardWorker.RunAction(Core::CFlyParticle2Action::Create(self, effect, ISpy::MakeNamedFlyPath(path, start, money),
                                                                   RewardLayer, RewardFlightSeconds));

    auto coin = Core::CSprite::Create(Textures::TrophyScreen_Coin, 2, 0xFFFFFFFF);
    coin->SetScale(20, 24);
    coin->SetLayer(RewardLayer);
    coin->SetPosition(start);
    AddChild(coin);

    // Recorded before the flight starts, so OnDestroy can pay the reward if the coin never lands
    // and drop the pop-up if it was never shown.
    m_unpaid.Add(reward, moneyPopup);
    THolder<Core::CAnimation> shown = moneyPopup;
    auto flight = Core::CFlyAction::Create(coin, RewardFlightSeconds, ISpy::MakeNamedFlyPath("MoneyRewardClock", start, money),
                                           Core::MakeDoNothingStrategy<Core::Vector2>(),
                                           Core::MakeDoNothingStrategy<float>(), Core::MakeDoNothingStrategy<float>(),
                                           false);
    // Order of the chain: the coin leaves the screen, the pop-up joins the money place and plays,
    // and only then the money event fires and marks the reward as arrived.
    flight->AddNext(Core::CRemoveComponentAction::Create(coin, self, true))
        ->AddNext(Core::CAddComponentAction::Create(moneyPopup, GetMoneyPlace()))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(shown.Get(), &Core::CAnimation::Play)))
        ->AddNext(Core::CreateExecuteAction<int>(Core::MakeDelegate(this, &CInventoryScreen::FireMoneyEvent), reward));
    m_rewardWorker.RunAction(flight);

    // With no row there is nothing to fade or close.
    if (!row) return;
    auto fade = Core::CWaitAction::Create(RowFadeDelay);
    // The fade runs from 1 to 0 between 1 and 1.5 seconds after the hand-in, so it ends before the
    // coin lands at 2 seconds.
    fade->AddNext(Core::CreateFadeAction(row, RowFadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false))
        ->AddNext(Core::CreateExecuteAction<Control>(Core::MakeDelegate(this, &CInventoryScreen::CloseHandedInRow),
                                                     button));
    m_rewardWorker.RunAction(fade);
}

void CInventoryScreen::FireMoneyEvent(int reward) {
    // The reward is marked arrived before the event, so OnDestroy no longer counts it as owed.
    m_unpaid.Arrived(reward);
    m_moneyEvent.Invoke(reward);
}

void CInventoryScreen::CloseHandedInRow(Control button) {
    // The row is looked up only when this runs, because the page may have changed since the
    // hand-in.
    Control row = button->GetParentControl();
    // The row's page may have been replaced meanwhile; then it is gone already.
    Control list = row ? row->GetParentControl() : nullptr;
    if (!list) return;
    const auto& rows = list->GetChildren();
    // The search compares holders, so a row already gone from the list is skipped.
    auto at = std::find(rows.begin(), rows.end(), THolder<Core::CComponent>(row));
    if (at == rows.end()) return;
    // Every later row slides up 20 pixels over RowCloseSeconds. If the row at y 20 was handed in,
    // rows at 40, 60 and 80 move to 20, 40 and 60.
    for (auto below = std::next(at); below != rows.end(); ++below) {
        const Core::Vector2 from = (*below)->GetPosition();
        m_rewardWorker.RunAction(Core::CreateMoveAction(*below, RowCloseSeconds,
                                                        Core::MakeLineStrategy(from, Core::Vector2(from.x, from.y - 20)),
                                                        false));
    }
    auto wait = Core::CWaitAction::Create(RowCloseSeconds);
    // The row is removed only after the moves end, so it stays faded in place while the rows below
    // close over it.
    wait->AddNext(Core::CRemoveComponentAction::Create(row, list, true));
    m_rewardWorker.RunAction(wait);
}
