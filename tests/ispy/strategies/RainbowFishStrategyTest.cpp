#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "anims/hud/Effects.h"
#include "core/input/InputManager.h"
#include "ispy/strategies/BoardHelpStrategy.h"
#include "ispy/strategies/RainbowFishStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;

namespace {

// Rolls of Platform::Rand that pass (0) or miss (a chance roll of 0.5).
constexpr int Pass = 0;
constexpr int Miss = 16384;

CRainbowFishInfo Record(const std::string& name, int startX, int endX, int spread, float scale) {
    CRainbowFishInfo record;
    record.Animation = ".\\fish\\Fish_";
    record.Name = name;
    record.Start = {true, startX, 300};
    record.End = {true, endX, 300};
    record.Spread = {true, 0, spread};
    record.Scale = scale;
    record.Layer = 50;
    return record;
}

class RainbowFishStrategyTest : public BoardTest {
protected:
    Core::THolder<CRainbowFishStrategy> fish;
    Core::THolder<CBoardHelpStrategy> help;
    Core::THolder<IspyTest::RecordingStrategy> recorder;

    // A vase at (200, 300) and a cup; the "Test" fish swims from x -100 to
    // 1100 (1200 pixels: 20 s), the full-screen one from 1100 to -100.
    void SetUp() override {
        BoardTest::SetUp();
        for (const char* frame : {"Fish_1.png", "Fish_2.png"}) {
            std::filesystem::create_directories(dir.Path() / "fish");
            std::filesystem::copy_file(TestSupport::FixturesDir() / "flipbook" / frame, dir.Path() / "fish" / frame);
        }
        files.WriteScene({{"i_vase_a1_p1", 5, 196, 296}, {"i_cup_a1_p1", 5, 700, 500}, {"lid", 60, 496, 296}});
        files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}},
                         {"i_cup_a1_p1", {"ClickableObject", "GameObject"}},
                         {"lid", {"ClickableObject", "EffectItem"}}});
        auto& records = CGameData::Instance().RainbowFish;
        records["Test_Rainbow"] = Record("Test_Rainbow", -100, 1100, 40, 1);
        records[CRainbowFishStrategy::FullScreenRecord] = Record(CRainbowFishStrategy::FullScreenRecord, 1100, -100, 40, 2);
        Player().RegularLevelsCompleted = 1;
        Player().LevelsPlayed = 7;
        Player().ShowTutorial = true;
    }
    void TearDown() override {
        Core::CInputManager::Instance().Reset();
        BoardTest::TearDown();
    }
    void Start(bool withTutorial = false) {
        EndLevel();
        fish = Core::THolder<CRainbowFishStrategy>(new CRainbowFishStrategy("Test"));
        recorder = Recorder("R", {BE_ItemClicked, BE_RainbowFishClicked, BE_InteractiveOn, BE_InteractiveOff, BE_Code34,
                                  BE_Code35, BE_Code37},
                            log);
        recorder->logUpdates = false;
        std::vector<Core::THolder<CBoardStrategyBase>> rules{recorder};
        if (withTutorial) {
            help = Core::THolder<CBoardHelpStrategy>(new CBoardHelpStrategy({0, 300}, {400, 300}, {}));
            rules.push_back(help);
        }
        rules.push_back(fish);
        StartLevel(rules);
        for (const char* item : {"i_vase_a1_p1", "i_cup_a1_p1"}) Object(item)->SetFound(false);
        log.clear();
    }
    // The middle of the fish's picture (its position is a corner; a negative scale mirrors it).
    Core::Vector2 FishMiddle() const {
        const auto& swimmer = fish->GetFish();
        return swimmer->GetPosition() + Core::Vector2(32 * swimmer->GetScale().x, 16 * swimmer->GetScale().y);
    }
    void ClickFish() { board->OnClick(FishMiddle()); }
    bool Kept() const {
        for (const auto& strategy : board->GetStrategies())
            if (strategy.Get() == fish.Get()) return true;
        return false;
    }
    // Runs the 5 s to the first roll, which spawns a fish with no offsets.
    void SpawnAtFirstRoll() {
        Platform::ScriptRandom({Pass, 0, 0, 0, 0, 0});
        Run(5.0f, 0.25f);
        ASSERT_TRUE(fish->GetFish());
        ASSERT_EQ(Platform::ScriptedDrawsLeft(), 0u);
    }
};

