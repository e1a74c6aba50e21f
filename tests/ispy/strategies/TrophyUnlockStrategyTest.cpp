/*
 * Tests the trophy strategy's quick-finds, quick-level and play-time rules by sending finds and
 * completions between timed runs of frames. FindAfter waits the given times before each find, and
 * each case restarts the board with a fresh strategy and a zeroed trophy counter so that runs do
 * not carry over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../BoardTestSupport.h"
#include "game/trophies/TrophyNumbers.h"
#include "ispy/strategies/TrophyUnlockStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;

namespace {

class TrophyUnlockStrategyTest : public BoardTest {
protected:
    Core::THolder<CTrophyUnlockStrategy> trophies{new CTrophyUnlockStrategy};

    void SetUp() override {
        BoardTest::SetUp();
        StartLevel({trophies});
    }
    void Find() { board->SendEvent(BE_ItemClicked, CBoardValueData()); }
    // Finds after the given waits (0.5 s frames, then 0.1 s ones for the rest).
    void FindAfter(const std::vector<float>& waits) {
        for (float wait : waits) {
            // Whole half-seconds run in 0.5 s frames and the rest in 0.1 s frames: 1.9 gives 1.5
            // plus 0.4, and 2.5 gives 2.5 plus 0.
            const float halves = static_cast<float>(static_cast<int>(wait * 2)) / 2;
            Run(halves, 0.5f);
            Run(wait - halves, 0.1f);
            Find();
        }
    }
};

TEST_F(TrophyUnlockStrategyTest, FiveFindsWithinFiveSecondsOfTheFirstCountOnce) {
    struct Case {
        const char* what;
        std::vector<float> waits;  // before each find
        int trophies;
    } cases[] = {
        {"at 0, 1, 2, 3, 4.9 s", {0, 1, 1, 1, 1.9f}, 1},
        {"the fifth at 5.0 s", {0, 1, 1, 1, 2}, 1},
        {"the fifth after 5 s", {0, 1, 1, 1, 2.5f}, 0},
        {"six quick finds", {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 1},
        // The seventh, 5 s after the first, closes the run; the eighth opens
        // a new one, whose fifth find counts again.
        {"a second run", {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 2.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This shuts down the board, destroys its scene, zeroes the counter and makes a new
        // strategy, so each case starts with no run open.
        board->Shutdown();
        board->GetScene()->Destroy();
        *Player().TrophyCounter(Trophy::QuickFinds) = 0;
        trophies = Core::THolder<CTrophyUnlockStrategy>(new CTrophyUnlockStrategy);
        StartLevel({trophies});
        FindAfter(c.waits);
        EXPECT_EQ(TrophyCount(Trophy::QuickFinds), c.trophies);
    }
}

TEST_F(TrophyUnlockStrategyTest, ARunClosedByALateFindOpensWithTheNextFind) {
    // The late fifth find closes the run: its count is 0 and the window time is negative.
    FindAfter({0, 1, 1, 1, 2.5f});  // the fifth comes after 5.5 s: closed
    EXPECT_EQ(trophies->GetRunCount(), 0);
    EXPECT_LT(trophies->GetWindowTime(), 0.0f);
    // The next find opens a run of one with a window time of 0.
    FindAfter({3});
    EXPECT_EQ(trophies->GetRunCount(), 1);
    EXPECT_FLOAT_EQ(trophies->GetWindowTime(), 0.0f);
}

TEST_F(TrophyUnlockStrategyTest, ALevelCompletedWithinSixtySecondsOfPlayCounts) {
    // Completing at exactly 60 s of play still unlocks the trophy. A second completion leaves the
    // count at 1.
    Run(60.0f, 0.5f);
    board->SendEvent(BE_LevelComplete, CBoardValueData());
    EXPECT_EQ(TrophyCount(Trophy::QuickLevel), 1);
    Run(0.1f);
    board->SendEvent(BE_LevelComplete, CBoardValueData());
    EXPECT_EQ(TrophyCount(Trophy::QuickLevel), 1);
}

TEST_F(TrophyUnlockStrategyTest, OnlyTheTimeOfPlayCounts) {
    // While the strategies lock is held or the board is won, play time does not grow; only the 2 s
    // in Playing count.
    board->AddLock(BL_Strategies);  // a tutorial page is open
    Run(30.0f, 0.5f);
    board->RemoveLock(BL_Strategies);
    board->SetState(BS_Won);
    Run(30.0f, 0.5f);
    EXPECT_FLOAT_EQ(trophies->GetPlayTime(), 0.0f);
    board->SetState(BS_Playing);
    Run(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(trophies->GetPlayTime(), 2.0f);
}

}  // namespace
