/*
 * Tests CClickPenaltyStrategy beside a recorder and CCollectItemStrategy on a board with a wanted
 * item, a plain object and two interactive zone objects. The fixture makes the game's own cursor a
 * known container and turns that cursor on. Five counted wrong clicks within the window start a
 * penalty on the next update: board input is locked and the cursor taken away, and a figure on a
 * mover drifts for about four seconds with the mouse following it. Afterwards input and cursor
 * come back. The tests also cover leaving mid-penalty and the two trophies fed at level
 * completion.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "core/input/InputManager.h"
#include "core/tree/Container.h"
#include "game/trophies/TrophyNumbers.h"
#include "ispy/strategies/ClickPenaltyStrategy.h"
#include "ispy/strategies/CollectItemStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;

namespace {

class ClickPenaltyStrategyTest : public BoardTest {
protected:
    Core::THolder<CClickPenaltyStrategy> penalty;
    // Stands in as the game's cursor, so the cursor given back can be checked by identity.
    Core::THolder<Core::CComponent> ownCursor{Core::CContainer::Create()};

    void SetUp() override {
        BoardTest::SetUp();
        files.WriteScene({{"i_vase_a1_p1", 5, 0, 0}, {"plain", 5, 20, 0}, {"lamp", 5, 40, 0}, {"lamp_lit", 5, 60, 0}});
        files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}},
                         {"plain", {"ClickableObject"}},
                         {"lamp", {"ClickableObject", "InteractiveOFF"}},
                         {"lamp_lit", {"ClickableObject", "InteractiveON"}}});
        // Every cursor the game makes is this container, which is how the checks below recognise a
        // restored cursor.
        CProfileManager::Instance().GetHooks().MakeCursor = [this] { return ownCursor; };
        Player().CustomCursor = true;
        // Starts a level in SetUp, so tests that do not need other settings can click at once.
        Start();
    }
    void Start() {
        EndLevel();
        penalty = Core::THolder<CClickPenaltyStrategy>(new CClickPenaltyStrategy);
        auto recorder = Recorder("R", {BE_ClickPenalty}, log);
        recorder->logUpdates = false;
        StartLevel({recorder, Core::THolder<CCollectItemStrategy>(new CCollectItemStrategy),
                    penalty});
        log.clear();
    }
    void ClickOn(const std::string& name) { board->OnClick(Object(name)->GetPosition()); }
    void MouseAt(float x, float y) {
        engine.SetMousePos(x, y);
        // Lets the input manager read the new position before the next click or penalty uses it.
        Core::CInputManager::Instance().UpdateMouse();
    }
    Core::Vector2 EngineMouse() const {
        Core::Vector2 at;
        engine.GetMousePos(at.x, at.y);
        return at;
    }
    bool CursorHidden() const { return engine.GetState(Platform::BoolState::HideCursor); }
};

TEST_F(ClickPenaltyStrategyTest, FiveWrongClicksTakeTheMouseAwayForFourSeconds) {
    MouseAt(600, 300);
    // Five clicks 0.5 s apart span 2 s, well inside the window.
    for (int i = 0; i < 5; ++i) {
        ClickOn("plain");
        if (i < 4) Run(0.5f);
    }
    EXPECT_TRUE(log.empty());  // acted on at the next update
    // The penalty event, the sound and the lock all come from this first update after the fifth
    // click.
    board->Update(0.1f);
    EXPECT_EQ(log, (Log{"R 12"}));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Wrongmove "}));
    EXPECT_TRUE(board->IsLocked(BL_BoardInput));
    EXPECT_FALSE(Core::CInputManager::Instance().GetCursor());
    EXPECT_TRUE(CursorHidden());
    auto figure = penalty->GetFigure();
    auto mover = penalty->GetMover();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->GetParent().Get(), mover.Get());
    EXPECT_EQ(mover->GetParent().Get(), board->GetScene().Get());
    // The figure's layer is the mover's layer raised by FigureLayer.
    EXPECT_EQ(figure->GetLayer(), mover->GetLayer() + CClickPenaltyStrategy::FigureLayer);

    // The mouse follows the figure every frame.
    for (int frame = 0; frame < 20; ++frame) {
        board->Update(0.1f);
        // The mouse is set to the figure's world origin, so it moves with both the figure and its
        // mover.
        EXPECT_EQ(EngineMouse(), figure->LocalToWorld(Core::Vector2(0, 0))) << frame;
    }
    // At 3.9 s since the penalty began input is still locked; by 4.3 s the flight has ended.
    Run(1.8f);
    EXPECT_TRUE(board->IsLocked(BL_BoardInput));
    Run(0.4f);  // the end of the flight, and the step chained after it
    EXPECT_FALSE(board->IsLocked(BL_BoardInput));
    EXPECT_EQ(Core::CInputManager::Instance().GetCursor().Get(), ownCursor.Get());
    // The system cursor stays hidden because CustomCursor is on and the game's own cursor is back.
    EXPECT_TRUE(CursorHidden());  // the game's own cursor is drawn instead
    EXPECT_FALSE(penalty->IsPenaltyRunning());
    EXPECT_FALSE(figure->GetParent());
    EXPECT_FALSE(mover->GetParent());
    // Still one penalty event: the penalty sends it only once.
    EXPECT_EQ(log, (Log{"R 12"}));
}

// On each axis the mover goes 200 towards the middle of (512, 384); from the middle itself it
// moves plus: (600, 300) ends at (400, 500), (512, 384) at (712, 584).
TEST_F(ClickPenaltyStrategyTest, TheFigureDriftsTowardsTheMiddleOfTheScreen) {
    struct Case {
        Core::Vector2 mouse, end;
        bool ownCursor;
    } cases[] = {
        {{600, 300}, {400, 500}, true},
        {{512, 384}, {712, 584}, false},
        {{100, 700}, {300, 500}, false},
    };
    for (const auto& c : cases) {
        Player().CustomCursor = c.ownCursor;
        Start();
        MouseAt(c.mouse.x, c.mouse.y);
        penalty->StartPenalty();
        auto mover = penalty->GetMover();
        Run(4.5f);
        EXPECT_EQ(mover->GetPosition(), c.end) << c.mouse.x << "," << c.mouse.y;
        EXPECT_FALSE(board->IsLocked(BL_BoardInput));
        // Without the own cursor the system one shows again.
        EXPECT_EQ(CursorHidden(), c.ownCursor);
    }
}

// Clicks on nothing or on the interactive zones do not count, and five clicks spread over more
// than four seconds do not trigger; a real find starts the count again.
TEST_F(ClickPenaltyStrategyTest, OnlyClicksOnObjectsOutsideTheZonesCountWithinTheWindow) {
    struct Case {
        const char* name;
        std::vector<const char*> clicks;  // "+": 0.5 s pass; "found": a wanted item is found
        bool penalised;
    } cases[] = {
        {"five on an object", {"plain", "plain", "plain", "plain", "plain"}, true},
        {"a found item counts", {"i_vase_a1_p1", "plain", "i_vase_a1_p1", "plain", "plain"}, true},
        {"on nothing", {"", "", "", "", ""}, false},
        {"on the zones", {"lamp", "lamp", "lamp", "lamp", "plain"}, false},
        {"over four seconds", {"plain", "+", "+", "plain", "+", "+", "plain", "+", "+", "plain", "+", "+", "plain"}, false},
        {"a find starts again", {"plain", "plain", "plain", "plain", "found", "plain"}, false},
    };
    for (const auto& c : cases) {
        Start();
        for (const std::string click : c.clicks) {
            if (click == "+") {
                Run(0.5f);
            } else if (click == "found") {
                auto vase = Object("i_vase_a1_p1");
                // Clearing the found flag makes this click a real find, which is what restarts the
                // count in the last case.
                vase->SetFound(false);
                ClickOn("i_vase_a1_p1");
            } else if (click.empty()) {
                // (500, 500) hits no object in the scene.
                board->OnClick({500, 500});
            } else {
                ClickOn(click);
            }
        }
        // The penalty is acted on only at an update, so one is run before the log is checked.
        board->Update(0.1f);
        EXPECT_EQ(log == Log{"R 12"}, c.penalised) << c.name;
    }
}

// Detaching mid-flight unlocks input, gives back the game's cursor, removes the figure and leaves
// the mouse where the figure last was.
TEST_F(ClickPenaltyStrategyTest, LeavingDuringAPenaltyGivesTheCursorBack) {
    MouseAt(300, 300);
    penalty->StartPenalty();
    auto figure = penalty->GetFigure();
    Run(2.0f);
    // Taken before detaching, because the figure is removed from the scene by it.
    const Core::Vector2 lastSeen = figure->LocalToWorld(Core::Vector2(0, 0));
    board->DetachStrategies();
    EXPECT_FALSE(board->IsLocked(BL_BoardInput));
    EXPECT_EQ(Core::CInputManager::Instance().GetCursor().Get(), ownCursor.Get());
    EXPECT_FALSE(figure->GetParent());
    EXPECT_EQ(EngineMouse(), lastSeen);
}

// From the cases: TenLevelsWithoutPenalty needs at least ten levels since the stored last penalty,
// counting from 0 when none is stored: 25 − 15 passes, 24 − 15 does not. LevelWithoutPenalty needs
// no penalty and no wrong click in this level. A penalty stores the levels played, 30.
TEST_F(ClickPenaltyStrategyTest, AWonLevelFeedsTheTwoTrophies) {
    struct Case {
        const char* name;
        int completed;
        std::optional<float> stored;
        bool penalty, wrongClick;
        int trophy27, trophy28;
        std::optional<float> storedAfter;
    } cases[] = {
        {"never penalised, ten levels", 10, std::nullopt, false, false, 1, 1, std::nullopt},
        {"never penalised, nine levels", 9, std::nullopt, false, true, 0, 0, std::nullopt},
        {"ten since the last penalty", 25, 15.0f, false, true, 1, 0, 15.0f},
        {"nine since the last penalty", 24, 15.0f, false, false, 0, 1, 15.0f},
        {"penalised", 30, 5.0f, true, true, 0, 0, 30.0f},
    };
    for (const auto& c : cases) {
        // Clears trophies and statistics, so each case starts with no stored penalty unless it
        // sets one.
        ResetGame();
        Player().LevelsPlayed = c.completed;
        if (c.stored) Player().Statistic(CClickPenaltyStrategy::LastPenaltyStatistic).Value = *c.stored;
        Start();
        if (c.penalty) {
            penalty->StartPenalty();
            Run(4.5f);
        }
        // A click on nothing is too few to cause a penalty, yet it still denies
        // LevelWithoutPenalty.
        if (c.wrongClick) board->OnClick({500, 500});
        board->SendEvent(BE_LevelComplete, CBoardValueData());
        EXPECT_EQ(TrophyCount(Trophy::TenLevelsWithoutPenalty), c.trophy27) << c.name;
        EXPECT_EQ(TrophyCount(Trophy::LevelWithoutPenalty), c.trophy28) << c.name;
        const auto& stats = Player().Statistics;
        const auto stored = stats.find(CClickPenaltyStrategy::LastPenaltyStatistic);
        // An absent statistic is compared as nullopt, so the cases can check that none was
        // created.
        EXPECT_EQ(stored == stats.end() ? std::nullopt : std::optional<float>(stored->second.Value), c.storedAfter)
            << c.name;
    }
}

}  // namespace
