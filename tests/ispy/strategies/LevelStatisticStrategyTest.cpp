/*
 * Checks the level statistics rule: its clock runs toward the level time, it sends half-time,
 * plays a low-time warning, ends the level as lost at the limit, pays a win bonus, counts money up
 * on the counter, passes diamonds on and refuses unusable level times. Start rewrites the level
 * file with the given time and type and a time bonus of 3. It then builds a fresh rule around the
 * fixture's clock and money animations and starts the level with a recorder for half-time, timeout
 * and add-money events. From the logs, those codes are 25, 17 and 18.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "anims/gamehud/Gauges.h"
#include "anims/panels/MainScreenButtons.h"
#include "core/sound/GameSound.h"
#include "core/Xml/XmlException.h"
#include "game/trophies/TrophyNumbers.h"
#include "ispy/strategies/LevelStatisticStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Recorder;

namespace {

class LevelStatisticStrategyTest : public BoardTest {
protected:
    // The animations live for the whole test and are destroyed only after the base teardown has
    // ended the level.
    Core::THolder<Anims::CclockAnim> clock = Anims::CclockAnim::Create();
    Core::THolder<Anims::CMoneyAnim> money = Anims::CMoneyAnim::Create();
    Core::THolder<CLevelStatisticStrategy> stats;
    Core::THolder<IspyTest::RecordingStrategy> events;

    void SetUp() override {
        BoardTest::SetUp();
        // The money label's text is just the number, so Shown() reads amounts directly.
        dir.Write("Texts/UI.xml",
                  "<TextDocument><texts><text ID=\"UIMoney\" Text=\"{0}\"/>"
                  "<text ID=\"TimeBonus\" Text=\"+{0}\"/></texts></TextDocument>");
        // Positions only need to differ, so the half-time event's point can be matched against the
        // clock.
        clock->SetPosition(435, -312);
        money->SetPosition(-414, 221);
    }
    void TearDown() override {
        BoardTest::TearDown();
        clock->Destroy();
        money->Destroy();
    }
    void Start(const std::string& levelTime = "100", const char* levelType = "LT_RegularLevel") {
        // Ending any running level first lets one test call Start once per case.
        EndLevel();
        files.Write(TestSupport::LevelFiles::LevelFile,
                    std::string("<Level LevelType=\"") + levelType + "\"><LevelTime>" + levelTime +
                        "</LevelTime><TimeBonus>3</TimeBonus></Level>");
        stats = Core::THolder<CLevelStatisticStrategy>(new CLevelStatisticStrategy(clock, money));
        events = Recorder("R", {BE_HalfTimePassed, BE_TimeOut, BE_AddMoney}, log);
        events->logUpdates = false;
        StartLevel({stats, events});
        log.clear();
    }
    std::wstring Shown() const { return money->GetMoneyLabel()->GetText(); }
    static CLevelRequest& Request() { return CProfileManager::Instance().GetLevelRequest(); }
    // After a pass of the sound system, which stops sounds in its own frame.
    bool Warning() {
        Core::CGameSound& sound = Core::CGameSound::Instance();
        // The sound system is stepped by 0.1 s first, because it stops sounds in its own frame.
        sound.Core::CActionWorker::Update(0.1f);
        return sound.IsPlaying(CLevelStatisticStrategy::LowTimeSound);
    }
};

// Steps of a quarter second add up exactly.
constexpr float Step = 0.25f;

TEST_F(LevelStatisticStrategyTest, TheClockWarnsAtHalfTimeAndEndsTheLevelAtTheLimit) {
    Start();
    EXPECT_EQ(stats->GetTimeBonusSetting(), 3.0f);
    Run(1.0f, Step);
    log.clear();
    // 1 + 48.75 = 49.75 s: still short of half of 100.
    Run(48.75f, Step);
    EXPECT_TRUE(log.empty());
    // The step to 50 s fires half-time once.
    Run(Step, Step);
    ASSERT_EQ(log, (IspyTest::Log{"R 25"}));
    EXPECT_EQ(events->values.back().point, clock->GetPosition());
    // 0.4975 is 49.75 / 100, the elapsed time before this frame's step.
    EXPECT_FLOAT_EQ(clock->GetProgress(), 0.4975f);

    Run(4.75f, Step);
    EXPECT_FALSE(Warning());
    // 50 + 4.75 + 0.25 = 55 s, which leaves 45 s.
    Run(Step, Step);  // 45 s left
    EXPECT_TRUE(Warning());
    Run(45.0f, Step);
    EXPECT_EQ(log, (IspyTest::Log{"R 25"}));
    EXPECT_EQ(board->GetState(), BS_Playing);
    // 100.25 s passes the limit: the level is lost, elapsed reads a whole 100, the clock is full
    // and the warning stops.
    Run(Step, Step);
    EXPECT_EQ(log, (IspyTest::Log{"R 25", "R 17"}));
    EXPECT_EQ(board->GetState(), BS_Lost);
    EXPECT_EQ(stats->GetElapsed(), 100);
    EXPECT_EQ(clock->GetProgress(), 1);
    EXPECT_FALSE(Warning());
}

TEST_F(LevelStatisticStrategyTest, ALevelWonAtItsLimitKeepsItsWin) {
    Start("1");
    Run(0.5f, Step);
    board->SetState(BS_Won);
    log.clear();
    // Both updates cross the 1 s limit, but a level already won sends no timeout and stays won.
    stats->Update(1.0f);
    stats->Update(Step);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(board->GetState(), BS_Won);
}

TEST_F(LevelStatisticStrategyTest, RelaxedModeHasNoClock) {
    Player().RelaxedMode = true;
    Request().ThirdValue = 5;
    Start();
    EXPECT_FALSE(clock->IsVisible());
    // 150 s is past the 100 s limit, yet nothing times out and elapsed stays 0.
    Run(150);
    EXPECT_EQ(log, (IspyTest::Log{"R 18"}));  // only the carried money
    EXPECT_EQ(board->GetState(), BS_Playing);
    EXPECT_EQ(stats->GetElapsed(), 0);
    EXPECT_FALSE(Warning());
    // Completing the level clears ThirdValue and pays no bonus.
    board->SendEvent(BE_LevelComplete, CBoardValueData());
    EXPECT_EQ(Request().ThirdValue, 0);
    Run(5);
    EXPECT_EQ(stats->GetLevelMoney(), 0);
}

TEST_F(LevelStatisticStrategyTest, AWinPaysOneCoinForAboutEveryTwelveSecondsLeft) {
    struct Case {
        const char* levelTime;
        const char* levelType;
        int bonus;
    } cases[] = {
        {"121", "LT_RegularLevel", 9},  // 120 s left
        {"12", "LT_RegularLevel", 0},   // 11 s left
        {"121", "LT_Shop", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelTime + std::string(c.levelType));
        Start(c.levelTime, c.levelType);
        Run(1.0f, Step);
        log.clear();
        board->SendEvent(BE_LevelComplete, CBoardValueData());
        // The bonus arrives between 1.25 and 2.25 s after completion, as one add-money event, and
        // is also stored in SecondValue.
        Run(1.25f, Step);
        EXPECT_TRUE(log.empty());
        Run(1.0f, Step);
        EXPECT_EQ(stats->GetLevelMoney(), c.bonus);
        EXPECT_EQ(log.size(), c.bonus ? 1u : 0u);
        EXPECT_EQ(Request().SecondValue, c.bonus);
    }
}

TEST_F(LevelStatisticStrategyTest, MoneyIsSummedAndCountedUpOnTheCounter) {
    // The player's own money is on the counter from the start, before any level money is added.
    Player().Money = 100;
    Request().FifthValue = 40;
    Start();
    EXPECT_EQ(Shown(), L"100");
    // Carried money joins after 0.1 s without counting as earned here.
    Run(0.2f);
    EXPECT_EQ(stats->GetLevelMoney(), 40);
    EXPECT_EQ(Request().SecondValue, 0);

    board->SendEvent(BE_AddMoney, CBoardValueData(0.7f));
    // 0.7 adds nothing, and 12.9 plus 8.0 bring 40 to 60, so each amount counts by its whole part.
    // SecondValue's 20 excludes the carried 40.
    EXPECT_EQ(stats->GetLevelMoney(), 40);
    // Two amounts in one frame: the counter ends on player money + level money.
    board->SendEvent(BE_AddMoney, CBoardValueData(12.9f));
    board->SendEvent(BE_AddMoney, CBoardValueData(8.0f));
    EXPECT_EQ(stats->GetLevelMoney(), 60);
    EXPECT_EQ(Request().SecondValue, 20);
    Run(1.0f);
    // The counter ends on 100 + 60.
    EXPECT_EQ(Shown(), L"160");

    // A good sold goes to the player at once; the level money stays.
    board->SendEvent(BE_GoodSold, CBoardValueData(5.0f));
    // The sold good's 5 goes to the player without changing the level money, so the counter shows
    // 165.
    Run(1.0f);
    EXPECT_EQ(Player().Money, 105.0f);
    EXPECT_EQ(stats->GetLevelMoney(), 60);
    EXPECT_EQ(Shown(), L"165");
}

TEST_F(LevelStatisticStrategyTest, DiamondsFoundReachThePlayerAndTheTrophy) {
    Start();
    board->SendEvent(BE_DiamondFound, CBoardValueData());
    board->SendEvent(BE_DiamondFound, CBoardValueData());
    board->SendEvent(BE_LevelComplete, CBoardValueData());
    // The two diamonds reach the player by the time completion is handled.
    EXPECT_EQ(Player().Gems, 2);
    const int32_t before = TrophyCount(Trophy::GemsGained);
    // The trophy count changes only between 1.9 and 2.1 s after completion.
    Run(1.9f);
    EXPECT_EQ(TrophyCount(Trophy::GemsGained), before);
    Run(0.2f);
    EXPECT_NE(TrophyCount(Trophy::GemsGained), before);
}

TEST_F(LevelStatisticStrategyTest, ALevelWithoutAUsableTimeIsRefused) {
    // Empty, non-numeric, NaN, zero, negative and trailing-garbage times all throw while the level
    // starts.
    for (const char* levelTime : {"", "soon", "nan", "0", "-5", "12x"}) {
        EXPECT_THROW(Start(levelTime), Core::Xml::CXmlException) << levelTime;
        // Each throw leaves the level half started, so it is ended before the next try.
        EndLevel();
    }
    // A level file with no LevelTime element is refused as well.
    files.Write(TestSupport::LevelFiles::LevelFile, "<Level><TimeBonus>0</TimeBonus></Level>");
    stats = Core::THolder<CLevelStatisticStrategy>(new CLevelStatisticStrategy(clock, money));
    EXPECT_THROW(StartLevel({stats}), Core::Xml::CXmlException);
}

}  // namespace
