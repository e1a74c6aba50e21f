// Every sample painting is fair: the numbers beside its lines lead, line by
// line, to its one picture, so it is solved by sight and never by guessing.
#include <gtest/gtest.h>

#include "levels/PaintingLevels.h"
#include "support/NonogramSolver.h"

namespace {

TEST(PaintingLevelsTest, EveryPictureFollowsFromItsNumbersLineByLine) {
    int level = 0;
    for (const CInvisiblePaintingLevelInfo& painting : ContentMaker::PaintingLevels()) {
        SCOPED_TRACE(level++);
        const CInvisiblePaintGridInfo& picture = painting.Picture;
        const auto columns = static_cast<std::size_t>(picture.Columns), rows = static_cast<std::size_t>(picture.Rows);
        TestSupport::NonogramGrid grid(columns, std::vector<int32_t>(rows));
        for (std::size_t r = 0; r < rows; ++r)
            for (std::size_t c = 0; c < columns; ++c) grid[c][r] = picture.Cells[r * columns + c];
        std::vector<TestSupport::Runs> columnRuns, rowRuns;
        for (const auto& column : grid) columnRuns.push_back(TestSupport::RunsOf(column));
        for (std::size_t r = 0; r < rows; ++r) {
            std::vector<int32_t> row;
            for (const auto& column : grid) row.push_back(column[r]);
            rowRuns.push_back(TestSupport::RunsOf(row));
        }
        EXPECT_EQ(TestSupport::SolveByLines(columnRuns, rowRuns), grid);
    }
}

}  // namespace
