// The sample tangram pieces tile their square: every sample level is won
// with each piece dropped on its place, by hand a few pixels off.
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

}  // namespace
