/*
 * Turns pictures drawn as text into invisible-painting levels, each worth five gems. The cells are
 * stored row after row, with '#' as 1 and anything else as 0.
 */
#include "levels/PaintingLevels.h"

#include <string>

namespace ContentMaker {

namespace {

// One string per row, '#' painted.
CInvisiblePaintingLevelInfo Painting(const std::vector<std::string>& rows) {
    CInvisiblePaintingLevelInfo level;
    level.Picture.Rows = static_cast<int32_t>(rows.size());
    // The column count comes from the first row, so every row must have that length, and there
    // must be at least one row. A row of another length would shift every cell after it in the
    // flat Cells list.
    level.Picture.Columns = static_cast<int32_t>(rows.front().size());
    for (const std::string& row : rows)
        for (char cell : row) level.Picture.Cells.push_back(cell == '#' ? 1 : 0);
    level.Reward.Amount = 5;
    level.Reward.Kind = CRewardInfo::KindGems;
    return level;
}

}  // namespace

// The levels are listed in play order, and the comment beside each one names its picture.
std::vector<CInvisiblePaintingLevelInfo> PaintingLevels() {
    return {
        Painting({"..#..", ".###.", "#####", ".###.", "..#.."}),                      // diamond
        Painting({".#.#.", "#####", "#####", ".###.", "..#.."}),                      // heart
        Painting({"..#...", ".####.", "######", ".#..#.", ".#..#.", ".####."}),       // house
        Painting({"...#...", "...##..", "...###.", "...####", "...#...", "#######", ".#####."}),  // boat
        Painting({"........", "..####..", ".######.", "##.####.", "########", ".######.", "..####..", "........"}),  // fish
        Painting({"....#....", "...###...", "..#####..", ".#######.", "#########", "...###...", "...###...",
                  "...###...", "...###..."}),                                         // tree
        Painting({"##########", "#........#", "#.######.#", "#.#....#.#", "#.#.##.#.#", "#.#.##.#.#", "#.#....#.#",
                  "#.######.#", "#........#", "##########"}),                          // frames
        Painting({"#........#", "##......##", "###....###", "##########", "#.##..##.#", "##########", "####..####",
                  "##.####.##", ".########.", "..######.."}),  // cat
    };
}

}  // namespace ContentMaker
