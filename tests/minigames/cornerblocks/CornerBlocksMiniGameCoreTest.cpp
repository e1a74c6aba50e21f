// The corner blocks game played through the test host: the board's pitch,
// the net over the dragged rectangle, catches by matching corners, the
// markers, the win, and the kinds drawn from the level's count.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "minigames/cornerblocks/CornerBlocksMiniGameCore.h"
#include "platform/Random.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Corner = CCornerBlocksMiniGameCore;

class CornerBlocksMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // Level 2 has four blocks in all, since one 2 by 2 drag later catches four and wins; level
        // 0 takes 49 scripted kinds, one per block of a 7 by 7 board.
        Tables().CornerBlocks = {{{true, 7, 7}, 2, {}}, {{true, 8, 8}, 3, {}}, {{true, 2, 2}, 1, {}}};
        // Only level 0 carries a reward, so the board test expects 4 there and 0 on level 1.
        Tables().CornerBlocks[0].Reward.Amount = 4;
    }
    // `kinds` scripts the kinds of the first blocks, row by row.
    void Play(int level, const std::vector<int>& kinds = {}) {
        std::vector<int> draws;
        const int count = Tables().CornerBlocks[static_cast<std::size_t>(level)].HighestKind;
        // Each kind becomes a raw draw scaled by the level's count: on level 0, with count 2, kind
        // 1 is scripted as 16384 and kind 0 as 0.
        for (int kind : kinds) draws.push_back(kind * 32768 / count);
        // Scripted before the core is built and hosted, so the dealing of the first blocks
        // consumes these draws in order.
        Platform::ScriptRandom(draws);
        core = Host(THolder<Corner>(new Corner(level)));
        RunSeconds(0.5f);  // the jellyfish pop in to their full size
    }
    // Converts a block's root position into the window coordinates the mouse calls take.
    Vector2 WindowOf(int column, int row) const {
        return ToWindow(core->FindSlotAt(column, row)->GetScene()->GetPosition());
    }
    // The pointer moves before the press so the press lands where the pointer already is, as a
    // real drag would.
    void Gesture(Vector2 from, Vector2 to) {
        MoveMouse(from);
        Press(from);
        MoveMouse(to);
        Release();
    }
    int CaughtCount() const {
        int caught = 0;
        // Each caught block adds one through the bool-to-int conversion.
        for (const auto& block : core->GetSlots()) caught += block->IsCaught();
        return caught;
    }

    THolder<Corner> core;
};

// Both boards span 448 pixels: 7 × 64 on level 0 and 8 × 56 on level 1, the smaller pitch giving
// the 56 / 64 = 0.875 scale.
TEST_F(CornerBlocksMiniGameCoreTest, BoardSpans448PixelsAroundTheBacksAnchor) {
    const struct {
        int level;
        float pitch, scale;
    } boards[] = {{0, 64, 1}, {1, 56, 0.875f}};
    for (const auto& board : boards) {
        SCOPED_TRACE(board.level);
        Play(board.level);
        EXPECT_EQ(core->GetCellSize(), board.pitch);
        const Vector2 anchor = core->GetBackground()->GetPlace()->GetPosition();
        // The origin is the top-left cell's centre: half the span (224) back from the anchor, then
        // half a pitch in, e.g. 32 − 224 = −192 on level 0.
        EXPECT_EQ(core->GetOrigin(), anchor + Vector2(board.pitch / 2 - 224, board.pitch / 2 - 224));
        const auto block = core->FindSlotAt(2, 1);
        EXPECT_EQ(block->GetScene()->GetPosition(), core->GetOrigin() + Vector2(2 * board.pitch, board.pitch));
        EXPECT_EQ(block->GetScene()->GetScale(), Vector2(board.scale, board.scale));
        EXPECT_NEAR(block->GetScene()->GetBounds().GetWidth(), board.pitch, 1e-3f);
        EXPECT_FALSE(core->GetNet()->IsVisible());
        EXPECT_EQ(core->GetReward().Amount, board.level == 0 ? 4 : 0);
    }
}

TEST_F(CornerBlocksMiniGameCoreTest, NetFollowsTheDragOverTheRectangle) {
    Play(0);
    MoveMouse(WindowOf(4, 3));
    Press(WindowOf(4, 3));
    MoveMouse(WindowOf(2, 4));
    const auto net = core->GetNet();
    EXPECT_TRUE(net->IsVisible());
    // The net's origin lies one pixel left of its picture.
    const Vector2 corner = core->GetOrigin() + Vector2(2 * 64 - 32, 3 * 64 - 32);
    EXPECT_EQ(net->GetPosition(), corner + Vector2(1, 1));
    // The net picture is 448 pixels across, scaled to the rectangle less two pixels: 3 × 64 − 2 =
    // 190 wide, 2 × 64 − 2 = 126 high.
    EXPECT_EQ(net->GetScale(), Vector2((3 * 64 - 2) / 448.0f, (2 * 64 - 2) / 448.0f));
    EXPECT_NEAR(net->GetBounds().GetWidth(), 3 * 64 - 2, 1e-3f);
    EXPECT_NEAR(net->GetBounds().GetHeight(), 2 * 64 - 2, 1e-3f);
    Release();
    EXPECT_FALSE(net->IsVisible());
}

