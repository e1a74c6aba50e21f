// The slider puzzle played through the test host on a 4 x 4 grid of
// 90-pixel cells: the 2 x 2 key starts at (0, 1) and must reach (2, 1); a
// 1 x 1 block stands at (2, 2) in its way; a 2 x 1 block lies at (0, 3).
#include <gtest/gtest.h>

#include "minigames/slider/SliderPuzzleMinigameCore.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Item = CSliderPuzzleMinigameCore::Item;

class SliderPuzzleMinigameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        CSliderPuzzleLevelInfo level;
        level.BoardOrigin = {true, 0, 0};
        level.BoardSize = {true, 4, 4};
        level.CellSize = {true, 90, 90};
        level.Pieces = {
            {"sliderpuzzle4", 0, {1, 1, 1, 1}, {true, 0, 1}, {true, 2, 1}, {true, 2, 2}},
            {"sliderpuzzle1", 0, {7}, {true, 2, 2}, {false, -1, -1}, {true, 1, 1}},
            {"sliderpuzzle3", 0, {1, 1}, {true, 0, 3}, {false, -1, -1}, {true, 2, 1}},
        };
        level.Reward.Amount = 6;
        Tables().SliderPuzzle = {level};
        core = Host(THolder<CSliderPuzzleMinigameCore>(new CSliderPuzzleMinigameCore(0)));
    }

    Item Key() const { return core->GetItems()[0]; }
    Item Small() const { return core->GetItems()[1]; }
    // The window point at the centre of a block's picture.
    Vector2 CentreOf(const Item& item) const {
        const float w = static_cast<float>(item->GetWidth()), h = static_cast<float>(item->GetHeight());
        return item->GetScene()->LocalToWorld({45 * w, 45 * h});
    }
    // Presses on the block and moves the mouse by each offset in turn, one
    // frame each, then lets go.
    void Drag(const Item& item, std::initializer_list<Vector2> moves) {
        Vector2 at = CentreOf(item);
        MoveMouse(at);
        Press(at);
        for (Vector2 move : moves) MoveMouse(at = at + move);
        Release();
    }
    Vector2 Cell(const Item& item) const { return {item->Column, item->Row}; }
    // The level again with the key's target at its start: solved at once.
    void Solve() {
        Tables().SliderPuzzle[0].Pieces[0].TargetCell = {true, 0, 1};
        core->Reset();
        ASSERT_TRUE(core->IsSolved());
    }

    THolder<CSliderPuzzleMinigameCore> core;
};

TEST_F(SliderPuzzleMinigameCoreTest, BuildsTheBlocksOnTheGrid) {
    ASSERT_EQ(core->GetItems().size(), 3u);
    EXPECT_EQ(Key()->GetScene()->GetPosition(), Vector2(0, 90));
    EXPECT_EQ(Key()->GetScene()->GetParent(), core->GetBox()->GetCover()->GetGridPlace());
    EXPECT_EQ(core->GetGrid(), (std::vector<int32_t>{0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 7, 0, 1, 1, 0, 0}));
    EXPECT_EQ(core->GetExitPoint(), Vector2(306, 87));
    EXPECT_EQ(core->FindKeyItem(), Key());
    EXPECT_FALSE(core->IsSolved());
    EXPECT_EQ(core->GetReward().Amount, 6);
}

TEST_F(SliderPuzzleMinigameCoreTest, FiftyPixelsMoveOneCellAndABlockedMoveIsSilent) {
    Drag(Small(), {{0, 49}});
    EXPECT_EQ(Cell(Small()), Vector2(2, 2));
    EXPECT_EQ(PlayCount("slider_move"), 0);

    Drag(Small(), {{0, 50}});
    EXPECT_EQ(Cell(Small()), Vector2(2, 3));
    EXPECT_EQ(PlayCount("slider_move"), 1);
    EXPECT_EQ(debug.Count("added action fly"), 1);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Small()->GetScene()->GetPosition(), Vector2(180, 270));
    EXPECT_EQ(core->GetGrid()[10], 0);
    EXPECT_EQ(core->GetGrid()[14], 7);

    // Against the grid's edge: nothing moves, nothing sounds, and the next
    // 50 pixels count from that attempt.
    Drag(Small(), {{0, 60}, {0, 40}});
    EXPECT_EQ(Cell(Small()), Vector2(2, 3));
    EXPECT_EQ(PlayCount("slider_move"), 1);

    // A long drag steps each time it is 50 pixels on.
    Drag(Small(), {{0, -50}, {0, -30}, {0, -20}});
    EXPECT_EQ(Cell(Small()), Vector2(2, 1));
    EXPECT_EQ(PlayCount("slider_move"), 3);
}

