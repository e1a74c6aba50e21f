#include "levels/ClassicPuzzleLevels.h"

#include <string>

#include "levels/GemReward.h"

namespace ContentMaker {

// Memory: rows of eight cells, '#' a card. The first and the last column
// lie partly under the screen's frame, so no card goes there; three rows
// fit above the help line.
std::vector<CMemoryLevelInfo> MemoryLevels() {
    const std::vector<std::vector<std::string>> layouts = {
        {"..####.."},
        {".######."},
        {"..####..", "..####.."},
        {".######.", ".######."},
        {"..####..", "..####..", "..####.."},
        {".######.", ".######.", "...##..."},
        {".######.", "..####..", ".######."},
        {".######.", ".######.", "..####.."},
    };
    std::vector<CMemoryLevelInfo> levels;
    for (const auto& rows : layouts) {
        CMemoryLevelInfo level;
        for (const std::string& row : rows)
            for (char cell : row) level.Layout.push_back(cell == '#' ? 1 : 0);
        level.Reward = GemReward(5);
        levels.push_back(level);
    }
    return levels;
}

// Sudoku: a solved grid of the classic shifted pattern with its digits
// relabelled per level; 12 free cells at the first level and 5 more at
// each further one, spread over the board. The first four cells of the top
// row stay given: the digit picker opens over the cell clicked, and over
// them it would hide the newspaper's "Daily Sudoku" title above the grid.
std::vector<CSudokuLevelInfo> SudokuLevels() {
    const int relabel[8] = {1, 2, 4, 5, 7, 8, 1, 5};  // each coprime to 9
    constexpr int UnderTitle = 4;
    std::vector<CSudokuLevelInfo> levels;
    for (int level = 0; level < 8; ++level) {
        CSudokuLevelInfo info;
        const int freeCells = 12 + 5 * level;
        // 37 is prime to 81: the cells in this order are each cell once;
        // the first freeCells of them, past those under the title, are free.
        const auto order = [level](int k) { return (k * 37 + level * 11) % 81; };
        int skipped = 0;
        for (int k = 0; k < UnderTitle; ++k)
            if (order(k) < freeCells) ++skipped;
        for (int k = 0; k < 81; ++k) {
            const int row = k / 9, column = k % 9;
            const int pattern = (row * 3 + row / 3 + column) % 9;
            const int digit = (pattern * relabel[level] + level) % 9 + 1;
            const bool given = k < UnderTitle || order(k) >= freeCells + skipped;
            info.GivenCells.push_back(given ? 1 : 0);
            if (given) info.GivenDigits.push_back(digit);
        }
        info.Reward = GemReward(5);
        levels.push_back(info);
    }
    return levels;
}

// Jigsaw: the pieces are scattered in bands 80 high and 120 wide.
std::vector<CJigsawLevelInfo> JigsawLevels() {
    std::vector<CJigsawLevelInfo> levels(8, CJigsawLevelInfo{80, 120, {}});
    for (CJigsawLevelInfo& level : levels) level.Reward = GemReward(5);
    return levels;
}

// Spot the difference: the pictures are the level scenes'; only the reward is read.
std::vector<CDifferenceLevelInfo> DifferenceLevels() {
    std::vector<CDifferenceLevelInfo> levels(8);
    for (CDifferenceLevelInfo& level : levels) level.Reward = GemReward(5);
    return levels;
}

namespace {

// The four block kinds of the slider: the scene and the block's size in cells.
struct SliderBlock {
    const char* scene;
    int width, height;
    bool key = false;  // the one block with a mark
};
constexpr SliderBlock Key{"sliderpuzzle4", 2, 2, true};
constexpr SliderBlock Small{"sliderpuzzle1", 1, 1};
constexpr SliderBlock Standing{"sliderpuzzle2", 1, 2};
constexpr SliderBlock Lying{"sliderpuzzle3", 2, 1};

// The key's mark: the two right columns of the second and third rows, where
// the exit of the box lies (the box's picture marks both).
constexpr int KeyTargetColumn = 2, KeyTargetRow = 1;

CSliderItemInfo Block(const SliderBlock& kind, int column, int row) {
    CSliderItemInfo item;
    item.SceneName = kind.scene;
    item.Shape.assign(static_cast<std::size_t>(kind.width * kind.height), 1);
    item.StartCell = {true, column, row};
    item.TargetCell = {kind.key, kind.key ? KeyTargetColumn : -1, kind.key ? KeyTargetRow : -1};
    item.Size = {true, kind.width, kind.height};
    return item;
}

}  // namespace

// Slider: a 4 x 4 grid of 90-pixel cells; the key reaches its mark in 3
// moves at the first level and in two more at each further one.
std::vector<CSliderPuzzleLevelInfo> SliderLevels() {
    const std::vector<std::vector<CSliderItemInfo>> layouts = {
        {Block(Key, 0, 1), Block(Small, 2, 2), Block(Lying, 0, 3)},
        {Block(Key, 1, 1), Block(Small, 0, 3), Block(Standing, 3, 2)},
        {Block(Key, 0, 2), Block(Standing, 3, 0), Block(Small, 2, 1)},
        {Block(Key, 0, 0), Block(Standing, 3, 0), Block(Lying, 0, 3)},
        {Block(Key, 0, 1), Block(Standing, 3, 0), Block(Standing, 3, 2)},
        {Block(Key, 0, 1), Block(Small, 1, 0), Block(Standing, 3, 2), Block(Standing, 2, 1)},
        {Block(Key, 0, 1), Block(Lying, 1, 0), Block(Lying, 2, 1), Block(Standing, 3, 2)},
        {Block(Key, 0, 0), Block(Lying, 0, 2), Block(Standing, 3, 0), Block(Small, 3, 2), Block(Standing, 2, 1)},
    };
    std::vector<CSliderPuzzleLevelInfo> levels;
    for (const auto& blocks : layouts) {
        CSliderPuzzleLevelInfo level;
        level.BoardOrigin = {true, 0, 0};
        level.BoardSize = {true, 4, 4};
        level.CellSize = {true, 90, 90};
        level.Pieces = blocks;
        level.Reward = GemReward(5);
        levels.push_back(level);
    }
    return levels;
}

// Piano: the keyboard follows the level number; only the reward is read.
std::vector<CPianoMemoryLevelInfo> PianoLevels() {
    std::vector<CPianoMemoryLevelInfo> levels(8);
    for (CPianoMemoryLevelInfo& level : levels) level.Reward = GemReward(5);
    return levels;
}

}  // namespace ContentMaker
