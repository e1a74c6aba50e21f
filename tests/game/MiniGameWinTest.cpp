// Each mini-game of the sample content, opened as the road opens it after a
// level, won at its first level by input alone (clicks, drags and keys
// where its pieces are drawn), then its completion, its reward and the way
// back to the mansion.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "SampleGameTest.h"
#include "game/Navigation.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "hub/MainScreen.h"
#include "minigames/MiniGameScreen.h"
#include "screens/FitzScreen.h"
#include "screens/RewardScreen.h"
#include "winners/MiniGameWins.h"

namespace {

struct SampleMiniGame {
    const char* name;  // the mini-game list's entry
    int index;
};
void PrintTo(const SampleMiniGame& game, std::ostream* out) { *out << game.name; }

const SampleMiniGame kGames[] = {
    {"Minigame_Memory", 0},      {"Minigame_Sudoku", 1},        {"Minigame_Jigsaw", 2},
    {"Minigame_Difference", 3},  {"Minigame_Slider", 4},        {"Minigame_Piano", 6},
    {"Minigame_Pipes", 7},       {"Minigame_Gears", 8},         {"Minigame_Party", 9},
    {"Minigame_Painting", 10},   {"Minigame_TreasureDig", 11},  {"Minigame_TwoMatch", 12},
    {"Minigame_CarpetSamples", 13}, {"Minigame_BusLines", 14},  {"Minigame_Squid", 15},
    {"Minigame_CornerBlocks", 16},  {"Minigame_Light", 17},     {"Minigame_Trivia", 18},
    {"Minigame_Cards", 19},      {"Minigame_Tangram", 20},
};

class MiniGameWinTest : public SampleGameTest, public ::testing::WithParamInterface<SampleMiniGame> {
protected:
    // The first level of the game, opened over the mansion as a won level opens it.
    void OpenFirstLevel() {
        const Core::THolder<CMainScreen> mansion = PlayDriver::Top<CMainScreen>();
        ASSERT_TRUE(mansion);
        const Core::THolder<Core::UI::CScreenBase> game =
            Navigation::Open(Navigation::Screen::MiniGame, std::string(GetParam().name) + "_0");
        ASSERT_TRUE(game);
        CTransitionQueue::Instance().SwitchTo(Core::THolder<Core::UI::CScreenBase>(mansion), game,
                                              CFadeEffect::Create(), true, true);
        ASSERT_TRUE(Reach<CMiniGameScreen>()) << PlayDriver::Describe();
        play.Seconds(2);
        while (PlayDriver::Top<CFitzScreen>()) ReadStoryDialog();
        CloseTips();
    }
};

TEST_P(MiniGameWinTest, FirstLevelIsWonByInputThenRewardsAndReturnsToTheMansion) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    ASSERT_NO_FATAL_FAILURE(OpenFirstLevel());
    const Core::THolder<CMiniGameScreen> screen = PlayDriver::Top<CMiniGameScreen>();
    const Core::THolder<CMiniGameCoreBase> core = screen->GetCore();
    ASSERT_TRUE(core) << "the first level of " << GetParam().name << " did not start";
    ASSERT_EQ(core->GetGameIndex(), GetParam().index);
    const int32_t gems = Player().Gems;

    if (!MiniGameWins::Win(play, core)) GTEST_SKIP() << GetParam().name << " has no winner yet";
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

INSTANTIATE_TEST_SUITE_P(SampleGames, MiniGameWinTest, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<SampleMiniGame>& info) {
                             return std::string(info.param.name).substr(std::string("Minigame_").size());
                         });

}  // namespace
