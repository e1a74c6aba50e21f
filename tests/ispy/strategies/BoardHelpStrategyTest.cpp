/*
 * Tests CBoardHelpStrategy, which shows numbered tutorial steps as a scroll, with an optional
 * arrow, over the board's scene. Each test starts a level through Start, which builds a fresh
 * screen control and strategy beside a recorder that logs only BE_Code35 and BE_Code39. The test
 * then drives the level with board events, item finds, key clicks and elapsed time. While a step
 * is shown the strategy holds BL_Strategies, and it lets go only after the scroll has faded. Seen
 * steps are kept in the player's ShownHints, and clearing that set or erasing a step from it lets
 * the step show again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "anims/hud/TutorialPictures.h"
#include "core/input/InputManager.h"
#include "core/UI/ControlBase.h"
#include "ispy/strategies/BoardHelpStrategy.h"
#include "registry/TextureCatalogue.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;

namespace {

// Step 1's arrow is placed at this point shifted by (512, 384), that is (512, 684).
const Core::Vector2 Anchor(0, 300);
const Core::Vector2 HintButton(400, 330);

class BoardHelpStrategyTest : public BoardTest {
protected:
    Core::THolder<CBoardHelpStrategy> help;
    Core::THolder<Core::UI::CControlBase> screen;

    // Two items and, for the zone steps, three closed zones: a cupboard
    // that is also an item, a door, and a drawer that is a shadow.
    void SetUp() override {
        BoardTest::SetUp();
        // The scenes' pictures, so that the scroll's hit test takes points.
        Textures::LoadCatalogue();
        files.WriteScene({{"i_vase_a1_p1", 5, 96, 96},
                          {"i_cup_a1_p1", 5, 296, 96},
                          {"i_cupboard_a1_p1", 5, 496, 96},
                          {"door", 5, 696, 96},
                          {"s_drawer_a1_p1", 5, 896, 96}});
        // InteractiveOFF marks the three closed zones: the cupboard is also an item and the drawer
        // a shadow, which leaves the door as the only plain one.
        files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}},
                         {"i_cup_a1_p1", {"ClickableObject", "GameObject"}},
                         {"i_cupboard_a1_p1", {"ClickableObject", "GameObject", "InteractiveOFF"}},
                         {"door", {"ClickableObject", "InteractiveOFF"}},
                         {"s_drawer_a1_p1", {"ShadowObject", "InteractiveOFF"}}});
        Player().ShowTutorial = true;
    }
    void TearDown() override {
        EndLevel();
        Core::CInputManager::Instance().Reset();
        // Drops every texture the catalogue loaded in SetUp, so the next test starts without them.
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) *entry.holder = nullptr;
        BoardTest::TearDown();
    }
    // Ends any earlier level first, so a second Start in one test replaces the level, the strategy
    // and the screen.
    void Start(int regularLevels) {
        EndLevel();
        Player().RegularLevelsCompleted = regularLevels;
        screen = Core::THolder<Core::UI::CControlBase>(new Core::UI::CControlBase());
        help = Core::THolder<CBoardHelpStrategy>(new CBoardHelpStrategy(Anchor, HintButton, screen));
        // The recorder logs no updates and no codes but these two.
        auto recorder = Recorder("R", {BE_Code35, BE_Code39}, log);
        recorder->logUpdates = false;
        StartLevel({recorder, help});
        log.clear();
        // Takes the sounds made while starting, so later checks see only the sounds a step plays.
        TakeSounds();
    }
    // A click is fired as key 1 on the input manager.
    void Click() { Core::CInputManager::Instance().FireKey(1); }
    void FindItems(int count) {
        // Each find is an item click on the vase.
        for (int i = 0; i < count; ++i) board->SendEvent(BE_ItemClicked, CBoardValueData(Object("i_vase_a1_p1")));
    }
    // Waits out the grace second, clicks, and lets the scroll fade.
    void CloseShownStep() {
        RunFrames(1.2f);
        Click();
        RunFrames(0.7f);
    }
};

TEST_F(BoardHelpStrategyTest, TheFirstStepHoldsTheLevelUntilAClickAfterItsGraceSecond) {
    Start(0);
    // With no levels completed, the level start opens step 1 at once: it locks BL_Strategies,
    // plays the Tutorial sound and logs one 39.
    board->SendEvent(BE_LevelStarted, CBoardValueData());
    EXPECT_EQ(help->GetCurrentStep(), 1);
    EXPECT_EQ(log, (Log{"R 39"}));
    EXPECT_TRUE(board->IsLocked(BL_Strategies));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Tutorial"}));
    ASSERT_TRUE(help->GetArrow());
    // Arrow and scroll are both added to the board's scene, and the scroll's control parent is the
    // screen passed to the strategy.
    EXPECT_EQ(help->GetArrow()->GetPosition(), Anchor + Core::Vector2(512, 384));
    EXPECT_EQ(help->GetArrow()->GetParent().Get(), board->GetScene().Get());
    const auto scroll = help->GetScroll();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->GetParent().Get(), board->GetScene().Get());
    EXPECT_EQ(scroll->GetParentControl().Get(), screen.Get());
    EXPECT_EQ(scroll->GetLayer(), CBoardHelpStrategy::Layer);
    // Without a side icon the text wraps at 300.
    EXPECT_FLOAT_EQ(scroll->GetTextLabel()->GetWrapWidth(), 300);
    EXPECT_TRUE(CBoardHelpStrategy::WasStepSeen(1));

    // A click within the first second does nothing.
    RunFrames(0.6f);
    EXPECT_FLOAT_EQ(scroll->GetAlpha(), 1.0f);  // faded in
    Click();
    EXPECT_EQ(help->GetCurrentStep(), 1);
    EXPECT_FALSE(help->IsReady());
    // At 1.2 s in total the grace second has passed, so IsReady turns true and the next click
    // closes the step.
    RunFrames(0.6f);
    EXPECT_TRUE(help->IsReady());
    Click();
    EXPECT_EQ(help->GetCurrentStep(), -1);
    EXPECT_TRUE(board->IsLocked(BL_Strategies));  // until the fade ends
    // Closing starts a fade that is still visible 0.3 s in; by 0.7 s the scroll is detached, the
    // strategy has dropped it and the lock is gone.
    RunFrames(0.3f);
    EXPECT_GT(scroll->GetAlpha(), 0.0f);
    RunFrames(0.4f);
    EXPECT_FALSE(board->IsLocked(BL_Strategies));
    EXPECT_FALSE(scroll->GetParent());
    EXPECT_FALSE(help->GetScroll());
    EXPECT_EQ(log, (Log{"R 39"}));  // no fish to free
}

TEST_F(BoardHelpStrategyTest, StepTwoComesAfterTwentySecondsOfPlayWithoutAFind) {
    for (bool found : {false, true}) {
        Player().ShownHints.clear();
        Start(0);
        board->SendEvent(BE_LevelStarted, CBoardValueData());
        Run(30.0f);  // the step holds the rules: this time does not count
        CloseShownStep();
        if (found) FindItems(1);
        // 19.5 s after step 1 closes nothing shows; by 20.3 s step 2 appears, but only if no item
        // was found in that time.
        Run(19.5f);
        EXPECT_EQ(help->GetCurrentStep(), -1);
        Run(0.8f);
        EXPECT_EQ(help->GetCurrentStep(), found ? -1 : 2) << found;
    }
}

TEST_F(BoardHelpStrategyTest, TheArrowPointsAtTheTargetFromTheScrollsSide) {
    // Targets in four diagonal directions from the centre: angles 0.785, 2.355, 3.925 and 5.495 go
    // with targets up-left, up-right, down-right and down-left, and the scroll lies on the side
    // given by sx and sy.
    struct Case {
        int step;
        Core::Vector2 position;
        float angle;
        float sx, sy;  // the side the scroll lies on
    } cases[] = {
        {1, {-100, -100}, 0.785f, 1, 1},
        {2, {100, -100}, 2.355f, -1, 1},
        {3, {100, 100}, 3.925f, -1, -1},
        {7, {-100, 100}, 5.495f, 1, -1},
    };
    Start(3);
    for (const auto& c : cases) {
        // ShowStep returns true when the step is shown.
        ASSERT_TRUE(help->ShowStep(c.step, c.position, true));
        const auto arrow = help->GetArrow();
        const auto scroll = help->GetScroll();
        EXPECT_NEAR(arrow->GetAngle(), c.angle, 1e-5) << c.step;
        // Step positions are relative to the centre and are shifted by (512, 384) on the scene.
        const Core::Vector2 p = c.position + Core::Vector2(512, 384);
        const Core::Rect a = arrow->GetBounds(), s = scroll->GetBounds();
        // Bounds after the move are those before it, shifted.
        const Core::Vector2 moved = scroll->GetPosition();
        // The scroll lies on the sx, sy side of the target, and its x is a whole number.
        EXPECT_EQ((moved.x - p.x) * c.sx > 0, true) << c.step;
        EXPECT_EQ((moved.y - p.y) * c.sy > 0, true) << c.step;
        EXPECT_EQ(moved.x, std::floor(moved.x));
        EXPECT_GT(a.GetWidth(), 0);
        EXPECT_GT(s.GetWidth(), 0);
    }
    // A step without arrow sits in the middle, the zone steps up left.
    ASSERT_TRUE(help->ShowStep(5, {200, 200}, false));
    EXPECT_FALSE(help->GetArrow());
    // Step 5 has no arrow, so its scroll sits at the centre, (512, 384); its icon place holds two
    // children and the text wraps at 200.
    EXPECT_EQ(help->GetScroll()->GetPosition(), Core::Vector2(512, 384));
    EXPECT_FLOAT_EQ(help->GetScroll()->GetTextLabel()->GetWrapWidth(), 200);  // beside the fish icon
    EXPECT_EQ(help->GetScroll()->GetIconPlace()->GetChildren().size(), 2u);    // its marker and the icon
    ASSERT_TRUE(help->ShowStep(26, {200, 200}, false));
    // Step 26 goes to (256, 192), half the centre's coordinates.
    EXPECT_EQ(help->GetScroll()->GetPosition(), Core::Vector2(256, 192));
}

TEST_F(BoardHelpStrategyTest, TheScrollKeepsItsPointsFromTheLevelExceptTheClickThatClosesTheHintStep) {
    Start(1);
    // With one level completed, a hint request shows step 3 and marks step 2 as seen.
    board->SendEvent(BE_HintRequested, CBoardValueData());
    ASSERT_EQ(help->GetCurrentStep(), 3);
    EXPECT_TRUE(CBoardHelpStrategy::WasStepSeen(2));
    const Core::Vector2 onScroll = help->GetScroll()->GetPosition();
    // IsOverTutorial tells whether a point lies on the scroll; a point 300 to the right is off it.
    EXPECT_TRUE(help->IsOverTutorial(onScroll));
    EXPECT_FALSE(help->IsOverTutorial(onScroll + Core::Vector2(300, 0)));
    RunFrames(1.2f);
    Click();
    EXPECT_FALSE(help->IsOverTutorial(onScroll));  // the closing click reaches the level once
    EXPECT_TRUE(help->IsOverTutorial(onScroll));   // the fading scroll still takes points

    // Any other step: the closing click on the scroll stays with it.
    board->SendEvent(BE_HalfTimePassed, CBoardValueData(Core::Vector2(300, -300)));
    // Half time with a target opens step 7; its closing click leaves the point on the scroll until
    // the 0.7 s fade removes it.
    ASSERT_EQ(help->GetCurrentStep(), 7);
    const Core::Vector2 onSeven = help->GetScroll()->GetPosition();
    RunFrames(1.2f);
    Click();
    EXPECT_TRUE(help->IsOverTutorial(onSeven));
    RunFrames(0.7f);
    EXPECT_FALSE(help->IsOverTutorial(onSeven));
}

TEST_F(BoardHelpStrategyTest, ATickedBoxTurnsTheTutorialOffAndLaterStepsAreOnlyMarkedSeen) {
    Start(0);
    board->SendEvent(BE_LevelStarted, CBoardValueData());
    // Ticking the box before closing turns ShowTutorial off when the step closes.
    help->GetScroll()->GetCheckWithText()->GetCheckBox()->SetChecked(true);
    CloseShownStep();
    EXPECT_FALSE(Player().ShowTutorial);
    log.clear();
    // With the tutorial off, ShowStep returns false, marks the step as seen, logs nothing and
    // takes no lock.
    EXPECT_FALSE(help->ShowStep(7, {0, 0}, true));
    EXPECT_TRUE(CBoardHelpStrategy::WasStepSeen(7));
    EXPECT_EQ(help->GetCurrentStep(), -1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(board->IsLocked(BL_Strategies));
    // A box left clear keeps it on.
    Player().ShowTutorial = true;
    ASSERT_TRUE(help->ShowStep(8, {0, 0}, false));
    CloseShownStep();
    EXPECT_TRUE(Player().ShowTutorial);
}

TEST_F(BoardHelpStrategyTest, TheSixthFindOfTheFirstLevelShowsTheLastPlainClosedZone) {
    Start(0);
    // Five finds on the first level show nothing; the sixth shows step 25 at the door, the only
    // closed zone that is neither an item nor a shadow, and marks 26 as seen.
    FindItems(5);
    EXPECT_EQ(help->GetCurrentStep(), -1);
    FindItems(1);
    EXPECT_TRUE(CBoardHelpStrategy::WasStepSeen(26));
    EXPECT_EQ(help->GetCurrentStep(), 25);
    EXPECT_EQ(help->GetArrow()->GetPosition(), Object("door")->GetPosition());
    CloseShownStep();

    // Opening a zone then shows 27 only.
    board->SendEvent(BE_Code37, CBoardValueData());
    EXPECT_EQ(help->GetCurrentStep(), 27);
}

TEST_F(BoardHelpStrategyTest, ZoneAndObjectStepsNeedTheirTargets) {
    // Every closed zone an item, shadow or diamond: the first one.
    files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}},
                     {"i_cup_a1_p1", {"ClickableObject", "GameObject"}},
                     {"i_cupboard_a1_p1", {"ClickableObject", "GameObject", "InteractiveOFF"}},
                     {"door", {"ClickableObject", "DiamondObject", "InteractiveOFF"}},
                     {"s_drawer_a1_p1", {"ShadowObject", "InteractiveOFF"}}});
    // With the door now a diamond, every closed zone is an item, shadow or diamond, so the
    // closed-zone step points at the first one, the cupboard, and the diamond step points at the
    // door.
    Start(2);
    help->ShowStepAtClosedZone(29);
    EXPECT_EQ(help->GetArrow()->GetPosition(), Object("i_cupboard_a1_p1")->GetPosition());
    help->ShowStepAtFirstDiamond(6);
    EXPECT_EQ(help->GetArrow()->GetPosition(), Object("door")->GetPosition());

    // No catalog page: step 23 neither shows nor counts as seen.
    help->ShowStepAtFirstCatalogObject(23);
    EXPECT_EQ(help->GetCurrentStep(), 6);
    EXPECT_FALSE(CBoardHelpStrategy::WasStepSeen(23));
}

TEST_F(BoardHelpStrategyTest, StepRulesOfTheFirstLevels) {
    // Each case gives the completed levels, relaxed mode, an event to send (BE_None for none), the
    // finds that follow, and the expected step, with -1 for none. On level two, relaxed mode shows
    // step 8 at the start while plain mode shows nothing, and ten finds with a catalog page in the
    // scene show 23.
    struct Case {
        int levels;
        bool relaxed;
        int event;
        int finds;
        int shown;  // -1: none
    } cases[] = {
        {1, false, BE_LevelStarted, 0, 5},
        {2, true, BE_LevelStarted, 0, 8},
        {2, false, BE_LevelStarted, 0, -1},
        {5, false, BE_LevelStarted, 0, 9},   // five levels since the last diamond, rooms left to open
        {1, false, BE_None, 5, 2},
        {2, false, BE_HintRequested, 0, -1},  // only marks step 2 seen
        {1, false, BE_HintRequested, 0, 3},
        {2, false, BE_None, 10, 23},
    };
    for (const auto& c : cases) {
        // ResetGame runs before each case; the tutorial switch, the mode and the level plans are
        // then set again.
        ResetGame();
        Player().ShowTutorial = true;
        Player().RelaxedMode = c.relaxed;
        Player().LevelPlans = {{"Entryway_1", "Study_1"}};
        // The catalog page object gives step 23 a target.
        files.WriteScene({{"i_vase_a1_p1", 5, 96, 96}, {"page", 5, 296, 96}});
        files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}},
                         {"page", {"ClickableObject", "CatalogObject"}}});
        Start(c.levels);
        if (c.event != BE_None) board->SendEvent(c.event, CBoardValueData());
        FindItems(c.finds);
        EXPECT_EQ(help->GetCurrentStep(), c.shown) << c.levels << " " << c.event << " " << c.finds;
        if (c.event == BE_HintRequested) { EXPECT_TRUE(CBoardHelpStrategy::WasStepSeen(2)); }
    }
}

TEST_F(BoardHelpStrategyTest, AReplacedFishStepHandsItsReleaseToTheStepAfterIt) {
    // With four levels completed, BE_Code34 with a target opens step 10, then half time opens step
    // 7 over it; each opening logs a 39.
    Start(4);
    board->SendEvent(BE_Code34, CBoardValueData(Core::Vector2(-200, 0)));
    EXPECT_EQ(help->GetCurrentStep(), 10);
    board->SendEvent(BE_HalfTimePassed, CBoardValueData(Core::Vector2(300, -300)));
    EXPECT_EQ(help->GetCurrentStep(), 7);
    EXPECT_EQ(log, (Log{"R 39", "R 39"}));
    // Closing step 7 logs the 35 that step 10 owed, because step 10 was replaced before it could
    // close.
    CloseShownStep();
    EXPECT_EQ(log, (Log{"R 39", "R 39", "R 35"}));
    // Released once: a later step owes nothing.
    ASSERT_TRUE(help->ShowStep(8, {0, 0}, false));
    CloseShownStep();
    EXPECT_EQ(log.back(), "R 39");

    // A fish step still on screen when the rules go is released then.
    Player().ShownHints.erase(10);
    // With step 10 erased from ShownHints it shows again, and OnDetach while it is on screen logs
    // its 35.
    board->SendEvent(BE_Code34, CBoardValueData(Core::Vector2(-200, 0)));
    log.clear();
    help->OnDetach();
    EXPECT_EQ(log, (Log{"R 35"}));
}

}  // namespace
