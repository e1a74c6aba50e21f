// The jigsaw game played through the test host on level 3 (22 pieces): the
// scatter bands, snapping at the distance and its edge, the flight back from
// outside, queued snaps, the win after the last flight, Reset, and refused
// levels.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "anims/jigsaw/Levels.h"
#include "core/render/Sprite.h"
#include "minigames/jigsaw/JigsawMiniGameCore.h"
#include "platform/Random.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Puzzle = CJigsawMiniGameCore::Puzzle;

constexpr int32_t kLevel = 3;

class JigsawMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        Tables().Jigsaw.assign(8, CJigsawLevelInfo{80, 120, {}});
        Tables().Jigsaw[kLevel].Reward.Amount = 9;
        core = Host(THolder<CJigsawMiniGameCore>(new CJigsawMiniGameCore(kLevel)));
    }

    Puzzle PuzzleOf(int32_t id) const {
        for (const Puzzle& puzzle : core->GetPuzzles())
            if (puzzle->GetId() == id) return puzzle;
        return nullptr;
    }
    Vector2 SlotOf(int32_t id) const { return core->GetSlots().at(static_cast<std::size_t>(id))->Position; }

    // Lays the piece in the free middle of the board, then drags it from
    // there to `to` (root coordinates) and lets go.
    void Drag(const Puzzle& puzzle, Vector2 to) {
        puzzle->GetPiece()->SetPosition(0, 0);
        MoveMouse(ToWindow({0, 0}));
        Press(ToWindow({0, 0}));
        MoveMouse(ToWindow(to));
        Release();
    }

    THolder<CJigsawMiniGameCore> core;
};

TEST_F(JigsawMiniGameCoreTest, ScattersEveryPieceIntoTheBandsOnTopOfTheLevel) {
    ASSERT_EQ(core->GetSlots().size(), 22u);
    ASSERT_EQ(core->GetPuzzles().size(), 22u);
    EXPECT_EQ(core->GetReward().Amount, 9);
    EXPECT_EQ(core->GetSlots()[0]->Position, Vector2(93, -168));  // Shell1's place in the whole shell

    const Core::Rect area(-400, -300, 400, 300);
    core->SetPlayRect(area);
    core->Reset();
    ASSERT_EQ(core->GetPuzzles().size(), 22u);
    for (std::size_t k = 0; k < core->GetPuzzles().size(); ++k) {
        const Puzzle& puzzle = core->GetPuzzles()[k];
        const Vector2 at = puzzle->GetPiece()->GetPosition();
        EXPECT_EQ(at, puzzle->GetStartPosition());
        const bool topOrBottom = at.y <= area.minY + 80 || at.y >= area.maxY - 80;
        const bool side = at.x <= area.minX + 120 || at.x >= area.maxX - 120;
        EXPECT_TRUE(topOrBottom || side) << at.x << ", " << at.y;
        EXPECT_TRUE(area.minX <= at.x && at.x <= area.maxX && area.minY <= at.y && at.y <= area.maxY);
        // Listed bottom to top: piece i on layer 35 + 2i.
        EXPECT_EQ(puzzle->GetPiece()->GetLayer(), 35 + 2 * puzzle->GetId());
        if (k > 0) { EXPECT_LT(core->GetPuzzles()[k - 1]->GetId(), puzzle->GetId()); }
        // Both copies under the piece, the shadow black and faint.
        auto shadowPicture = Core::HolderDynamicCast<Core::CSprite>(puzzle->GetShadow()->GetChildren().at(0));
        EXPECT_EQ(shadowPicture->GetColor() & 0x00FFFFFFu, 0u);
        EXPECT_FLOAT_EQ(shadowPicture->GetAlpha(), 0.3f);
        EXPECT_EQ(puzzle->GetShadow()->GetPosition(), Vector2(-2, 2));
        EXPECT_FLOAT_EQ(puzzle->GetShape()->GetScale().x, 0.95f);
    }

    // A play rectangle without a whole pixel of room still scatters.
    core->SetPlayRect(Core::Rect(10, 20, 10.5f, 20.5f));
    core->Reset();
    for (const Puzzle& puzzle : core->GetPuzzles()) {
        EXPECT_GE(puzzle->GetPiece()->GetPosition().x, 10 - 120);
        EXPECT_EQ(puzzle->GetPiece()->GetPosition().y, 20);
    }
}

