// Each mini-game of the sample content, opened as the road opens it after a
// level, won at its first level by input alone (clicks, drags and keys
// where its pieces are drawn), then its completion, its reward and the way
// back to the mansion.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "SampleGameTest.h"
#include "hub/MainScreen.h"
#include "minigames/MiniGameKinds.h"
#include "minigames/MiniGameScreen.h"
#include "screens/FitzScreen.h"
#include "screens/RewardScreen.h"
#include "winners/MiniGameWins.h"

namespace {

class MiniGameWinTest : public SampleGameTest, public ::testing::WithParamInterface<CMiniGameKind> {};

TEST_P(MiniGameWinTest, FirstLevelIsWonByInputThenRewardsAndReturnsToTheMansion) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    ASSERT_NO_FATAL_FAILURE(OpenMiniGame(std::string(GetParam().name) + "_0"));
    const Core::THolder<CMiniGameScreen> screen = PlayDriver::Top<CMiniGameScreen>();
    const Core::THolder<CMiniGameCoreBase> core = screen->GetCore();
    ASSERT_TRUE(core) << "the first level of " << GetParam().name << " did not start";
    ASSERT_EQ(core->GetGameIndex(), GetParam().index);
    const int32_t gems = Player().Gems;

    ASSERT_TRUE(MiniGameWins::Win(play, core)) << GetParam().name << " has no winner";
    ASSERT_EQ(core->GetState(), CMiniGameCoreBase::Won) << PlayDriver::Describe();

    // The celebration, the story dialog due after the level, the reward window.
    ASSERT_TRUE(play.Until([&] { return screen->IsCompletionShown(); }, 10));
    ASSERT_TRUE(play.Until(
        [&] {
            if (PlayDriver::Top<CFitzScreen>()) ReadStoryDialog();
            return bool(PlayDriver::Top<CRewardScreen>());
        },
        20))
        << PlayDriver::Describe();
    play.Seconds(1);
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnOk"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<CMainScreen>(20)) << PlayDriver::Describe();
    EXPECT_GT(Player().Gems, gems);
}

INSTANTIATE_TEST_SUITE_P(SampleGames, MiniGameWinTest, ::testing::ValuesIn(MiniGameKinds()),
                         [](const ::testing::TestParamInfo<CMiniGameKind>& info) {
                             return std::string(info.param.name).substr(std::string("Minigame_").size());
                         });

}  // namespace
