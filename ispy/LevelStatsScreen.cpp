/*
 * Implements the end-of-level statistics screen. Build wires the panel's buttons, takes the found
 * items from the owning screen through ILevelFoundItemsSource, turns them into rows with BuildRows
 * and hands the rows to an item list creator. Finishing a quest from a row runs a chain on
 * m_animations: the reward popup plays, the row fades, the rows below slide up, and then the
 * reward is paid. m_unpaid keeps track of rewards still waiting, so OnDestroy can pay them if the
 * screen closes first. Hovering a row opens a quest info popup, which Update removes once the
 * mouse leaves its anchor.
 */
#include "ispy/LevelStatsScreen.h"

#include <algorithm>
#include <unordered_map>

#include "anims/hud/BonusPopups.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/TreeActions.h"
#include "core/actions/WaitActions.h"
#include "core/fonts/BitmapFont.h"
#include "core/fonts/Label.h"
#include "core/input/InputManager.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/tree/Delegate.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "hub/ForSaleItemCellControl.h"
#include "hub/QuestInfoPopup.h"
#include "hub/QuestItemCellControl.h"
#include "hub/quests/QuestsData.h"
#include "ispy/LevelFoundItemsSource.h"
#include "platform/DebugSink.h"
#include "screens/DialogRules.h"
#include "platform/ScreenSize.h"
#include "game/save/FoundItems.h"

namespace {

using Core::THolder;
using Control = CLevelStatsScreen::Control;

// Null holders in the list are skipped.
void SetAlphas(std::initializer_list<THolder<Core::CTransformParent>> parts, float alpha) {
    for (const auto& part : parts)
        if (part) part->SetAlpha(alpha);
}

}  // namespace

CLevelStatsScreen::CLevelStatsScreen() = default;

CLevelStatsScreen::~CLevelStatsScreen() = default;

void CLevelStatsScreen::Init() { Build(); }

// The level's items are reached only through the owner's interface; an owner of any other kind, or
// no owner, gives null.
std::vector<CInventoryItem>* CLevelStatsScreen::FoundItems() const {
    auto* owner = dynamic_cast<ILevelFoundItemsSource*>(GetOwnerScreen().Get());
    return owner ? owner->GetLevelFoundItems() : nullptr;
}

void CLevelStatsScreen::Build() {
    // The generated base builds the panel first, and every panel getter below relies on it.
    Anims::CLevelStatsScreen::Init();
    SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);
    Core::PlayMusic(Music, true, MusicFadeIn);
    m_tips = CFunFactsAndTips(CurrentPlayer().LevelsPlayed);

    auto panel = GetLevelStatsAnim();
    panel->GetSendButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CLevelStatsScreen::OnSendToMarket));
    panel->GetRightButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CLevelStatsScreen::OnNextTip));
    panel->GetLeftButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CLevelStatsScreen::OnPreviousTip));

    std::vector<CInventoryItem>* found = FoundItems();
    // Without an owner's list an empty local list stands in, so the screen still opens, with no
    // rows.
    if (!found) Platform::DebugOutput("CLevelStatsScreen: opened without a level's board; no items to list\n");
    std::vector<CInventoryItem> none;
    const int valuable = BuildRows(found ? *found : none);
    // Each valuable non-quest item increments ValuableItem once, and two or more in the level also
    // increment TwoValuableItems once. For example, 3 valuable items give three increments of the
    // first and one of the second.
    for (int i = 0; i < valuable; ++i) CTrophies::Instance().Increment(Trophy::ValuableItem);
    if (valuable >= 2) CTrophies::Instance().Increment(Trophy::TwoValuableItems);

    m_listCreator = CInventoryItemsListCreator::Create(m_rows, true);
    m_listCreator->GetCellActionEvent().Add(Core::MakeDelegate(this, &CLevelStatsScreen::ShowQuestProgress));
    m_listCreator->GetCellRestEvent().Add(Core::MakeDelegate(this, &CLevelStatsScreen::ShowQuestInfo));
    // The complete-quest hint goes through m_animations, and only when the list has a complete
    // button.
    if (Control button = m_listCreator->GetFirstCompleteButton())
        m_animations.RunAction(
            Core::CreateExecuteAction<Control>(Core::MakeDelegate(this, &CLevelStatsScreen::ShowCompleteQuestHint), button));

    Control list = m_listCreator->GetListControl();
    auto place = panel->GetControlPlace();
    place->AddControl(list);
    place->AddChild(list);

    SetValuesAlpha(true);
    ShowTip();
    m_help.Start(Control(this));
}

