// The tangram played through the test host on level 4 (seven pieces): the
// scatter bands, snapping flush with the square's edges, the flight back
// from outside without a check, the win a moment after the last drop, and
// refused levels.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "minigames/MiniGameKinds.h"
#include "minigames/tangram/TanagramMiniGameCore.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Puzzle = CJigsawMiniGameCore::Puzzle;

constexpr int32_t kLevel = 4;
constexpr int kTop = 80, kSide = 120;

class TanagramMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        Tables().Tanagram.assign(8, CJigsawLevelInfo{kTop, kSide, {}});
        Tables().Tanagram[kLevel].Reward.Amount = 6;
    }
    THolder<CTanagramMiniGameCore> Play(int32_t level = kLevel) {
        return Host(THolder<CTanagramMiniGameCore>(new CTanagramMiniGameCore(level)));
    }

    // A window point on the piece and on no other piece.
    Vector2 GrabPoint(const THolder<CTanagramMiniGameCore>& core, const Puzzle& puzzle) const {
        const Core::Rect box = puzzle->GetPiece()->GetBounds();
        for (float x = box.minX + 1; x < box.maxX; x += 2) {
            for (float y = box.minY + 1; y < box.maxY; y += 2) {
                if (!puzzle->GetPiece()->HitTest({x, y})) continue;
                bool alone = true;
                for (const Puzzle& other : core->GetPuzzles())
                    if (other != puzzle && other->GetPiece()->HitTest({x, y})) alone = false;
                if (alone) return {x, y};
            }
        }
        ADD_FAILURE() << "no free point on piece " << puzzle->GetId();
        return {};
    }
    // A window point of the piece's shape whose neighbours 3 pixels away are in the shape too.
    static Vector2 InnerPoint(const Puzzle& puzzle) {
        const Core::Rect box = puzzle->GetShape()->GetBounds();
        for (float x = box.minX + 3; x < box.maxX - 3; x += 1) {
            for (float y = box.minY + 3; y < box.maxY - 3; y += 1) {
                bool inside = true;
                for (float dx = -3; dx <= 3 && inside; dx += 3)
                    for (float dy = -3; dy <= 3 && inside; dy += 3) inside = puzzle->GetShape()->HitTest({x + dx, y + dy});
                if (inside) return {x, y};
            }
        }
        ADD_FAILURE() << "no inner point on piece " << puzzle->GetId();
        return {};
    }
    // Drags the piece so that it lies at `to` (root coordinates) and lets go.
    void DragTo(const THolder<CTanagramMiniGameCore>& core, const Puzzle& puzzle, Vector2 to) {
        const Vector2 grab = GrabPoint(core, puzzle);
        MoveMouse(grab);
        Press(grab);
        MoveMouse(grab + (to - puzzle->GetPiece()->GetPosition()));
        Release();
    }
    static Core::Rect SnapFrame(const THolder<CTanagramMiniGameCore>& core) {
        return core->GetBackground()->GetInnerPlace()->GetBounds();
    }
    // The piece of the level whose bounds are narrowest.
    static Puzzle Smallest(const THolder<CTanagramMiniGameCore>& core) {
        Puzzle smallest;
        for (const Puzzle& puzzle : core->GetPuzzles())
            if (!smallest || puzzle->GetPiece()->GetBounds().GetWidth() < smallest->GetPiece()->GetBounds().GetWidth())
                smallest = puzzle;
        return smallest;
    }
};

TEST_F(TanagramMiniGameCoreTest, ScattersEveryPieceIntoTheBandsOnItsOwnLayer) {
    auto core = Play();
    ASSERT_EQ(core->GetPuzzles().size(), 7u);
    EXPECT_EQ(core->GetSlots().size(), 7u);
    EXPECT_EQ(core->GetReward().Amount, 6);
    ASSERT_TRUE(FindMiniGameKind(*core));
    EXPECT_EQ(FindMiniGameKind(*core)->index, 20);
    const Core::Rect area = kPlayRect;
    for (const Puzzle& puzzle : core->GetPuzzles()) {
        const Vector2 at = puzzle->GetPiece()->GetPosition();
        const bool topOrBottom = at.y <= area.minY + kTop || at.y >= area.maxY - kTop;
        const bool side = at.x <= area.minX + kSide || at.x >= area.maxX - kSide;
        EXPECT_TRUE(topOrBottom || side) << at.x << ", " << at.y;
        EXPECT_EQ(puzzle->GetPiece()->GetLayer(), 30 + 35 + 2 * puzzle->GetId());
    }
    // The box: the outer anchor's square around the middle, in root coordinates.
    const Core::Rect box = core->GetFigureRect();
    EXPECT_NEAR(box.GetWidth(), 64 * 8.15f, 0.01f);
    EXPECT_NEAR((box.minX + box.maxX) / 2, -1, 0.01f);
    EXPECT_NEAR((box.minY + box.maxY) / 2, -5, 0.01f);
    EXPECT_FALSE(core->IsInputLocked());
}

