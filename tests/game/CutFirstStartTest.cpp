// A first start cut short once the welcome has taken the new player's name
// (a kill, a crash, the display going away before the next save), and a
// saved player with a name but no flags at all (as a save made before the
// welcome was seen): the start after it goes on with that player, played
// through input events only.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SampleGameTest.h"
#include "anims/menus/Telegraph.h"
#include "game/profile/ProfileManager.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "ispy/GameScreen.h"
#include "screens/FitzScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/NewPlayerScreen.h"

namespace {

class CutFirstStartTest : public SampleGameTest {
protected:
    // The process ends here, nothing more saved; the next start goes from
    // the main menu's play button to the mansion.
    void CutAndStartAgain() {
        ResetShell();
        StartGame();
        ASSERT_TRUE(Reach<CMainMenuScreen>()) << PlayDriver::Describe();
        play.Seconds(2);
        const auto playButtons = PlayDriver::ControlsOf<Anims::CTelegraphButton3>(PlayDriver::Top<CMainMenuScreen>());
        ASSERT_EQ(playButtons.size(), 1u) << PlayDriver::Describe();
        ASSERT_TRUE(play.ClickOn(playButtons.front()));
        ASSERT_TRUE(Reach<CMainScreen>()) << PlayDriver::Describe();
    }

    // The names of the players the store holds.
    static std::set<std::wstring> PlayerNames() {
        std::set<std::wstring> names;
        for (const auto& entry : Store().GetPlayers()) names.insert(entry.first);
        return names;
    }
};

TEST_F(CutFirstStartTest, AStartCutShortAfterTheNameIsTakenFindsThePlayerNamedAndWelcomed) {
    ASSERT_NO_FATAL_FAILURE(SkipIntroToNameDialog());
    play.Type(PlayerName);
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnOk"))) << PlayDriver::Describe();
    play.Seconds(1);
    ASSERT_TRUE(PlayDriver::Top<CFitzScreen>()) << "the welcome goes on";

    ASSERT_NO_FATAL_FAILURE(CutAndStartAgain());
    play.Seconds(5);
    EXPECT_FALSE(PlayDriver::Top<CNewPlayerScreen>()) << PlayDriver::Describe();
    EXPECT_FALSE(PlayDriver::Top<CFitzScreen>()) << "the welcome was seen";
    EXPECT_EQ(Player().Name, PlayerName);
    EXPECT_EQ(PlayerNames(), (std::set<std::wstring>{L"", PlayerName}));
}

// The welcome plays for the player, who is asked no name (the player's own
// would be refused as taken and a second player made), and what the next
// level pays goes to that player.
TEST_F(CutFirstStartTest, ASavedNamedPlayerWithoutFlagsIsWelcomedWithoutANameAndPaidForTheNextLevel) {
    StartGame();
    ASSERT_TRUE(Store().CreatePlayer(PlayerName, false));
    Store().GetPlayers().at(PlayerName).FlagLists.clear();
    ASSERT_TRUE(Store().SelectPlayer(PlayerName, false));  // saves
    ASSERT_NO_FATAL_FAILURE(CutAndStartAgain());

    ASSERT_TRUE(Reach<CFitzScreen>()) << PlayDriver::Describe();
    play.Seconds(5);
    EXPECT_FALSE(PlayDriver::Top<CNewPlayerScreen>()) << PlayDriver::Describe();
    EXPECT_TRUE(WasStoryDialogSeen(CFitzScreen::WelcomeKey, true));
    ReadStoryDialog();
    ASSERT_TRUE(Reach<CMainScreen>()) << PlayDriver::Describe();
    EXPECT_FALSE(PlayDriver::Top<CNewPlayerScreen>()) << PlayDriver::Describe();
    CloseTips();
    const float money = Player().Money;

    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnPlay"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<CMapScreen>()) << PlayDriver::Describe();
    play.Seconds(1);
    CloseTips();
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnPlay"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<ISpy::CGameScreen>()) << PlayDriver::Describe();
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    ASSERT_NO_FATAL_FAILURE(SendStatistics());

    EXPECT_EQ(Player().Name, PlayerName);
    EXPECT_EQ(Player().RegularLevelsCompleted, 1);
    EXPECT_GT(Player().Money, money);
    EXPECT_EQ(PlayerNames(), (std::set<std::wstring>{L"", PlayerName}));
}

}  // namespace
