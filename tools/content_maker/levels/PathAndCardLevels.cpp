#include "levels/PathAndCardLevels.h"

#include <utility>

#include "levels/GemReward.h"

namespace ContentMaker {

namespace {

struct Figure {
    std::vector<std::pair<int, int>> points;  // window pixels
    std::vector<std::pair<int, int>> lines;   // each connection listed once
};

CBusPuzzleLevelInfo BusLevel(const Figure& figure) {
    CBusPuzzleLevelInfo level;
    for (auto [x, y] : figure.points) {
        CPuzzlePointInfo point;
        point.Position = {false, x, y};
        level.Points.push_back(point);
    }
    for (auto [from, to] : figure.lines) level.Points[static_cast<std::size_t>(from)].Links.push_back(to);
    level.Reward = GemReward(5);
    return level;
}

}  // namespace

// Each figure has no or two stops with an odd number of lines, so one
// stroke covers it.
std::vector<CBusPuzzleLevelInfo> BusLevels() {
    const Figure figures[] = {
        // A triangle.
        {{{512, 180}, {712, 480}, {312, 480}}, {{0, 1}, {1, 2}, {2, 0}}},
        // A square with one diagonal.
        {{{362, 180}, {662, 180}, {662, 480}, {362, 480}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}},
        // A house: a square with both diagonals and a roof.
        {{{362, 280}, {662, 280}, {662, 560}, {362, 560}, {512, 120}},
         {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}, {0, 4}, {4, 1}}},
        // Two triangles meeting at a stop.
        {{{262, 180}, {262, 500}, {512, 340}, {762, 180}, {762, 500}},
         {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 2}}},
        // Five stops, every pair joined.
        {{{512, 120}, {742, 290}, {652, 560}, {372, 560}, {282, 290}},
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}},
        // Two squares side by side.
        {{{262, 200}, {512, 200}, {762, 200}, {262, 500}, {512, 500}, {762, 500}},
         {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {0, 3}, {1, 4}, {2, 5}}},
        // Two squares, each with a diagonal.
        {{{262, 200}, {512, 200}, {762, 200}, {262, 500}, {512, 500}, {762, 500}},
         {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {0, 3}, {1, 4}, {2, 5}, {0, 4}, {1, 5}}},
        // Two squares, the first with both diagonals.
        {{{262, 200}, {512, 200}, {762, 200}, {262, 500}, {512, 500}, {762, 500}},
         {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {0, 3}, {1, 4}, {2, 5}, {0, 4}, {1, 3}}},
    };
    std::vector<CBusPuzzleLevelInfo> levels;
    for (const Figure& figure : figures) levels.push_back(BusLevel(figure));
    return levels;
}

std::vector<CCarpetSamplesLevelInfo> CarpetSamplesLevels() {
    const struct {
        int columns, rows, pairs, singles;
    } boards[] = {{4, 3, 3, 2}, {4, 4, 5, 3}, {5, 4, 6, 3}, {5, 4, 7, 3},
                  {6, 4, 8, 4}, {6, 5, 11, 4}, {7, 5, 13, 5}, {8, 5, 15, 5}};
    std::vector<CCarpetSamplesLevelInfo> levels;
    for (const auto& board : boards) {
        CCarpetSamplesLevelInfo level;
        level.BoardSize = {true, board.columns, board.rows};
        level.Pairs = board.pairs;
        level.SingleSamples = board.singles;
        level.Reward = GemReward(5);
        levels.push_back(level);
    }
    return levels;
}

std::vector<CCardsPuzzleLevelInfo> CardsLevels() {
    std::vector<CCardsPuzzleLevelInfo> levels;
    for (int level = 0; level < 8; ++level) {
        CCardsPuzzleLevelInfo info;
        info.TargetScore = 20 + 5 * level;
        info.TargetReward = GemReward(10);
        info.BelowTargetReward = GemReward(5);
        levels.push_back(info);
    }
    return levels;
}

}  // namespace ContentMaker
