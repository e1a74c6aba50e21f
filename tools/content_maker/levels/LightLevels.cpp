#include "levels/LightLevels.h"

namespace ContentMaker {

namespace {

struct Point {
    int x, y;  // from the screen centre
};

// A way: the start, its direction, the corner mirrors with the quarter
// turns that lead on, the gem, and the mirror off the way.
struct Way {
    Point start, direction;
    std::vector<std::pair<Point, int>> corners;
    Point gem;
    Point aside;
};

const std::vector<Way>& Ways() {
    static const std::vector<Way> ways = {
        {{-450, -200}, {1, 0}, {{{0, -200}, 2}, {{0, 150}, 0}}, {350, 150}, {-250, 100}},
        {{-450, 250}, {1, 0}, {{{-150, 250}, 3}, {{-150, -200}, 1}}, {380, -200}, {200, 150}},
        {{450, -250}, {-1, 0}, {{{100, -250}, 1}, {{100, 200}, 3}}, {-380, 200}, {-200, -100}},
        {{-450, -280}, {1, 0}, {{{-200, -280}, 2}, {{-200, 100}, 0}, {{200, 100}, 3}}, {200, -250}, {350, 250}},
        {{0, 330}, {0, -1}, {{{0, 0}, 2}, {{-300, 0}, 0}}, {-300, -300}, {250, -150}},
        {{-450, 0}, {1, 0}, {{{-250, 0}, 3}, {{-250, -250}, 1}, {{250, -250}, 2}}, {250, 250}, {0, 150}},
        {{450, 300}, {-1, 0}, {{{300, 300}, 0}, {{300, -100}, 2}, {{-300, -100}, 1}}, {-300, 280}, {0, 150}},
        {{-450, -300}, {1, 0}, {{{-300, -300}, 2}, {{-300, 250}, 0}, {{100, 250}, 3}, {{100, -50}, 1}}, {400, -50},
         {-50, 50}},
    };
    return ways;
}

COptionalRange OnScreen(Point p) { return {true, p.x + 512, p.y + 384}; }

}  // namespace

std::vector<CLightPuzzleLevelInfo> LightLevels() {
    std::vector<CLightPuzzleLevelInfo> levels;
    for (const Way& way : Ways()) {
        CLightPuzzleLevelInfo level;
        level.Board.StartPosition = OnScreen(way.start);
        level.Board.RayDirection = {true, way.direction.x, way.direction.y};
        for (const auto& [corner, turns] : way.corners) level.Board.Mirrors.push_back(OnScreen(corner));
        level.Board.Mirrors.push_back(OnScreen(way.aside));
        level.Board.EndPosition = OnScreen(way.gem);
        level.Reward.Amount = 5;
        level.Reward.Kind = CRewardInfo::KindGems;
        levels.push_back(level);
    }
    return levels;
}

std::vector<std::vector<int>> LightSolutions() {
    std::vector<std::vector<int>> solutions;
    for (const Way& way : Ways()) {
        std::vector<int> turns;
        for (const auto& [corner, turn] : way.corners) turns.push_back(turn);
        turns.push_back(0);  // the mirror off the way, any turn
        solutions.push_back(turns);
    }
    return solutions;
}

}  // namespace ContentMaker
