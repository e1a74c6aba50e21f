#include "levels/LightLevels.h"

namespace ContentMaker {

namespace {

struct Point {
    int x, y;  // from the screen centre
};

// Every level lights the same lamp on the left wall, shining right: the
// background draws it there (LightPictures.h).
constexpr Point kLamp{-420, 0}, kLampDirection{1, 0};

// A way: the corner mirrors with the quarter turns that lead the light on,
// the gem, and the mirror off the way.
struct Way {
    std::vector<std::pair<Point, int>> corners;
    Point gem;
    Point aside;
};

const std::vector<Way>& Ways() {
    static const std::vector<Way> ways = {
        {{{{-150, 0}, 3}, {{-150, -250}, 1}}, {350, -250}, {200, 150}},
        {{{{-200, 0}, 2}, {{-200, 250}, 0}}, {380, 250}, {150, -150}},
        {{{{100, 0}, 3}, {{100, -250}, 2}}, {-350, -250}, {-200, 200}},
        {{{{-250, 0}, 2}, {{-250, 250}, 0}, {{200, 250}, 3}}, {200, -250}, {350, -100}},
        {{{{0, 0}, 2}, {{0, 250}, 3}}, {-380, 250}, {250, -150}},
        {{{{-250, 0}, 3}, {{-250, -250}, 1}, {{250, -250}, 2}}, {250, 250}, {0, 150}},
        {{{{300, 0}, 2}, {{300, 250}, 3}, {{-300, 250}, 0}}, {-300, -280}, {0, -150}},
        {{{{-300, 0}, 2}, {{-300, 250}, 0}, {{100, 250}, 3}, {{100, -250}, 1}}, {400, -250}, {-50, -100}},
    };
    return ways;
}

COptionalRange OnScreen(Point p) { return {true, p.x + 512, p.y + 384}; }

}  // namespace

std::vector<CLightPuzzleLevelInfo> LightLevels() {
    std::vector<CLightPuzzleLevelInfo> levels;
    for (const Way& way : Ways()) {
        CLightPuzzleLevelInfo level;
        level.Board.StartPosition = OnScreen(kLamp);
        level.Board.RayDirection = {true, kLampDirection.x, kLampDirection.y};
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
