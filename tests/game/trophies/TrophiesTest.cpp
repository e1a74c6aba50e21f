/*
 * Checks trophy counting, level unlocking and rewards, the on-screen notices and the sorted level
 * list against a fixed table of levels set in SetUp. Increment, AddProgress and CheckMoneyTrophy
 * raise a trophy's counter, unlock a level whose threshold the counter meets, and return the
 * reward added to the player's money; ShowUnlocked only builds a notice. Notices stack, start one
 * second apart through Update, and go away on Clear. The tests read trophy 31's counter as the
 * number of levels unlocked so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/ShellTestSupport.h"
#include "anims/gamehud/TrophyPopUp.h"
#include "platform/PathResolver.h"

namespace {

// progressFlag becomes Flag; only the first row of the SetUp table sets it false.
CTrophyLevel Level(int32_t trophy, int32_t threshold, int32_t reward, bool progressFlag = true) {
    CTrophyLevel level;
    level.Trophy = trophy;
    level.Threshold = threshold;
    level.Reward = reward;
    level.Flag = progressFlag;
    return level;
}

class TrophiesTest : public ShellTest {
protected:
    // Fixes engine time at 100 s so the notice test can move it to 106, writes a singular and a
    // plural text for trophy 3, and sets money to 0.
    void SetUp() override {
        ShellTest::SetUp();
        InitDevice();
        engine.SetTime(100.0f);
        temp.Write("content/Texts/Trophies.xml",
                   "<TextDocument><texts>"
                   "<text ID=\"Trophy_3\" Text=\"Found {0} thing\"/>"
                   "<text ID=\"Trophy_3_plural\" Text=\"Found {0} things\"/>"
                   "</texts></TextDocument>");
        Platform::ClearPathCache();
        // Trophy 0 has thresholds 1, 2 and 5; trophy 31 has 1 to 4 with only the last paying;
        // trophy 16 has 10 and 20; trophy 26 has 500.
        CGameData::Instance().TrophyLevels = {
            Level(0, 5, 50, false), Level(0, 1, 10), Level(0, 2, 20),  // listed out of order
            Level(31, 1, 0),        Level(31, 2, 0), Level(31, 3, 0),  Level(31, 4, 1),
            Level(16, 20, 200),     Level(16, 10, 100),
            Level(26, 500, 30),
        };
        Player().Money = 0;
    }

    static CTrophies& Trophies() { return CTrophies::Instance(); }
    int32_t Counter(int trophy) { return *Player().TrophyCounter(trophy); }
    static Core::THolder<Anims::CTrophyPopUpAnim> LastNotice() {
        return Core::HolderDynamicCast<Anims::CTrophyPopUpAnim>(Trophies().GetLastNotice());
    }
    // Frames of 1/60 s until the time has passed.
    void PassUntil(float seconds) {
        const float dt = 1.0f / 60;
        // The small margin keeps float drift from adding a frame, since sixty steps of 1/60 may
        // sum just under 1.0; m_passed carries over, so each call continues from the last.
        while (m_passed < seconds - 0.0001f) {
            Trophies().Update(&dt);
            m_passed += dt;
        }
    }
    // Seconds passed across every PassUntil call of one test.
    float m_passed = 0;
    int Sounds() const { return sound.Count("Play"); }
};

TEST_F(TrophiesTest, AFirstReportUnlocksTheFlagClearAndFirstLevelsAndCountsThem) {
    // The first report unlocks the first level (threshold 1, reward 10) and the flag-clear one
    // (threshold 5, reward 50); trophy 31 counts both.
    EXPECT_EQ(Trophies().Increment(0), 50);  // two levels: only the last one's reward is paid
    EXPECT_EQ(Counter(0), 1);
    EXPECT_EQ(Counter(31), 2);
    EXPECT_FLOAT_EQ(Player().Money, 50.0f);

    // Later reports unlock a level only when the count meets its threshold.
    EXPECT_EQ(Trophies().Increment(0), 20);
    EXPECT_EQ(Counter(31), 3);
    // Counter 3 meets no threshold.
    EXPECT_EQ(Trophies().Increment(0), 0);
    EXPECT_EQ(Counter(0), 3);
    EXPECT_EQ(Counter(31), 3);
    EXPECT_FLOAT_EQ(Player().Money, 70.0f);

    // A counter loaded past a threshold never unlocks it: the test is equality.
    *Player().TrophyCounter(0) = 7;
    EXPECT_EQ(Trophies().Increment(0), 0);
}

TEST_F(TrophiesTest, NoticesWithinSixSecondsStackAndStartOneSecondApart) {
    // Three notices for trophy 3 at one moment: only the first plays and sounds, the others wait.
    Trophies().ShowUnlocked(3, 1, 0);
    Core::THolder<Anims::CTrophyPopUpAnim> first = LastNotice();
    Trophies().ShowUnlocked(3, 2, 0);
    Core::THolder<Anims::CTrophyPopUpAnim> second = LastNotice();
    Trophies().ShowUnlocked(3, 3, 0);
    Core::THolder<Anims::CTrophyPopUpAnim> third = LastNotice();
    ASSERT_TRUE(first && second && third);

    const float h = first->GetPopUp()->GetFrame()->GetScale().y;
    ASSERT_GT(h, 0.0f);
    const Core::THolder<Anims::CTrophyPopUpAnim> notices[] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(notices[i]->GetPosition().x, CTrophies::NoticeX);
        // Each sits one notice height below the one before: NoticeY, NoticeY + h, NoticeY + 2h.
        EXPECT_FLOAT_EQ(notices[i]->GetPosition().y, CTrophies::NoticeY + i * h);
        EXPECT_EQ(notices[i]->GetLayer(), CTrophies::NoticeLayer);
        EXPECT_TRUE(notices[i]->IsDestroyOnStop());
    }
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_FALSE(third->IsPlaying());
    EXPECT_EQ(Sounds(), 1);
    ASSERT_EQ(sound.LoadedPaths().size(), 1u);
    EXPECT_NE(sound.LoadedPaths()[0].find("trophy_win"), std::string::npos);

    // Each starts a second after the one before it (within a frame).
    PassUntil(0.95f);
    // 0.95 s is 57 frames; the second still waits.
    EXPECT_FALSE(second->IsPlaying());
    // Past 1 s it plays with the second sound, and the third waits for 2 s.
    PassUntil(1.05f);
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_FALSE(third->IsPlaying());
    EXPECT_EQ(Sounds(), 2);
    PassUntil(1.95f);
    EXPECT_FALSE(third->IsPlaying());
    PassUntil(2.05f);
    EXPECT_TRUE(third->IsPlaying());
    EXPECT_EQ(Sounds(), 3);
    // Once all have started nothing is pending.
    EXPECT_TRUE(Trophies().GetPendingNotices().empty());

    // Six seconds after the last notice a new column starts at once.
    engine.SetTime(106.0f);
    Trophies().ShowUnlocked(3, 1, 0);
    EXPECT_FLOAT_EQ(LastNotice()->GetPosition().y, CTrophies::NoticeY);
    EXPECT_TRUE(LastNotice()->IsPlaying());
    EXPECT_EQ(Sounds(), 4);
}

TEST_F(TrophiesTest, ClearDestroysTheNoticesStillShowingOrWaiting) {
    Trophies().ShowUnlocked(3, 1, 0);
    Core::THolder<Anims::CTrophyPopUpAnim> showing = LastNotice();
    Trophies().ShowUnlocked(3, 2, 0);
    Core::THolder<Anims::CTrophyPopUpAnim> waiting = LastNotice();
    ASSERT_TRUE(showing->IsPlaying());
    ASSERT_FALSE(showing->GetChildren().empty());

    // Clear stops the playing notice, takes both notice trees apart and empties the pending list.
    Trophies().Clear();
    for (const auto& notice : {showing, waiting}) {
        EXPECT_FALSE(notice->IsPlaying());
        EXPECT_TRUE(notice->GetChildren().empty());  // the tree is taken apart, so it can be freed
    }
    EXPECT_TRUE(Trophies().GetPendingNotices().empty());
    PassUntil(2.0f);  // the wait for the second one went too
    EXPECT_FALSE(waiting->IsPlaying());
}

TEST_F(TrophiesTest, TheNoticeNamesTheTrophyAndItsReward) {
    Trophies().ShowUnlocked(3, 1, 0);
    // Count 1 takes the singular text and 7 the plural one, with {0} filled in; the reward label
    // shows the number as given.
    EXPECT_EQ(LastNotice()->GetPopUp()->GetNameLabel()->GetText(), L"Found 1 thing");
    EXPECT_EQ(LastNotice()->GetPopUp()->GetRewardLabel()->GetText(), L"0");
    Trophies().ShowUnlocked(3, 7, 1000);
    EXPECT_EQ(LastNotice()->GetPopUp()->GetNameLabel()->GetText(), L"Found 7 things");
    EXPECT_EQ(LastNotice()->GetPopUp()->GetRewardLabel()->GetText(), L"1000");
    EXPECT_FLOAT_EQ(Player().Money, 0.0f);  // a notice pays nothing
}

TEST_F(TrophiesTest, ProgressAddsTruncatedAmountsAndUnlocksOnlyTheFirstLevel) {
    // 0.5 is truncated to 0, so the counter does not move.
    EXPECT_EQ(Trophies().AddProgress(16, 0.5f), 0);
    EXPECT_EQ(Counter(16), 0);

    *Player().TrophyCounter(16) = 9;
    // 9 + 1.5 truncates to 10, meeting threshold 10: 100 is paid and trophy 31 counts one unlock.
    EXPECT_EQ(Trophies().AddProgress(16, 1.5f), 100);
    EXPECT_EQ(Counter(16), 10);
    EXPECT_EQ(Counter(31), 1);
    EXPECT_FLOAT_EQ(Player().Money, 100.0f);

    // Past the first level nothing more unlocks, however far it goes.
    EXPECT_EQ(Trophies().AddProgress(16, 50.0f), 0);
    // 10 + 50 = 60.
    EXPECT_EQ(Counter(16), 60);

    *Player().TrophyCounter(16) = 0;
    EXPECT_EQ(Trophies().AddProgress(16, 25.0f), 100);  // jumps both levels, unlocks the first

    // Only trophies 16, 24 and 25 take amounts; 24 and 25 have no levels here.
    EXPECT_EQ(Trophies().AddProgress(5, 3.0f), 0);
    // Trophy 5 takes no amounts, so its counter stays 0; trophy 24 counts 3 but pays nothing.
    EXPECT_EQ(Counter(5), 0);
    EXPECT_EQ(Trophies().AddProgress(24, 3.0f), 0);
    EXPECT_EQ(Counter(24), 3);
}

TEST_F(TrophiesTest, TheMoneyTrophyUnlocksOnce) {
    Player().Money = 499;
    // 499 is under the 500 threshold.
    Trophies().CheckMoneyTrophy();
    EXPECT_EQ(Counter(26), 0);

    Player().Money = 500;
    Trophies().CheckMoneyTrophy();
    // At 500 the counter is set to the money amount and the 30 reward is added: 530.
    EXPECT_EQ(Counter(26), 500);
    EXPECT_FLOAT_EQ(Player().Money, 530.0f);
    // A second check and a drop to zero pay nothing more; trophy 31 shows a single unlock.
    Trophies().CheckMoneyTrophy();
    Player().Money = 0;
    Trophies().CheckMoneyTrophy();
    EXPECT_FLOAT_EQ(Player().Money, 0.0f);
    EXPECT_EQ(Counter(31), 1);
}

TEST_F(TrophiesTest, TrophyNumbersBeyondThirtyOneAreIgnored) {
    // A level for trophy 40 is added, past the trophy numbers taken.
    CGameData::Instance().TrophyLevels.push_back(Level(40, 1, 10));
    // The ten SetUp rows come back sorted by trophy, then threshold: indices 0 to 2 are trophy 0
    // (1, 2, 5), 3 and 4 trophy 16, 5 trophy 26, 6 to 9 trophy 31; trophy 40 is dropped with one
    // diagnostic.
    const std::vector<CTrophyLevel> list = Trophies().GetLevelList();
    EXPECT_EQ(debug.Count("trophy 40"), 1);
    ASSERT_EQ(list.size(), 10u);
    // Trophy by trophy, each by threshold.
    EXPECT_EQ(list[0], Level(0, 1, 10));
    EXPECT_EQ(list[2], Level(0, 5, 50, false));
    EXPECT_EQ(list[3], Level(16, 10, 100));
    EXPECT_EQ(list[5], Level(26, 500, 30));
    EXPECT_EQ(list[9], Level(31, 4, 1));

    EXPECT_EQ(Trophies().Increment(40), 0);
    // -1 as uint32_t is 4294967295, also out of range; neither call unlocks anything, so trophy 31
    // stays 0.
    EXPECT_EQ(Trophies().Increment(static_cast<uint32_t>(-1)), 0);
    EXPECT_EQ(Counter(31), 0);
}

TEST_F(TrophiesTest, TrophiesWithoutLevelsPayNothing) {
    // With no levels, every path pays nothing, and the money trophy's counter stays 0 even at a
    // million.
    CGameData::Instance().TrophyLevels.clear();
    EXPECT_EQ(Trophies().Increment(2), 0);
    EXPECT_EQ(Trophies().AddProgress(16, 10.0f), 0);
    Player().Money = 1e6f;
    Trophies().CheckMoneyTrophy();
    EXPECT_EQ(Counter(26), 0);
    EXPECT_FLOAT_EQ(Player().Money, 1e6f);
}

}  // namespace