TEST_F(CornerBlocksMiniGameCoreTest, OneWideRectangleCatchesNothingEvenWhenItsBlocksMatch) {
    Play(0, std::vector<int>(49, 0));
    // A row, a column and a single cell all cover only one line of blocks.
    Gesture(WindowOf(1, 2), WindowOf(5, 2));
    Gesture(WindowOf(3, 0), WindowOf(3, 6));
    Gesture(WindowOf(3, 3), WindowOf(3, 3));
    EXPECT_EQ(CaughtCount(), 0);
}

TEST_F(CornerBlocksMiniGameCoreTest, MatchingCornersCatchEveryBlockUnderTheNet) {
    // All kind 0 but the top-left block, kind 1.
    std::vector<int> kinds(49, 0);
    kinds[0] = 1;
    Play(0, kinds);
    Gesture(WindowOf(0, 0), WindowOf(2, 2));  // corners 1, 0, 0, 0: nothing
    EXPECT_EQ(CaughtCount(), 0);

    MoveMouse(WindowOf(1, 1));
    Press(WindowOf(1, 1));
    MoveMouse(WindowOf(3, 4));
    // The four corners flash in the added colours.
    for (auto [c, r] : {std::pair{1, 1}, {3, 4}, {1, 4}, {3, 1}}) {
        const auto picture = core->FindSlotAt(c, r)->GetPicture();
        EXPECT_EQ(picture->GetSrcBlend(), 1);
        EXPECT_EQ(picture->GetDstBlend(), 1);
    }
    // A block inside the rectangle that is no corner keeps destination blend 6, unlike the four
    // corners.
    EXPECT_EQ(core->FindSlotAt(2, 2)->GetPicture()->GetDstBlend(), 6);
    Release();

    // Columns 1 to 3 and rows 1 to 4: 3 × 4 = 12 blocks.
    EXPECT_EQ(CaughtCount(), 3 * 4);
    for (const auto& block : core->GetSlots()) {
        const bool inside = block->GetColumn() >= 1 && block->GetColumn() <= 3 && block->GetRow() >= 1 &&
                            block->GetRow() <= 4;
        EXPECT_EQ(block->IsCaught(), inside) << block->GetColumn() << "," << block->GetRow();
        if (!inside) continue;
        const auto scene = block->GetScene();
        // A caught block is lifted onto the root, its marker appended as its last child one layer
        // below the block.
        EXPECT_EQ(scene->GetParent(), core->GetRoot());
        EXPECT_EQ(scene->GetChildren().back(), block->GetMarker());
        EXPECT_EQ(block->GetMarker()->GetLayer(), scene->GetLayer() - 1);
    }
    // Blocks remain uncaught, so the game is still being played.
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
}

TEST_F(CornerBlocksMiniGameCoreTest, CatchingTheLastBlockWinsAtOnce) {
    Play(2);
    Gesture(WindowOf(0, 0), WindowOf(1, 1));
    EXPECT_EQ(CaughtCount(), 4);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_TRUE(core->IsInputLocked());

    core->Reset();
    EXPECT_EQ(CaughtCount(), 0);
    // Reset uncatches every block and strips the markers, leaving each scene one child.
    for (const auto& block : core->GetSlots()) EXPECT_EQ(block->GetScene()->GetChildren().size(), 1u);
}

TEST_F(CornerBlocksMiniGameCoreTest, KindsAreDrawnEvenlyWithinTheLevelsCount) {
    Play(1);
    // Pairs straddle the boundaries that split 0 to 32767 into thirds for count 3: 10922 | 10923
    // and 21845 | 21846.
    Platform::ScriptRandom({0, 10922, 10923, 21845, 21846, 32767});
    std::vector<int> kinds;
    for (int i = 0; i < 6; ++i) kinds.push_back(core->NewKind());
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 1, 2, 2}));
    std::set<int> dealt;
    // The board dealt at start shows all three kinds of level 1.
    for (const auto& block : core->GetSlots()) dealt.insert(block->GetKind());
    EXPECT_EQ(dealt, (std::set<int>{0, 1, 2}));
}

}  // namespace
