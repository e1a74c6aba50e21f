// The sample tangram pieces tile their square: every sample level is won
// with each piece dropped on its place, by hand a few pixels off, and so is
// another arrangement that fills the square by sight, its pieces laid edge
// to edge by hand a pixel or two off.
#include <gtest/gtest.h>

#include <vector>

#include "levels/GearsSquidTangramLevels.h"
#include "minigames/tangram/TanagramMiniGameCore.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;

class TangramPiecesTest : public TestSupport::MiniGameHostTest {};

TEST_F(TangramPiecesTest, EverySampleLevelIsWonWithThePiecesOnTheirPlaces) {
    Tables().Tanagram = ContentMaker::TanagramLevels();
    // How far off by hand each piece is dropped.
    const Vector2 offsets[] = {{3, -2}, {-2, 3}, {0, 0}, {-3, -3}, {2, 2}, {3, 0}, {0, -3}};
    OpenScreen();
    for (int32_t level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        auto core = Host(THolder<CTanagramMiniGameCore>(new CTanagramMiniGameCore(level)));
        ASSERT_FALSE(core->HasContentError());
        const std::vector<CJigsawMiniGameCore::Puzzle> puzzles = core->GetPuzzles();
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const THolder<CDragable> piece = puzzles[i]->GetPiece();
            piece->SetPosition(core->GetSlots()[static_cast<size_t>(puzzles[i]->GetId())]->Position + offsets[i % 7]);
            core->OnPieceDragEnd(piece.Get());
        }
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);

        screen->core = nullptr;
    }
}

// The core tells a piece inside the box by its picture's bounds, the box
// reaching some 26 pixels past the square: each piece shows its picture's
// bounds, its opaque pixels reaching to within a few pixels of every side,
// so a piece a player lays inside the square by sight lies inside the box.
TEST_F(TangramPiecesTest, EveryPieceReachesTheFourSidesOfItsPicture) {
    Tables().Tanagram = ContentMaker::TanagramLevels();
    constexpr float Reach = 20;
    OpenScreen();
    for (int32_t level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        auto core = Host(THolder<CTanagramMiniGameCore>(new CTanagramMiniGameCore(level)));
        ASSERT_FALSE(core->HasContentError());
        for (const auto& puzzle : core->GetPuzzles()) {
            const THolder<CDragable> piece = puzzle->GetPiece();
            // A piece's first child is its picture.
            const auto& picture = piece->GetChildren().front();
            const Core::Rect box = picture->GetBounds();
            const auto column = [&](float x) {
                for (float y = box.minY + 0.5f; y < box.maxY; y += 1)
                    if (picture->HitTest({x, y})) return true;
                return false;
            };
            const auto row = [&](float y) {
                for (float x = box.minX + 0.5f; x < box.maxX; x += 1)
                    if (picture->HitTest({x, y})) return true;
                return false;
            };
            float left = box.minX + 0.5f, right = box.maxX - 0.5f, top = box.minY + 0.5f, bottom = box.maxY - 0.5f;
            while (left < box.maxX && !column(left)) left += 1;
            while (right > box.minX && !column(right)) right -= 1;
            while (top < box.maxY && !row(top)) top += 1;
            while (bottom > box.minY && !row(bottom)) bottom -= 1;
            SCOPED_TRACE(puzzle->GetId());
            EXPECT_LE(left - box.minX, Reach);
            EXPECT_LE(box.maxX - right, Reach);
            EXPECT_LE(top - box.minY, Reach);
            EXPECT_LE(box.maxY - bottom, Reach);
        }
        screen->core = nullptr;
    }
}

TEST_F(TangramPiecesTest, AnotherArrangementThatFillsTheSquareIsWonToo) {
    Tables().Tanagram = ContentMaker::TanagramLevels();
    // Pieces moved off their own places by whole eighths of the square,
    // by their part index; each piece is laid a pixel or two off by hand.
    struct Move {
        std::size_t part;
        Vector2 eighths;
    };
    const struct {
        int32_t level;
        std::vector<Move> moves;
        bool won;
    } cases[] = {
        // The first level's square and the two triangles that make the
        // other half of the top trade places.
        {0, {{3, {-4, 0}}, {1, {4, 0}}, {2, {4, 0}}}, true},
        // The sixth level's two small triangles along the top trade places.
        {5, {{5, {-4, 0}}, {6, {4, 0}}}, true},
        // The square laid over the triangles, which stay: no fill.
        {0, {{3, {-4, 0}}}, false},
    };
    const Vector2 byHand[] = {{1, -2}, {-2, 1}, {2, 2}, {-1, -1}, {2, -1}, {0, 2}, {-2, 0}};
    OpenScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto core = Host(THolder<CTanagramMiniGameCore>(new CTanagramMiniGameCore(c.level)));
        ASSERT_FALSE(core->HasContentError());
        const float eighth = core->GetBackground()->GetInnerPlace()->GetBounds().GetWidth() / 8;
        const std::vector<CJigsawMiniGameCore::Puzzle> puzzles = core->GetPuzzles();
        for (const auto& puzzle : puzzles) {
            const auto part = static_cast<std::size_t>(puzzle->GetId());
            Vector2 at = core->GetSlots()[part]->Position + byHand[part % 7];
            for (const Move& move : c.moves)
                if (move.part == part) at += move.eighths * eighth;
            const THolder<CDragable> piece = puzzle->GetPiece();
            piece->SetPosition(at);
            core->OnPieceDragEnd(piece.Get());
        }
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(core->GetState(), c.won ? CMiniGameCoreBase::Won : CMiniGameCoreBase::Playing);
        screen->core = nullptr;
    }
}

}  // namespace
