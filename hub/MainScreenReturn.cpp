// What the main screen does each time it is shown: after a level, from the
// rooms map or the menu, and when a dialog over it (inventory, trophies)
// closes. At most one story dialog opens per showing; the welcome comes
// before the first level's dialog, which comes before a waiting
// conversation. Quests are offered once after each level.
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/sound/SoundActions.h"
#include "game/profile/ProfileManager.h"
#include "game/save/FlagLists.h"
#include "hub/MainScreen.h"
#include "hub/quests/QuestsData.h"

namespace {

constexpr float MusicFadeIn = 2.0f;
// The game's last hints: everything played but upgrades left to buy, and
// the whole mansion restored.
constexpr std::int32_t UpgradesLeftHint = 37;
constexpr std::int32_t AllDoneHint = 36;

}  // namespace

void CMainScreen::FireShown() {
    Core::THolder<CMainScreen> self(this);
    Core::PlayMusic(Music, true, MusicFadeIn);

    if (TrySelectStoryDialog(WelcomeDialog)) {
        OpenStoryDialog();
    } else if (TrySelectStoryDialog(FirstLevelDialog) && CurrentPlayer().RegularLevelsCompleted == 1) {
        OpenStoryDialog();
    } else if (CurrentPlayer().OfferQuestsPending) {
        CurrentPlayer().OfferQuestsPending = false;
        CQuestsData::Instance().MaybeOfferQuests();
        m_hud->GetQuestPanel()->UpdateNewQuestIndicator();
        std::vector<std::wstring>& waiting = CurrentPlayer().FlagLists[FlagList::WaitingStoryDialogs];
        if (waiting.empty()) {
            ShowTutorialHints();
        } else {
            // Taken off the list whether or not it can play.
            const std::wstring key = waiting.front();
            CProfileManager::Instance().TestFlag(FlagList::WaitingStoryDialogs, key, true);
            if (TrySelectStoryDialog(key)) OpenStoryDialog();
            else ShowTutorialHints();
        }
    } else {
        ShowTutorialHints();
    }

    // A story dialog opened above: the quests after the level are offered all the same.
    if (CurrentPlayer().OfferQuestsPending) {
        CurrentPlayer().OfferQuestsPending = false;
        CQuestsData::Instance().MaybeOfferQuests();
        m_hud->GetQuestPanel()->UpdateNewQuestIndicator();
    }

    RunAction(Core::CWaitAction::Create(SparkleDelay))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreen::ShowCatalogSparkle)));

    CProfileManager& profiles = CProfileManager::Instance();
    if (profiles.GetNextMiniGame().empty() && !profiles.AllUpgradeItemsBought()) {
        CurrentPlayer().ShowTutorial = true;
        m_help.ShowHelp(UpgradesLeftHint, Core::Vector2(0, 0), false);
        m_help.MarkHintShown(AllDoneHint);
    } else if (profiles.GetNextMiniGame().empty() && profiles.AllUpgradeItemsBought()) {
        CurrentPlayer().ShowTutorial = true;
        m_help.ShowHelp(AllDoneHint, Core::Vector2(0, 0), false);
    }
}
