#include "levels/BoardPuzzleLevels.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ContentMaker {

namespace {

CRewardInfo Gems(int count) {
    CRewardInfo reward;
    reward.Amount = count;
    reward.Kind = CRewardInfo::KindGems;
    return reward;
}

// Sides of a cell a pipe opens to.
enum Side { Left = 1, Top = 2, Right = 4, Bottom = 8 };

// The kind ("pipe0" elbow, "pipe1" straight) and the turn that draw a pipe
// opening to the two sides.
CPipeSlotInfo PipeFor(int sides, int column, int row) {
    CPipeSlotInfo slot;
    slot.UnusedPair = {true, column, row};
    const struct {
        int sides;
        const char* name;
        int turn;
    } shapes[] = {{Left | Right, "pipe1", 1}, {Top | Bottom, "pipe1", 2}, {Left | Top, "pipe0", 1},
                  {Top | Right, "pipe0", 2},  {Right | Bottom, "pipe0", 3}, {Bottom | Left, "pipe0", 4}};
    for (const auto& shape : shapes) {
        if (shape.sides != sides) continue;
        slot.PieceName = shape.name;
        slot.Orientation = shape.turn;
    }
    return slot;
}

// A board filled by one winding pipe: in from the left of the top row, along
// each row and down at its end, out beside the last row. Every cell is a slot
// that a turned straight or elbow solves.
CPipeLevelInfo WindingPipes(int columns, int rows) {
    CPipeLevelInfo level;
    level.BoardSize = {true, columns, rows};
    level.Start = {{true, -1, 0}, 0};
    const bool endsRight = rows % 2 == 1;
    level.End = {{true, endsRight ? columns : -1, rows - 1}, 0};
    for (int row = 0; row < rows; ++row) {
        const bool rightwards = row % 2 == 0;
        for (int column = 0; column < columns; ++column) {
            const bool first = rightwards ? column == 0 : column == columns - 1;
            const bool last = rightwards ? column == columns - 1 : column == 0;
            const int back = rightwards ? Left : Right;
            const int ahead = rightwards ? Right : Left;
            int sides = 0;
            sides |= first && row > 0 ? Top : back;
            sides |= last && row < rows - 1 ? Bottom : ahead;
            level.Cells.push_back(1);
            level.Slots.push_back(PipeFor(sides, column, row));
        }
    }
    return level;
}

// A party board solved, row by row: '.' no slot, 'w' white, 'b' black, 'l'
// black left and bottom, 'r' black top and right, '*' wild. Its chips are
// the solution's; touching edges must agree, which is checked here.
CPartyPuzzleLevelInfo PartyBoard(const std::vector<std::string>& rows) {
    const std::string kinds = "wblr*";
    const std::string codes[] = {"0000", "1111", "1001", "0110"};
    CPartyPuzzleLevelInfo level;
    const int width = static_cast<int>(rows.front().size()), height = static_cast<int>(rows.size());
    level.BoardSize = {true, width, height};
    const auto kindAt = [&](int c, int r) -> int {
        if (c < 0 || r < 0 || c >= width || r >= height || rows[r][c] == '.') return -1;
        return static_cast<int>(kinds.find(rows[r][c]));
    };
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const int kind = kindAt(c, r);
            level.Cells.push_back(kind < 0 ? 0 : 1);
            if (kind < 0) continue;
            level.Chips.push_back({kind});
            // The right and lower neighbours: this edge against theirs.
            for (const auto [dc, dr, own, theirs] : {std::array{1, 0, 2, 0}, std::array{0, 1, 3, 1}}) {
                const int other = kindAt(c + dc, r + dr);
                if (other < 0 || kind == 4 || other == 4) continue;
                if (codes[kind][own] != codes[other][theirs])
                    throw std::logic_error("party sample board clashes at " + std::to_string(c) + "," + std::to_string(r));
            }
        }
    }
    // Heaps left and right of the board.
    level.StartAreas = {{500, 110, -430, -300}, {500, 110, 320, -300}};
    level.Reward = Gems(5);
    return level;
}

}  // namespace

// Level L deals L + 4 loose pieces, so every board has more slots than that.
std::vector<CPipeLevelInfo> PipeLevels() {
    const int sizes[8][2] = {{4, 2}, {5, 2}, {4, 3}, {5, 3}, {5, 3}, {6, 3}, {5, 4}, {6, 4}};
    std::vector<CPipeLevelInfo> levels;
    for (const auto& size : sizes) {
        levels.push_back(WindingPipes(size[0], size[1]));
        levels.back().Reward = Gems(5);
    }
    return levels;
}

std::vector<CPartyPuzzleLevelInfo> PartyLevels() {
    return {PartyBoard({"www", "w*w"}),
            PartyBoard({"w*b", "w*b"}),
            PartyBoard({"wrlw", "w..w"}),
            PartyBoard({"ww*w", "w*b*", "ww*w"}),
            PartyBoard({"wrlw", "ww*w", "wwww"}),
            PartyBoard({"bbbbb", "*****", "wwwww"}),
            PartyBoard({"wrlww", "ww*ww", "w*b*w"}),
            PartyBoard({"bb**w", "bb*rl", "*****"})};
}

std::vector<CCornerBlocksLevelInfo> CornerBlocksLevels() {
    const int boards[8][2] = {{5, 2}, {6, 2}, {6, 3}, {7, 3}, {7, 3}, {8, 3}, {7, 4}, {8, 4}};
    std::vector<CCornerBlocksLevelInfo> levels;
    for (const auto& board : boards) levels.push_back({{true, board[0], board[0]}, board[1], Gems(5)});
    return levels;
}

}  // namespace ContentMaker