// Makes one row per found item, except that further copies of an unfulfilled quest item add to
// that quest's first row. It returns how many non-quest items exceed ValuableValue. It also
// advances the player's saved quest counts and removes used-up quest copies from found.
int CLevelStatsScreen::BuildRows(std::vector<CInventoryItem>& found) {
    CQuestsData& quests = CQuestsData::Instance();
    CPlayerProfile& player = CurrentPlayer();
    std::unordered_map<std::wstring, int> credited;
    std::vector<std::wstring> usedUp;
    int valuable = 0;
    for (const CInventoryItem& entry : found) {
        CItemCellInfo row;
        row.name = entry.Name;
        row.value = entry.Value;
        bool newRow = true;
        const CQuestInfo quest = quests.FindAcceptedQuestByItem(entry.Name);
        // An empty Text1 means no accepted quest wants the item.
        row.questItem = !quest.Text1.empty();
        if (!row.questItem) {
            // Only non-quest items count as valuable, so copies for a quest that is already
            // fulfilled do not count either.
            if (entry.Value > ValuableValue) ++valuable;
        } else {
            // A quest row shows the quest's reward instead of the item's own value.
            row.value = GetQuestReward(quest);
            for (CQuestState& state : player.QuestStates) {
                if (state.QuestIndex != quest.Index) continue;
                row.count = state.Collected;
                row.required = state.Required;
                // At least: a saved count past the requirement is a fulfilled quest too.
                row.done = row.count >= row.required;
                if (row.done) {
                    // Fulfilled already: the copy is an ordinary item for sale.
                    row.questItem = false;
                    row.value = entry.Value;
                    continue;
                }
                // Example for a quest needing 3 with 1 saved and two copies found. The first copy
                // makes a row with count 2 (state 2) and is used up. The second raises the first
                // row to 3, marking it done, adds no row, brings the state to 3 and is used up
                // too. With 0 saved, the first copy would stay in found.
                if (++credited[entry.Name] > 1) {
                    // A further copy adds to the quest's first row instead of making one.
                    newRow = false;
                    for (CItemCellInfo& earlier : m_rows) {
                        if (earlier.name != entry.Name) continue;
                        ++earlier.count;
                        earlier.done = earlier.count >= earlier.required;
                    }
                }
                // The copy that stands for the quest's count stays; the others are used up.
                if (row.count > 0) usedUp.push_back(entry.Name);
                ++row.count;
                ++state.Collected;
                row.done = row.count >= row.required;
            }
        }
        if (newRow) m_rows.push_back(row);
    }
    // Removal waits until the loop has finished because the loop iterates over found; one copy is
    // erased per recorded name.
    for (const std::wstring& name : usedUp) EraseFirstFoundItem(found, name);
    return valuable;
}

void CLevelStatsScreen::Update(const float& dt) {
    Anims::CLevelStatsScreen::Update(dt);
    m_animations.Update(dt);
    m_help.Update(dt);
    auto send = GetLevelStatsAnim()->GetSendButton();
    // The send button is enabled only while no help hint is shown, and it is set only when its
    // state differs.
    const bool free = !m_help.IsHelpShown();
    if (send->IsEnabled() != free) send->SetEnabled(free);
    // The quest popup closes as soon as the mouse is off the anchor control it was placed by.
    if (m_questInfo && m_hoverTarget && !m_hoverTarget->HitTest(Core::CInputManager::Instance().GetMousePos())) {
        m_questInfo->Destroy();
        m_questInfo = nullptr;
    }
}

void CLevelStatsScreen::FireShown() { m_help.ShowHelp(ShownHint, ShownHintPosition, true); }

void CLevelStatsScreen::OnDestroy() {
    // The local holder keeps the screen alive through the steps below.
    THolder<CLevelStatsScreen> self(this);
    m_help.Stop();
    // Clearing m_animations drops any pending PayReward step, which is why the owed rewards are
    // paid next.
    m_animations.Clear();
    // A reward is never lost: one whose wait was cut short is paid now.
    m_unpaid.PayOwed([this](int reward) { FireMoneyEarned(reward); });
    Anims::CLevelStatsScreen::OnDestroy();
}

void CLevelStatsScreen::FireMoneyEarned(int amount) { m_moneyEarned.Invoke(amount); }