TEST_F(RainbowFishStrategyTest, NoFishOnTheFirstRegularLevel) {
    for (int levels : {0, 1}) {
        Player().RegularLevelsCompleted = levels;
        Start();
        EXPECT_EQ(Kept(), levels > 0) << levels;
    }
}

TEST_F(RainbowFishStrategyTest, RollsAtFiveSecondsThenEveryTenAndSixtyAfterAFishIsGone) {
    Start();
    Platform::ScriptRandom({Miss, Miss});
    Run(4.75f, 0.25f);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 2u);
    Run(0.25f, 0.25f);  // 5 s
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 1u);
    Run(9.75f, 0.25f);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 1u);
    Run(0.25f, 0.25f);  // 15 s
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
    EXPECT_FALSE(fish->GetFish());

    // The next roll passes: the fish appears at its start, in the level's object list.
    Platform::ScriptRandom({Pass, 0, 0, 0, 0, 0});
    Run(10.0f, 0.25f);
    const auto swimmer = fish->GetFish();
    ASSERT_TRUE(swimmer);
    EXPECT_EQ(swimmer->GetPosition(), Core::Vector2(-100, 300));
    EXPECT_EQ(swimmer->GetLayer(), 50);
    EXPECT_EQ(swimmer->GetAttributes(), (std::set<std::string>{"ClickableObject"}));
    EXPECT_EQ(board->GetScene()->GetObjects().back().Get(), swimmer.Get());
    EXPECT_EQ(swimmer->GetParent().Get(), board->GetScene().Get());
    ASSERT_TRUE(fish->GetBubbles());
    EXPECT_EQ(fish->GetBubbles()->GetName(), "RainbowFishBubbles");
    EXPECT_LT(swimmer->GetScale().x, 0);  // faces right, where it swims

    // Never clicked, it leaves at the end of its 20 s swim and is removed.
    Run(19.75f, 0.25f);
    EXPECT_TRUE(fish->GetFish());
    EXPECT_EQ(fish->GetBubbles()->GetPosition(), swimmer->GetPosition());
    Run(0.5f, 0.25f);
    EXPECT_FALSE(fish->GetFish());
    EXPECT_FALSE(fish->GetBubbles());
    EXPECT_FALSE(swimmer->GetParent());
    EXPECT_EQ(board->GetScene()->CollectObjectsWith("ClickableObject").size(), 3u);
    Platform::ScriptRandom({Pass});  // (the bubbles draw too, while they live)
    // The next roll is 60 s later (counted from the frame that removed it).
    Run(59.25f, 0.25f);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 1u);
    Run(0.5f, 0.25f);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
}

TEST_F(RainbowFishStrategyTest, AtMostThreeFishALevel) {
    Start();
    // Every roll passes (the bubbles draw too, so the pass is scripted only between fish).
    for (int frame = 0; frame < 2000; ++frame) {
        if (!fish->GetFish() && Platform::ScriptedDrawsLeft() == 0) Platform::ScriptRandom({Pass});
        Run(0.25f, 0.25f);
    }
    EXPECT_EQ(fish->GetAppearances(), CRainbowFishStrategy::MaxFish);
}

TEST_F(RainbowFishStrategyTest, OffsetsStayWithinTheSpreadAndNoSpreadGivesNone) {
    struct Case {
        int spread;
        std::vector<int> draws;  // roll, pick, start size and side, end side and value
        float startY, endY;
    } cases[] = {
        {40, {Pass, 0, 30, 0, 2, 75}, 270, 335},  // 30 up; 75 % 40 down
        {40, {Pass, 0, 30, 2, 0, 75}, 330, 265},
        {0, {Pass, 0}, 300, 300},
        {-5, {Pass, 0}, 300, 300},
    };
    for (const auto& c : cases) {
        CGameData::Instance().RainbowFish["Test_Rainbow"] = Record("Test_Rainbow", -100, 1100, c.spread, 1);
        Start();
        Platform::ScriptRandom(c.draws);
        Run(5.0f, 0.25f);
        ASSERT_TRUE(fish->GetFish()) << c.spread;
        EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(fish->GetFish()->GetPosition(), Core::Vector2(-100, c.startY)) << c.spread;
        // Clicked with nothing left to find, it stays where its swim ends.
        Object("i_vase_a1_p1")->SetFound(true);
        Object("i_cup_a1_p1")->SetFound(true);
        ClickFish();
        Run(25.0f, 0.25f);
        ASSERT_TRUE(fish->GetFish());
        EXPECT_EQ(fish->GetFish()->GetPosition(), Core::Vector2(1100, c.endY)) << c.spread;
    }
}