TEST_F(JigsawMiniGameCoreTest, EachPieceLiesWhereItsDrawsPutItsCentreEvenOnAnEdge) {
    // The play rectangle is 800 x 600, the bands 80 high and 120 wide. A
    // piece is placed by its centre, so one drawn onto an edge reaches past
    // it, and stays there.
    core->SetPlayRect(Core::Rect(-400, -300, 400, 300));
    const struct {
        std::vector<int> draws;  // y, then x; or y, the side, then x
        Vector2 centre;
    } cases[] = {
        {{0, 0}, {-400, -300}},        // the top band's first row, at the left edge: a corner
        {{599, 799}, {399, 299}},      // the bottom band's last row, near the right edge
        {{80, 5}, {-395, -220}},       // 80 below the top still counts as the top band
        {{300, 0, 0}, {-400, 0}},      // the middle height, left band, on the edge
        {{300, 1, 0}, {400, 0}},       // the middle height, right band, on the edge
        {{300, 2, 119}, {-281, 0}},    // the left band's far side
        {{300, 3, 119}, {281, 0}},     // the right band's far side
    };
    std::vector<int> draws;
    for (const auto& c : cases) draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    Platform::ScriptRandom(draws);
    core->Reset();
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
    for (std::size_t id = 0; id < std::size(cases); ++id) {
        const Puzzle puzzle = PuzzleOf(static_cast<int32_t>(id));
        EXPECT_EQ(puzzle->GetPiece()->GetPosition(), cases[id].centre) << "piece " << id;
        EXPECT_EQ(puzzle->GetStartPosition(), cases[id].centre) << "piece " << id;
    }
}

TEST_F(JigsawMiniGameCoreTest, SnapsWithinFifteenPixelsAndStaysBeyond) {
    const Puzzle first = PuzzleOf(0), second = PuzzleOf(1);
    Drag(second, SlotOf(1) + Vector2(15.1f, 0));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(PlayCount("placement"), 0);
    EXPECT_NEAR(second->GetPiece()->GetPosition().x, SlotOf(1).x + 15.1f, 1e-3);
    EXPECT_EQ(second->GetPiece()->GetLayer(), CJigsawMiniGameCore::kDroppedLayer);
    EXPECT_TRUE(second->GetPiece()->IsDragEnabled());
    EXPECT_TRUE(core->GetSlots()[1]->IsEmpty());
    // Released last, it is updated last.
    EXPECT_EQ(core->GetPuzzles().back(), second);

    Drag(first, SlotOf(0) + Vector2(0, -15));
    EXPECT_EQ(PlayCount("placement"), 1);
    EXPECT_FALSE(first->GetPiece()->IsDragEnabled());
    RunSeconds(0.1f);
    EXPECT_NE(first->GetPiece()->GetPosition(), SlotOf(0));
    EXPECT_TRUE(core->GetSlots()[0]->IsEmpty());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(first->GetPiece()->GetPosition(), SlotOf(0));
    EXPECT_EQ(core->GetSlots()[0]->GetPuzzle(), first);
    EXPECT_EQ(first->GetPiece()->GetLayer(), CJigsawSlot::PlacedLayer);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
}

TEST_F(JigsawMiniGameCoreTest, OnTheEdgeIsInsideAndBeyondItThePieceFliesBack) {
    const Puzzle puzzle = PuzzleOf(5);
    Drag(puzzle, {kPlayRect.maxX, kPlayRect.maxY});
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(puzzle->GetPiece()->GetPosition(), Vector2(kPlayRect.maxX, kPlayRect.maxY));

    // Beyond the edge it flies back, in 0.2 s, to where this drag began.
    Drag(puzzle, {kPlayRect.maxX + 1, 0});
    EXPECT_FALSE(puzzle->GetPiece()->IsDragEnabled());
    RunSeconds(0.15f);
    EXPECT_GT(puzzle->GetPiece()->GetPosition().x, 1);
    RunSeconds(0.1f);
    EXPECT_EQ(puzzle->GetPiece()->GetPosition(), Vector2(0, 0));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(puzzle->GetPiece()->IsDragEnabled());
    EXPECT_EQ(PlayCount("placement"), 0);
}

TEST_F(JigsawMiniGameCoreTest, SnapsFlyOneAfterAnotherAndTheLastFlightWins) {
    const Puzzle first = PuzzleOf(0), second = PuzzleOf(1);
    Drag(first, SlotOf(0) + Vector2(10, 0));
    const Vector2 released = SlotOf(1) + Vector2(-10, 0);
    Drag(second, released);
    // Four frames into the first flight: the second waits for it.
    EXPECT_NE(first->GetPiece()->GetPosition(), SlotOf(0));
    EXPECT_EQ(second->GetPiece()->GetPosition(), released);
    RunSeconds(0.1f);
    EXPECT_EQ(first->GetPiece()->GetPosition(), SlotOf(0));
    EXPECT_NE(second->GetPiece()->GetPosition(), released);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(second->GetPiece()->GetPosition(), SlotOf(1));

    // The rest straight onto their places: won only once the last has landed.
    for (const Puzzle& puzzle : std::vector<Puzzle>(core->GetPuzzles())) {
        if (puzzle == first || puzzle == second) continue;
        puzzle->GetPiece()->StartDrag({0, 0});
        puzzle->GetPiece()->SetPosition(SlotOf(puzzle->GetId()) + Vector2(3, 3));
        puzzle->GetPiece()->EndDrag();
    }
    RunSeconds(0.15f * 19);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_EQ(PlayCount("placement"), 22);
}