void CLevelStatsScreen::PayReward(int reward) {
    // The reward is reported to m_unpaid before the money event, pairing with the Add made in
    // ShowQuestProgress when the wait began.
    m_unpaid.Arrived(reward);
    FireMoneyEarned(reward);
}

void CLevelStatsScreen::OnSendToMarket(Control, const Core::Vector2&, Core::Input::Key) {
    // The send button only pops the screen out; the items are not touched here.
    PopOutDialog(THolder<Core::UI::CScreenBase>(this));
}

void CLevelStatsScreen::OnNextTip(Control, const Core::Vector2&, Core::Input::Key) {
    m_tips.Next();
    ShowTip();
}

void CLevelStatsScreen::OnPreviousTip(Control, const Core::Vector2&, Core::Input::Key) {
    m_tips.Previous();
    ShowTip();
}

void CLevelStatsScreen::ShowTip() {
    auto panel = GetLevelStatsAnim();
    panel->GetFunFactTitle()->SetText(m_tips.GetTitle());
    auto text = panel->GetFunFactText();
    text->SetWrapWidth(TipWrapWidth);
    auto font = Core::CBitmapFont::Create(TipFont);
    font->SetSpacing(TipFontSpacing);
    text->SetFont(font);
    text->SetText(m_tips.GetText());
    auto left = panel->GetLeftButton();
    // Left is disabled on the first tip and right on the last, and each is changed only when its
    // state must flip.
    if (left->IsEnabled() == m_tips.IsFirst()) left->SetEnabled(!m_tips.IsFirst());
    auto right = panel->GetRightButton();
    if (right->IsEnabled() == m_tips.IsLast()) right->SetEnabled(!m_tips.IsLast());
}

// Pairs the stored rows with the list's controls in order and stops at the shorter of the two.
void CLevelStatsScreen::SetValuesAlpha(bool shown) {
    const float alpha = shown ? 1.0f : 0.0f;
    auto panel = GetLevelStatsAnim();
    panel->GetValueLabel()->SetAlpha(alpha);
    // Before the list exists, only the panel's value label changes.
    if (!m_listCreator) return;
    const auto& rows = m_listCreator->GetListControl()->GetChildControls();
    auto control = rows.begin();
    for (auto record = m_rows.begin(); record != m_rows.end() && control != rows.end(); ++record, ++control) {
        // Controls of any other kind keep their alpha.
        if (auto questRow = Core::HolderDynamicCast<CQuestItemCellControl>(*control)) {
            SetAlphas({questRow->GetPriceLabel(), questRow->GetProgressLabel(), questRow->GetCompleteButton(),
                       questRow->GetDotsLabel(), questRow->GetCoinSprite()},
                      alpha);
        } else if (auto saleRow = Core::HolderDynamicCast<CForSaleItemCellControl>(*control)) {
            SetAlphas({saleRow->GetDotsLabel(), saleRow->GetPriceLabel(), saleRow->GetCoinSprite()}, alpha);
        }
    }
}

void CLevelStatsScreen::ShowQuestInfo(Control row) {
    // Only one popup exists at a time, and a row of neither kind shows none.
    if (m_questInfo || !row) return;
    // The name comes first on both kinds of row; the pop-up stands by the
    // quest row's complete button or the sale row's price.
    THolder<Core::CLabel> name;
    THolder<Core::CComponent> anchor;
    if (auto questRow = Core::HolderDynamicCast<CQuestItemCellControl>(row)) {
        name = questRow->GetNameLabel();
        anchor = questRow->GetCompleteButton();
    } else if (auto saleRow = Core::HolderDynamicCast<CForSaleItemCellControl>(row)) {
        name = saleRow->GetNameLabel();
        anchor = saleRow->GetPriceLabel();
    } else {
        return;
    }
    const CQuestInfo quest = CQuestsData::Instance().FindAcceptedQuestByItem(name->GetText());
    // No popup is shown when no accepted quest wants the item.
    if (quest.Text1.empty()) return;

    m_questInfo = CreateQuestInfoPopup(quest);
    const Core::Vector2 at = anchor->GetPosition();
    // Example: an anchor at (300,40) that is 60 wide, with a popup 80 high, places the popup at
    // (240,80), one anchor width to the left and half the popup's height lower.
    m_questInfo->SetPosition(at.x - anchor->GetBounds().GetWidth(), at.y + m_questInfo->GetBounds().GetHeight() / 2);
    row->AddChild(m_questInfo);
    // Remembered so that Update can close the popup once the mouse leaves this control.
    m_hoverTarget = anchor;
}