TEST_F(RainbowFishStrategyTest, AClickedFishFindsTheFirstItemAndSwimsOut) {
    Start();
    SpawnAtFirstRoll();
    const auto swimmer = fish->GetFish();
    const auto vase = Object("i_vase_a1_p1");
    Run(2.0f, 0.25f);  // at x -100 + 1200 × 2 / 20 = 20
    const Core::Vector2 at = swimmer->GetPosition();
    EXPECT_NEAR(at.x, 20, 0.5f);
    ClickFish();
    EXPECT_EQ(log, (Log{"R 40 "}));
    EXPECT_EQ(debug.Count("************ Rainbow fish clicked"), 1);
    EXPECT_EQ(Player().LastRainbowFishLevel, 7);
    EXPECT_FALSE(fish->IsClickable());
    EXPECT_EQ(swimmer->GetLayer(), CRainbowFishStrategy::ClickedLayer);
    EXPECT_TRUE(vase->IsFound());  // taken at once
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Win_small_1"}));
    bool sparkles = false;
    for (const auto& child : board->GetScene()->GetChildren())
        if (Core::HolderDynamicCast<Anims::CrainbowClickedEffect>(child)) {
            sparkles = true;
            EXPECT_EQ(child->GetPosition(), at);
            EXPECT_EQ(child->GetLayer(), CRainbowFishStrategy::ClickedLayer - 1);
        }
    EXPECT_TRUE(sparkles);

    // It waits half a second, swims 2 s to the vase (180 pixels) and finds it
    // (each chained step starts a frame after the one before).
    Core::Vector2 atFind;
    recorder->react = [&](int code, const CBoardValueData&) {
        if (code == BE_ItemClicked) atFind = swimmer->GetPosition();
    };
    log.clear();
    Run(2.5f, 0.25f);
    EXPECT_TRUE(log.empty());
    Run(0.75f, 0.25f);
    EXPECT_EQ(log, (Log{"R 4 i_vase_a1_p1"}));
    EXPECT_FALSE(vase->IsFound());
    EXPECT_EQ(atFind, vase->GetPosition());

    // Then out, left of the picture and 100 below the vase (2.7 s); then removed.
    Run(2.0f, 0.25f);
    EXPECT_TRUE(fish->GetFish());
    EXPECT_GT(swimmer->GetScale().x, 0);  // facing left, where it swims
    Run(1.0f, 0.25f);
    EXPECT_FALSE(fish->GetFish());
    EXPECT_FALSE(swimmer->GetParent());
    EXPECT_EQ(swimmer->GetPosition(), Core::Vector2(-50, vase->GetPosition().y + 100));
    EXPECT_EQ(log, (Log{"R 4 i_vase_a1_p1"}));
}

TEST_F(RainbowFishStrategyTest, AClickThatBelongsToAnObjectAboveOrComesTwiceIsNoFishClick) {
    Start();
    SpawnAtFirstRoll();
    // The lid (layer 60, the fish 50) lies over the fish.
    Object("lid")->SetPosition(FishMiddle());
    board->OnClick(FishMiddle());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(fish->IsClickable());
    Object("lid")->SetPosition(-500, -500);
    ClickFish();
    ClickFish();
    EXPECT_EQ(log, (Log{"R 40 "}));
}

TEST_F(RainbowFishStrategyTest, WithNothingLeftToFindTheClickedFishStaysAtTheEndOfItsMove) {
    Start();
    SpawnAtFirstRoll();
    Object("i_vase_a1_p1")->SetFound(true);
    Object("i_cup_a1_p1")->SetFound(true);
    ClickFish();
    EXPECT_EQ(log, (Log{"R 40 "}));
    Run(40.0f, 0.25f);
    ASSERT_TRUE(fish->GetFish());
    EXPECT_EQ(fish->GetFish()->GetPosition(), Core::Vector2(1100, 300));
    EXPECT_EQ(fish->GetAppearances(), 1);  // and no other fish comes
}