TEST_F(TanagramMiniGameCoreTest, EachPieceLiesWhereItsDrawsPutItsCentreEvenOnAnEdge) {
    // The host's play rectangle is 940 x 612. A piece is placed by its
    // centre, so one drawn onto an edge reaches past it, and stays there.
    const struct {
        std::vector<int> draws;  // y, then x; or y, the side, then x
        Vector2 centre;
    } cases[] = {
        {{0, 0}, {-466, -344}},       // the top band's first row, at the left edge: a corner
        {{611, 939}, {473, 267}},     // the bottom band's last row, near the right edge
        {{80, 939}, {473, -264}},     // 80 below the top still counts as the top band
        {{300, 0, 0}, {-466, -44}},   // the middle height, left band, on the edge
        {{300, 1, 0}, {474, -44}},    // the middle height, right band, on the edge
        {{400, 2, 119}, {-347, 56}},  // the left band's far side
        {{400, 3, 119}, {355, 56}},   // the right band's far side
    };
    std::vector<int> draws;
    for (const auto& c : cases) draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    Platform::ScriptRandom(draws);
    auto core = Play();
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
    ASSERT_EQ(core->GetPuzzles().size(), std::size(cases));
    for (const Puzzle& puzzle : core->GetPuzzles()) {
        const auto& expected = cases[static_cast<std::size_t>(puzzle->GetId())];
        EXPECT_EQ(puzzle->GetPiece()->GetPosition(), expected.centre) << "piece " << puzzle->GetId();
    }
}

TEST_F(TanagramMiniGameCoreTest, APieceInsideTheBoxSnapsFlushFromUpToTwentyPixelsOff) {
    const struct {
        float offset;  // the piece's left edge right of the square's left edge
        bool snaps;
    } cases[] = {{20, true}, {21, false}, {-20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        auto core = Play();
        const Puzzle piece = Smallest(core);
        const Core::Rect frame = SnapFrame(core), bounds = piece->GetPiece()->GetBounds();
        const Vector2 at = piece->GetPiece()->GetPosition();
        // Left edge `offset` from the frame's; vertically in the middle of the square.
        const Vector2 to(at.x + (frame.minX + c.offset - bounds.minX),
                         at.y + ((frame.minY + frame.maxY) / 2 - (bounds.minY + bounds.maxY) / 2));
        // Dropped there: the drop's rules alone (the drags are played below).
        piece->GetPiece()->SetPosition(to);
        core->OnPieceDragEnd(piece->GetPiece().Get());
        EXPECT_TRUE(core->IsPieceInside(piece));
        RunSeconds(0.1f);
        if (c.snaps) { EXPECT_NE(piece->GetPiece()->GetPosition(), to); }
        RunSeconds(0.1f);
        const float left = piece->GetPiece()->GetBounds().minX;
        EXPECT_NEAR(left, c.snaps ? frame.minX : frame.minX + c.offset, 1e-3);
        EXPECT_EQ(piece->GetPiece()->GetPosition().y, to.y);
        EXPECT_EQ(core->GetPuzzles().back(), piece);
        screen->core = nullptr;
    }
}

TEST_F(TanagramMiniGameCoreTest, AnOutsideDropFliesBackUncheckedAndTheLastDropInsideWins) {
    auto core = Play();
    // Every piece shrunk into a cell of a 3 x 3 grid in the box, apart from
    // the others, but no drop has been checked yet.
    const std::vector<Puzzle> puzzles = core->GetPuzzles();
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        puzzles[i]->GetPiece()->SetScale(0.25f, 0.25f);
        puzzles[i]->GetPiece()->SetPosition(-150 + 150 * static_cast<float>(i % 3), -150 + 150 * static_cast<float>(i / 3));
    }
    const Puzzle piece = puzzles.front();
    const Vector2 home = piece->GetPiece()->GetPosition();
    ASSERT_TRUE(core->IsPieceInside(piece));

    DragTo(core, piece, {kPlayRect.maxX + 1, home.y});
    RunSeconds(0.1f);
    EXPECT_NE(piece->GetPiece()->GetPosition(), home);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(piece->GetPiece()->GetPosition(), home);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);

    // Its neighbour onto it, a patch of each shape on the other: checked,
    // not won. (The larger piece moves: the smaller could lie wholly on it
    // and leave no point to take it up by.)
    const Puzzle neighbour = puzzles[1];
    const Vector2 neighbourHome = neighbour->GetPiece()->GetPosition();
    DragTo(core, neighbour, neighbourHome + (InnerPoint(piece) - InnerPoint(neighbour)));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    DragTo(core, neighbour, neighbourHome);
    RunSeconds(0.1f);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    RunSeconds(0.1f);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_TRUE(core->IsInputLocked());
}

TEST_F(TanagramMiniGameCoreTest, LevelsPastTheScenesAndPlayRectanglesUnderAPixelAreRefused) {
    Tables().Tanagram.assign(9, CJigsawLevelInfo{kTop, kSide, {}});
    auto past = Play(8);
    EXPECT_TRUE(past->HasContentError());
    EXPECT_TRUE(past->GetPuzzles().empty());
    EXPECT_EQ(debug.Count("scenes for levels 0 to 7"), 1);
    screen->core = nullptr;

    auto core = THolder<CTanagramMiniGameCore>(new CTanagramMiniGameCore(kLevel));
    core->SetPlayRect(Core::Rect(10, 20, 10.5f, 40));
    core->Start();
    EXPECT_TRUE(core->HasContentError());
    EXPECT_TRUE(core->IsInputLocked());
    EXPECT_TRUE(core->GetPuzzles().empty());
    EXPECT_EQ(debug.Count("the play rectangle is under a pixel"), 1);
}

}  // namespace
