#include "levels/BoardPuzzleLevels.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "levels/GemReward.h"

namespace ContentMaker {

namespace {

struct Cell {
    int column, row;
};

// The sides of `cell` towards the cells before and after it on the pipe.
int SidesBetween(Cell cell, Cell before, Cell after) {
    int sides = 0;
    for (const Cell other : {before, after}) {
        const int dc = other.column - cell.column, dr = other.row - cell.row;
        if (std::abs(dc) + std::abs(dr) != 1)
            throw std::logic_error("pipes sample: cells " + std::to_string(cell.column) + "," + std::to_string(cell.row) +
                                   " and " + std::to_string(other.column) + "," + std::to_string(other.row) +
                                   " do not touch");
        sides |= dc < 0 ? PipeLeft : dc > 0 ? PipeRight : dr < 0 ? PipeTop : PipeBottom;
    }
    return sides;
}

// The kind and the turn that open a pipe to those sides.
CPipeSlotInfo PipeFor(int sides, Cell cell) {
    CPipeSlotInfo slot;
    slot.UnusedPair = {true, cell.column, cell.row};
    for (const PipeKind& kind : PipeKinds())
        for (int turn = 1; turn <= 4 && slot.PieceName.empty(); ++turn)
            if (TurnedPipeSides(kind.sides, turn - 1) == sides) {
                slot.PieceName = kind.name;
                slot.Orientation = turn;
            }
    return slot;
}

// A terminal beside the board, its picture turned to open towards the
// pipe's first (or last) cell.
CPipeMarkerInfo Terminal(Cell terminal, Cell next) {
    if (terminal.column >= 0 && terminal.column < PipeBoardColumns && terminal.row >= 0 && terminal.row < PipeBoardRows)
        throw std::logic_error("pipes sample: a terminal lies on the board");
    return {{true, terminal.column, terminal.row},
            std::atan2(static_cast<float>(next.row - terminal.row), static_cast<float>(next.column - terminal.column))};
}

// The board with one pipe from `start` through the cells of `pipe` to `end`;
// every other cell is locked.
CPipeLevelInfo PipeThrough(Cell start, const std::vector<Cell>& pipe, Cell end) {
    CPipeLevelInfo level;
    level.BoardSize = {true, PipeBoardColumns, PipeBoardRows};
    level.Start = Terminal(start, pipe.front());
    level.End = Terminal(end, pipe.back());
    std::vector<int> sides(PipeBoardColumns * PipeBoardRows, 0);
    for (std::size_t i = 0; i < pipe.size(); ++i) {
        const Cell cell = pipe[i];
        if (cell.column < 0 || cell.column >= PipeBoardColumns || cell.row < 0 || cell.row >= PipeBoardRows)
            throw std::logic_error("pipes sample: the pipe leaves the board");
        int& at = sides[static_cast<std::size_t>(cell.row * PipeBoardColumns + cell.column)];
        if (at != 0) throw std::logic_error("pipes sample: the pipe runs through a cell twice");
        at = SidesBetween(cell, i == 0 ? start : pipe[i - 1], i + 1 == pipe.size() ? end : pipe[i + 1]);
    }
    for (int row = 0; row < PipeBoardRows; ++row)
        for (int column = 0; column < PipeBoardColumns; ++column) {
            const int at = sides[static_cast<std::size_t>(row * PipeBoardColumns + column)];
            level.Cells.push_back(at != 0 ? 1 : 0);
            if (at != 0) level.Slots.push_back(PipeFor(at, {column, row}));
        }
    level.Reward = GemReward(5);
    return level;
}

// A party board solved, row by row: '.' no slot, 'w' white, 'b' black, 'l'
// black left and bottom, 'r' black top and right, '*' wild. Its chips are
// the solution's; touching edges must agree, which is checked here.
CPartyPuzzleLevelInfo PartyBoard(const std::vector<std::string>& rows) {
    const std::string kinds = "wblr*";
    const std::vector<std::string>& codes = PartyChipCodes();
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
                if (other < 0 || kind == PartyWildKind || other == PartyWildKind) continue;
                if (codes[static_cast<std::size_t>(kind)][own] != codes[static_cast<std::size_t>(other)][theirs])
                    throw std::logic_error("party sample board clashes at " + std::to_string(c) + "," + std::to_string(r));
            }
        }
    }
    // Heaps left and right of the board, where every chip (96 pixels, its
    // centre drawn anywhere in a heap) lies wholly inside the play area.
    level.StartAreas = {{500, 110, -418, -296}, {500, 110, 308, -296}};
    level.Reward = GemReward(5);
    return level;
}

}  // namespace

const std::vector<PipeKind>& PipeKinds() {
    static const std::vector<PipeKind> kinds = {{"pipe0", "pipe_2", PipeLeft | PipeTop},
                                                {"pipe1", "pipe_1", PipeLeft | PipeRight},
                                                {"pipe2", "pipe_3", PipeLeft | PipeTop | PipeRight},
                                                {"pipe3", "pipe_4", PipeLeft | PipeTop | PipeRight | PipeBottom}};
    return kinds;
}

int TurnedPipeSides(int sides, int quarterTurns) {
    for (int i = 0; i < ((quarterTurns % 4) + 4) % 4; ++i) {
        // Each side moves one on clockwise: left, top, right, bottom, left.
        sides = ((sides << 1) | (sides >> 3)) & 15;
    }
    return sides;
}

const std::vector<std::string>& PartyChipCodes() {
    static const std::vector<std::string> codes = {"0000", "1111", "1001", "0110", "00000"};
    return codes;
}

// Level L deals L + 4 loose pieces, so every pipe is longer than that; the
// pipes wind more from level to level.
std::vector<CPipeLevelInfo> PipeLevels() {
    std::vector<Cell> serpentine;
    for (int row = 0; row < PipeBoardRows; ++row)
        for (int i = 0; i < PipeBoardColumns; ++i) serpentine.push_back({row % 2 == 0 ? i : PipeBoardColumns - 1 - i, row});
    return {
        PipeThrough({-1, 0}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {4, 1}}, {5, 1}),
        PipeThrough({-1, 1}, {{0, 1}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}}, {5, 1}),
        PipeThrough({-1, 0}, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}}, {5, 2}),
        PipeThrough({-1, 3}, {{0, 3}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 3}}, {5, 3}),
        PipeThrough({-1, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}, {3, 2}, {4, 2}},
                    {5, 2}),
        PipeThrough({-1, 1},
                    {{0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}},
                    {5, 2}),
        PipeThrough({-1, 0}, std::vector<Cell>(serpentine.begin(), serpentine.begin() + 15), {5, 2}),
        PipeThrough({-1, 0}, serpentine, {-1, 3}),
    };
}

std::vector<CPartyPuzzleLevelInfo> PartyLevels() {
    // The first board already deals every kind of edge, so the rule shows.
    return {PartyBoard({"wrl", "w*b"}),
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
    for (const auto& board : boards) levels.push_back({{true, board[0], board[0]}, board[1], GemReward(5)});
    return levels;
}

}  // namespace ContentMaker
