// The sample levels of memory, sudoku and the slider: every card in view,
// every sudoku a sudoku, every slider level one whose key can reach the
// mark that the box's one picture shows, small at first and growing.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "levels/ClassicPuzzleLevels.h"
#include "support/SliderSolver.h"

namespace {

// Cells equal to 1 hold cards; the modulo takes rows as eight cells wide, so no card may sit in
// column 0 or column 7, and the card count may stay level but never fall.
TEST(ClassicPuzzleLevelsTest, MemoryCardsKeepOffTheColumnsUnderTheFrameAndGrowInNumber) {
    std::size_t before = 0;
    for (const CMemoryLevelInfo& level : ContentMaker::MemoryLevels()) {
        std::size_t cards = 0;
        for (std::size_t cell = 0; cell < level.Layout.size(); ++cell) {
            if (level.Layout[cell] != 1) continue;
            ++cards;
            EXPECT_NE(cell % 8, 0u) << cell;
            EXPECT_NE(cell % 8, 7u) << cell;
        }
        // At eight cells a row, 24 cells is three rows.
        EXPECT_LE(level.Layout.size(), 24u) << "three rows fit above the help line";
        EXPECT_GE(cards, before);
        before = cards;
    }
}

TEST(ClassicPuzzleLevelsTest, SudokuGivensNeverRepeatAndMoreCellsAreFreeLevelByLevel) {
    int freeBefore = 0;
    for (const CSudokuLevelInfo& level : ContentMaker::SudokuLevels()) {
        ASSERT_EQ(level.GivenCells.size(), 81u);
        // Example: k = 40 gives row 4, column house 13 and box house 18 + 3 + 1 = 22, the middle
        // box.
        std::set<std::pair<int, int>> seen;  // (house, digit): rows 0-8, columns 9-17, boxes 18-26
        std::size_t given = 0;
        for (int k = 0; k < 81; ++k) {
            if (level.GivenCells[k] != 1) continue;
            // Digits are taken in cell order, one per given cell; at() throws if there are fewer
            // digits than given cells.
            const int digit = level.GivenDigits.at(given++);
            for (int house : {k / 9, 9 + k % 9, 18 + k / 27 * 3 + k % 9 / 3})
                EXPECT_TRUE(seen.insert({house, digit}).second) << "cell " << k;
        }
        const int freeCells = 81 - static_cast<int>(given);
        // The comparison is strict and starts from zero, so even the first level needs a free
        // cell.
        EXPECT_GT(freeCells, freeBefore);
        freeBefore = freeCells;
    }
}

TEST(ClassicPuzzleLevelsTest, EverySliderKeyReachesTheOneMarkInMoreMovesLevelByLevel) {
    const std::vector<CSliderPuzzleLevelInfo> levels = ContentMaker::SliderLevels();
    std::size_t before = 0;
    for (const CSliderPuzzleLevelInfo& level : levels) {
        std::vector<std::pair<int, int>> cells;
        for (const CSliderItemInfo& block : level.Pieces) cells.emplace_back(block.StartCell.First, block.StartCell.Second);
        const auto pushes = TestSupport::SolveSlider(level, cells);
        // An empty result means no solution, which fails the level here.
        ASSERT_TRUE(pushes);
        EXPECT_GT(pushes->size(), before);
        before = pushes->size();
        // Each level's first piece, the key, must share the first level's target cell.
        EXPECT_EQ(level.Pieces.front().TargetCell, levels.front().Pieces.front().TargetCell);
    }
}

}  // namespace