// The item is taken and the quest completed at once; only the payment waits for CloseGapDelay.
void CLevelStatsScreen::ShowQuestProgress(Control button, int questIndex) {
    CQuestsData& quests = CQuestsData::Instance();
    const CQuestInfo quest = quests.GetQuestByIndex(questIndex);
    const int reward = GetQuestReward(quest);
    m_animations.RunAction(Core::CreateFadeAction(button, FadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false));
    // The info popup and its hover target are dropped, as the row is fading out.
    if (m_questInfo) m_questInfo->Destroy();
    m_questInfo = nullptr;
    m_hoverTarget = nullptr;

    auto popup = Anims::CEndLevelBonusAnim::Create();
    popup->SetLayer(RewardPopupLayer);
    // The popup is stopped now and destroyed when its play ends, so only the chain below starts
    // it.
    popup->Stop();
    popup->SetDestroyOnStop(true);
    popup->GetLabel()->SetText(Core::Format(Core::GetText(L"QuestCompetePopUp", L"UI"), reward));

    TakeQuestItem(quest.Item);
    quests.CompleteQuest(questIndex);

    // The row is the button's parent; without one, the popup keeps its default position and no row
    // fades.
    Control row = button->GetParentControl();
    if (row) {
        const Core::Vector2 at = row->GetPosition();
        popup->SetPosition(at.x + RewardPopupOffset.x, at.y + RewardPopupOffset.y);
    }
    THolder<Core::CAnimation> shown = popup;
    auto show = Core::CAddComponentAction::Create(popup, GetLevelStatsAnim()->GetControlPlace());
    // The chain adds the popup to the panel's control place, plays it and then fades the row.
    auto last = show->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(shown.Get(), &Core::CAnimation::Play)));
    if (row) last->AddNext(Core::CreateFadeAction(row, FadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false));
    m_animations.RunAction(show);

    // Counted as owed before the wait, so closing the screen early still pays it in OnDestroy.
    m_unpaid.Add(reward);
    auto wait = Core::CWaitAction::Create(CloseGapDelay);
    // After CloseGapDelay the rows below slide up, and then the reward is paid.
    wait->AddNext(Core::CreateExecuteAction<Control>(Core::MakeDelegate(this, &CLevelStatsScreen::CloseListGap), button))
        ->AddNext(Core::CreateExecuteAction<int>(Core::MakeDelegate(this, &CLevelStatsScreen::PayReward), reward));
    m_animations.RunAction(wait);
}

void CLevelStatsScreen::TakeQuestItem(const std::wstring& item) {
    // The inventory holds only earlier levels' copies until the screen
    // closes; the level's own copy goes in only when there is none, so the
    // item is never both kept and handed in.
    if (EraseFirstFoundItem(CurrentPlayer().Inventory, item)) return;
    // Only when the inventory had no copy is one taken from the level's found items, and only if
    // the owner supplies them.
    if (std::vector<CInventoryItem>* found = FoundItems()) EraseFirstFoundItem(*found, item);
}

void CLevelStatsScreen::CloseListGap(Control button) {
    Control row = button ? button->GetParentControl() : nullptr;
    Control list = row ? row->GetParentControl() : nullptr;
    // Nothing happens if the button has no row, the row has no list, or the row is no longer in
    // it.
    if (!list) return;
    const auto& rows = list->GetChildControls();
    auto at = std::find(rows.begin(), rows.end(), row);
    if (at == rows.end()) return;
    // Every row below moves up by one RowHeight over CloseGapSeconds; the faded row itself stays
    // in the list.
    for (auto below = std::next(at); below != rows.end(); ++below) {
        const Core::Vector2 from = (*below)->GetPosition();
        m_animations.RunAction(Core::CreateMoveAction(
            *below, CloseGapSeconds,
            Core::MakeLineStrategy(from, Core::Vector2(from.x, from.y - CInventoryItemsListCreator::RowHeight)), false));
    }
}

void CLevelStatsScreen::ShowCompleteQuestHint(Control button) {
    // The button's world origin is made relative to the screen centre, where Build placed this
    // screen. For example, world (700,500) with a centre of (512,384) gives (188,116).
    const Core::Vector2 world = button->LocalToWorld(Core::Vector2(0, 0));
    m_help.ShowHelp(CompleteQuestHint, Core::Vector2(world.x - Platform::ScreenCentreX, world.y - Platform::ScreenCentreY), true);
}