TEST_F(SliderPuzzleMinigameCoreTest, ADiagonalDragTriesBothSteps) {
    Drag(Small(), {{50, -50}});
    EXPECT_EQ(Cell(Small()), Vector2(3, 1));
    EXPECT_EQ(PlayCount("slider_move"), 2);
    // Pressing beside every block selects nothing.
    const Vector2 empty = core->GetBox()->GetCover()->GetGridPlace()->LocalToWorld({225, 45});
    MoveMouse(empty);
    Press(empty);
    MoveMouse(empty + Vector2(0, 60));
    Release();
    EXPECT_EQ(PlayCount("slider_move"), 2);
}

TEST_F(SliderPuzzleMinigameCoreTest, OnceSolvedOnlyRightwardMotionMovesTheKey) {
    Solve();
    const Vector2 start = Key()->GetScene()->GetPosition();
    ASSERT_EQ(start, Vector2(0, 90));
    Drag(Key(), {{-60, 0}, {0, 60}, {4, 0}});
    EXPECT_EQ(Key()->GetScene()->GetPosition(), start + Vector2(4, 0));
    EXPECT_EQ(Cell(Key()), Vector2(0, 1));
    // 10 pixels in all is not enough.
    Drag(Key(), {{6, 0}});
    EXPECT_EQ(core->GetKeyDragDistance(), 10);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    // The other blocks no longer move.
    Drag(Small(), {{0, 50}});
    EXPECT_EQ(Cell(Small()), Vector2(2, 2));

    // One more pixel: won, and the key slides out while the end waits 3 s.
    Drag(Key(), {{1, 0}});
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_EQ(PlayCount("slider_keyin"), 1);
    EXPECT_TRUE(core->IsInputLocked());
    RunSeconds(1.7f);
    EXPECT_EQ(Key()->GetScene()->GetPosition(), core->GetExitPoint());
    EXPECT_FALSE(core->GetMainWorker().GetActions().empty());
    RunSeconds(1.4f);
    EXPECT_TRUE(core->GetMainWorker().GetActions().empty());
}

TEST_F(SliderPuzzleMinigameCoreTest, AtTheExitTheGameEndsAtOnce) {
    Solve();
    Drag(Key(), {{150, 0}, {156, 0}});
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_EQ(Key()->GetScene()->GetPosition(), Vector2(306, 90));
    EXPECT_TRUE(core->GetMainWorker().GetActions().empty());
    EXPECT_EQ(PlayCount("slider_keyin"), 1);
}

TEST_F(SliderPuzzleMinigameCoreTest, ResetRestoresTheStartLayout) {
    Solve();
    Drag(Key(), {{5, 0}});
    core->Reset();
    EXPECT_EQ(Cell(Key()), Vector2(0, 1));
    EXPECT_EQ(Key()->GetScene()->GetPosition(), Vector2(0, 90));
    EXPECT_EQ(core->GetKeyDragDistance(), 0);
    EXPECT_EQ(core->GetRoot()->GetChildren().size(), 1u);
    Drag(Small(), {{0, 50}});
    EXPECT_EQ(Cell(Small()), Vector2(2, 3));
}

TEST_F(SliderPuzzleMinigameCoreTest, ARecordWhoseBlockLeavesTheGridIsRefused) {
    Tables().SliderPuzzle[0].Pieces[1].StartCell = {true, 3, 4};
    THolder<CSliderPuzzleMinigameCore> refused(new CSliderPuzzleMinigameCore(0));
    refused->Start();
    EXPECT_TRUE(refused->HasContentError());
    EXPECT_TRUE(refused->GetRoot()->GetChildren().empty());
    EXPECT_EQ(debug.Count("Content error in mini-game Slider level 0"), 1);
    EXPECT_EQ(debug.Count("leaves the board at its start"), 1);
}

}  // namespace