TEST_F(JigsawMiniGameCoreTest, APressWherePiecesOverlapTakesThePieceDrawnOnTop) {
    // Piece 1 lies above piece 0 (layer 37 over 35); then piece 0, dropped, above both.
    const Puzzle under = PuzzleOf(0), over = PuzzleOf(1);
    under->GetPiece()->SetPosition(0, 0);
    over->GetPiece()->SetPosition(0, 0);
    MoveMouse(ToWindow({0, 0}));
    Press(ToWindow({0, 0}));
    MoveMouse(ToWindow({30, 0}));
    Release();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(over->GetPiece()->GetPosition(), Vector2(30, 0));
    EXPECT_EQ(under->GetPiece()->GetPosition(), Vector2(0, 0));

    // Both dropped now: the later drop lies on top.
    over->GetPiece()->SetPosition(-300, -200);
    Drag(under, {0, 10});
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(core->GetPuzzles().back(), under);
    over->GetPiece()->SetPosition(0, 10);
    MoveMouse(ToWindow({0, 10}));
    Press(ToWindow({0, 10}));
    MoveMouse(ToWindow({0, 40}));
    Release();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(under->GetPiece()->GetPosition(), Vector2(0, 40));
    EXPECT_EQ(over->GetPiece()->GetPosition(), Vector2(0, 10));
}

TEST_F(JigsawMiniGameCoreTest, ResetLeavesOnlyTheNewLevel) {
    const THolder<CDragable> old = PuzzleOf(0)->GetPiece();
    Drag(PuzzleOf(0), SlotOf(0));
    core->Reset();
    ASSERT_EQ(core->GetRoot()->GetChildren().size(), 1u);
    EXPECT_EQ(core->GetRoot()->GetChildren()[0], core->GetLevelScene());
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CJigsawLevel3>(core->GetLevelScene()));
    EXPECT_FALSE(old->GetParent());
    EXPECT_FALSE(old->IsVisible());
    ASSERT_TRUE(RunUntilIdle());
    for (const auto& slot : core->GetSlots()) EXPECT_TRUE(slot->IsEmpty());
    EXPECT_EQ(core->GetPuzzles().size(), 22u);
    EXPECT_FALSE(core->IsInputLocked());
}

// A level scene whose one part is a bare picture.
class PictureLevel : public CLelevAnim {
public:
    PictureLevel() {
        THolder<Core::CSprite> picture = Core::CSprite::Create(nullptr, 2, 0xFFFFFFFF);
        AddChild(picture);
        parts.push_back(picture);
    }
    Anims::PartList& GetParts() override { return parts; }
    Anims::PartList parts;
};

class PictureJigsawCore : public CJigsawMiniGameCore {
public:
    PictureJigsawCore() : CJigsawMiniGameCore(0) {}
    void Start() override {
        if (SetLevelScene(THolder<CLelevAnim>(new PictureLevel), "Jigsaw")) CMiniGameCoreBase::Start();
    }
};

TEST_F(JigsawMiniGameCoreTest, LevelsWithoutScenesOrWithPartsThatCannotBeDraggedAreRefused) {
    Tables().Jigsaw.resize(9, CJigsawLevelInfo{80, 120, {}});
    THolder<CJigsawMiniGameCore> eighth(new CJigsawMiniGameCore(8));
    eighth->Start();
    EXPECT_TRUE(eighth->HasContentError());
    EXPECT_TRUE(eighth->IsInputLocked());
    EXPECT_TRUE(eighth->GetRoot()->GetChildren().empty());
    EXPECT_EQ(debug.Count("Content error in mini-game Jigsaw level 8"), 1);

    THolder<CJigsawMiniGameCore> pictures(new PictureJigsawCore);
    pictures->Start();
    EXPECT_TRUE(pictures->HasContentError());
    EXPECT_TRUE(pictures->GetRoot()->GetChildren().empty());
    EXPECT_TRUE(pictures->GetSlots().empty());
    EXPECT_EQ(debug.Count("part 0 of the level scene is no drag piece"), 1);
}

}  // namespace
