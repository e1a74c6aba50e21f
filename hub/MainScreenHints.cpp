// The main screen's tutorial: which numbered hint shows when, and where it
// points. Offsets are from the screen's centre, the origin of the screen
// and its HUD. Delayed hints run on the screen's own worker, so they end
// with the screen.
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "game/profile/ProfileManager.h"
#include "hub/MainScreen.h"
#include "hub/quests/QuestsData.h"
#include "core/tree/ScreenCentre.h"

namespace {

// Hint numbers of the main screen's tutorial.
enum : std::int32_t {
    DragMapHint = 12,
    MarketHint = 14,
    FirstUpgradeHint = 15,
    QuestButtonHint = 17,
    OldQuestHint = 20,
    DragReminderHint = 31,
    PlayHint = 32,
    EyeHint = 38,
};

constexpr std::int32_t FirstUpgradeItem = 1;
constexpr std::int32_t EyeHintLevel = 7;
// Hints at the quest button point this much above it.
constexpr float QuestHintRise = 20.0f;
constexpr std::int32_t OldQuestLevels = 2;

}  // namespace

void CMainScreen::ShowTutorialHints() {
    const std::int32_t level = CurrentPlayer().RegularLevelsCompleted;
    if (level == 0) {
        if (m_mapScrollHintPending) return;
        m_help.ShowHelp(DragMapHint, Core::Vector2(200, 0), true);
        m_mapScrollHintPending = true;
        RunAction(Core::CWaitAction::Create(ReminderDelay))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreen::CheckMapScrollHint)));
        return;
    }
    // Each hint that follows takes the place of the one before.
    if (level == 1) m_help.ShowHelp(MarketHint, m_hud->GetMarketWindow()->GetPosition(), true);
    if (level == 2) m_help.ShowHelp(QuestButtonHint, GetQuestButtonHintPoint(), true);
    if (CQuestsData::Instance().GetOldestOfferLevel() >= OldQuestLevels)
        m_help.ShowHelp(OldQuestHint, GetQuestButtonHintPoint(), true);
    if (level == EyeHintLevel && CurrentPlayer().Statistic(EyeStatistic).Value != 1.0f)
        m_help.ShowHelp(EyeHint, m_hud->GetEyeButton()->GetPosition(), true);
}

Core::Vector2 CMainScreen::GetQuestButtonHintPoint() {
    Core::THolder<CQuestPanelParent> quests = m_hud->GetQuestPanel();
    const Core::Vector2 button = quests->LocalToWorld(quests->GetQuestsButton()->GetPosition());
    return button - Core::ScreenCentre - Core::Vector2(0, QuestHintRise);
}

void CMainScreen::CheckMapScrollHint() {
    if (m_help.WasHintShown(ScrollDoneHint)) return;
    const Core::Vector2 at = GetMapLayer()->GetPosition();
    if (at.x == m_mapHome.x && at.y == m_mapHome.y) m_help.ShowHelp(DragReminderHint, Core::Vector2(-200, 200), true);
    RunAction(Core::CWaitAction::Create(ReminderDelay))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreen::ShowPlayHint)));
}

void CMainScreen::ShowPlayHint() {
    if (m_help.WasHintShown(ScrollDoneHint)) return;
    // The player has not dragged the map: the hint about dragging retires.
    m_help.MarkHintShown(ScrollDoneHint);
    m_help.ShowHelp(PlayHint, m_hud->GetPlayButton()->GetPosition(), true);
}

void CMainScreen::OnQuestPanelClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    RunAction(Core::CWaitAction::Create(QuestEntryHintDelay))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreen::ShowQuestEntryHint)));
}

void CMainScreen::ShowQuestEntryHint() {
    if (m_help.GetCurrentHint() != QuestButtonHint) return;
    m_help.CloseHelp();
    const Core::Vector2 entry = m_hud->GetQuestPanel()->GetFirstListButtonPoint();
    m_help.ShowHelp(QuestEntryHint, entry - Core::Vector2(0, QuestHintRise), true);
}

void CMainScreen::OnQuestInfoShown() {
    m_help.ShowHelp(QuestInfoHint, m_hud->GetQuestPanel()->GetInfoBoxCenter(), true);
}

void CMainScreen::OnMarketSold(int) {
    // A sale paid as the mansion closes shows no hint on it.
    if (IsClosing() || m_help.WasHintShown(FirstUpgradeHint) || CurrentPlayer().RegularLevelsCompleted != 1) return;
    // The first sale affords the first upgrade: point at its buy button.
    const auto buttons = m_upgradeButtons;
    for (const Core::THolder<CBaseUpgradeButton>& button : buttons) {
        if (button->Tag != FirstUpgradeItem) continue;
        const Core::Vector2 at = button->GetHitTarget()->GetPosition();
        ScrollMapTo(at.x, at.y, ItemGlideSeconds);
        m_help.ShowHelp(FirstUpgradeHint, Core::Vector2(0, 0), true);
    }
}

void CMainScreen::ShowUpgradeHint() {
    // The map stands at the clamped target; the difference is where the
    // button stands from the screen's centre.
    m_help.ShowHelp(UpgradeHint, GetMapLayer()->GetPosition() - m_scrollTarget, true);
}