TEST_F(RainbowFishStrategyTest, AFishFetchingAHiddenItemOpensItsZone) {
    struct Case {
        const char* kind;
        Log events;
    } cases[] = {{"InteractiveON", {"R 40 ", "R 29", "R 37"}}, {"InteractiveOFF", {"R 40 ", "R 30"}}};
    for (const auto& c : cases) {
        Start();
        SpawnAtFirstRoll();
        const auto vase = Object("i_vase_a1_p1");
        vase->AddAttribute(c.kind);
        vase->SetVisible(false);
        ClickFish();
        EXPECT_EQ(log, c.events) << c.kind;
    }
}

TEST_F(RainbowFishStrategyTest, TheTutorialFishIsTheFullScreenOneAndStandsStillUnderItsStep) {
    Player().RegularLevelsCompleted = 4;
    Start(true);
    board->SendEvent(BE_LevelStarted, CBoardValueData());  // nothing shows on a fifth level
    EXPECT_EQ(help->GetCurrentStep(), -1);
    log.clear();
    Platform::ScriptRandom({Pass, 0, 0, 0, 0, 0});
    Run(5.0f, 0.25f);
    const auto swimmer = fish->GetFish();
    ASSERT_TRUE(swimmer);
    EXPECT_EQ(swimmer->GetPosition(), Core::Vector2(1100, 300));
    EXPECT_EQ(swimmer->GetScale(), Core::Vector2(2, 2));  // facing left, where it swims

    // 3 s later the tutorial points at it: step 10 freezes the fish.
    Run(2.75f, 0.25f);
    EXPECT_TRUE(log.empty());
    Run(0.5f, 0.25f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "R 34");
    const Core::Vector2 at = swimmer->GetPosition();
    EXPECT_EQ(recorder->values.back().point, at - Core::Vector2(512, 384));
    EXPECT_EQ(help->GetCurrentStep(), 10);
    EXPECT_TRUE(fish->IsPaused());
    EXPECT_TRUE(board->IsLocked(BL_Effects));
    Run(5.0f, 0.25f);
    EXPECT_EQ(swimmer->GetPosition(), at);

    // Closing the step frees it.
    Core::CInputManager::Instance().FireKey(1);
    EXPECT_EQ(log.back(), "R 35");
    EXPECT_FALSE(fish->IsPaused());
    EXPECT_FALSE(board->IsLocked(BL_Effects));
    Run(1.0f, 0.25f);
    EXPECT_NE(swimmer->GetPosition(), at);
}

TEST_F(RainbowFishStrategyTest, AStepThatReplacesTheFishStepOrTheLevelsEndFreesTheFish) {
    for (bool detach : {false, true}) {
        Player() = CPlayerProfile();
        Player().RegularLevelsCompleted = 4;
        Player().ShowTutorial = true;
        Start(true);
        Platform::ScriptRandom({Pass, 0, 0, 0, 0, 0});
        Run(8.25f, 0.25f);
        ASSERT_TRUE(fish->IsPaused());
        board->SendEvent(BE_HalfTimePassed, CBoardValueData(Core::Vector2(400, -300)));
        EXPECT_EQ(help->GetCurrentStep(), 7);
        EXPECT_TRUE(fish->IsPaused());
        if (detach) {
            board->DetachStrategies();
            EXPECT_FALSE(board->IsLocked(BL_Effects));
        } else {
            Run(1.5f, 0.25f);
            Core::CInputManager::Instance().FireKey(1);
            EXPECT_EQ(log.back(), "R 35");
            EXPECT_FALSE(fish->IsPaused());
            EXPECT_FALSE(board->IsLocked(BL_Effects));
        }
    }
}

TEST_F(RainbowFishStrategyTest, AClickedFishMarksTheFishStepSeenSoTheTutorialFishNoLongerComes) {
    Player().RegularLevelsCompleted = 4;
    Start(true);
    Platform::ScriptRandom({Pass, 0, 0, 0, 0, 0});
    Run(5.0f, 0.25f);
    ClickFish();
    EXPECT_TRUE(CBoardHelpStrategy::WasStepSeen(10));
    EXPECT_EQ(Player().LastRainbowFishLevel, 7);
    Run(10.0f, 0.25f);  // the step-10 timer shows nothing now
    EXPECT_EQ(help->GetCurrentStep(), -1);
}

}  // namespace
