#include "levels/GearsSquidTangramLevels.h"

#include <cmath>

#include "levels/GemReward.h"
#include "minigames/gears/Gear2Item.h"

namespace ContentMaker {

namespace {

int Radius(int size) { return static_cast<int>(CGear2Item::RadiusOfSize(size)); }

// A chain of gear sizes from the driving gear to the target, its pins on
// the clock's middle line with a gap of 2 pixels between neighbours; the
// loose gears wait in a row below the clock, a little apart. The driving
// gear shows the look 1 and the target the look 2 (their pictures 3 and 4),
// so the two fixed gears can be told apart in every level; the loose gears
// take the looks 1 and 2 in turn.
CGears2LevelInfo GearChain(const std::vector<int>& sizes) {
    constexpr int kGap = 2, kRowY = 200, kRowLeft = -400, kRowSpacing = 24;
    int length = 0;
    for (std::size_t i = 1; i < sizes.size(); ++i) length += Radius(sizes[i - 1]) + Radius(sizes[i]) + kGap;
    CGears2LevelInfo level;
    int x = 512 - length / 2;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) x += Radius(sizes[i - 1]) + Radius(sizes[i]) + kGap;
        level.Pins.push_back({true, x, 384});
    }
    level.Gears.push_back({1, 1, {true, 0, 0}, sizes.front()});
    level.Gears.push_back({2, 2, {true, 0, 0}, sizes.back()});
    // Loose gears from the right to the left, so the first to place lies farthest.
    const int loose = static_cast<int>(sizes.size()) - 2;
    int left = kRowLeft;
    for (int i = 0; i < loose; ++i) {
        const int size = sizes[static_cast<std::size_t>(loose - i)];
        const int half = Radius(size) + 8;  // the teeth stand out of the pitch circle
        level.Gears.push_back({0, 1 + i % 2, {true, left + half, kRowY}, size});
        left += 2 * half + kRowSpacing;
    }
    level.Reward = GemReward(5);
    return level;
}

// n points on a circle joined in a ring, the ring visiting them in steps of
// `step` around the circle, so that its lines cross.
CSquidTentaclesLevelInfo TangledRing(int n, int step) {
    CSquidTentaclesLevelInfo level;
    constexpr double kPi = 3.14159265358979;
    for (int i = 0; i < n; ++i) {
        const int place = (i * step) % n;
        const double angle = 2 * kPi * place / n - kPi / 2;
        CPuzzlePointInfo point;
        point.Position = {true, 512 + static_cast<int>(std::lround(220 * std::cos(angle))),
                          404 + static_cast<int>(std::lround(180 * std::sin(angle)))};
        point.Links = {(i + 1) % n};
        level.Points.push_back(point);
    }
    level.Reward = GemReward(5);
    return level;
}

}  // namespace

std::vector<CGears2LevelInfo> GearsLevels() {
    const std::vector<int> chains[] = {{1, 2, 4}, {1, 2, 3}, {2, 3, 3, 4}, {1, 3, 2, 4},
                                       {2, 2, 3, 4}, {1, 4, 3, 2, 4}, {2, 3, 4, 3, 4}, {3, 2, 4, 3, 2, 4}};
    std::vector<CGears2LevelInfo> levels;
    for (const auto& chain : chains) levels.push_back(GearChain(chain));
    return levels;
}

std::vector<CSquidTentaclesLevelInfo> SquidTentaclesLevels() {
    const std::pair<int, int> rings[] = {{5, 2}, {7, 2}, {7, 3}, {8, 3}, {9, 2}, {9, 4}, {10, 3}, {11, 2}};
    std::vector<CSquidTentaclesLevelInfo> levels;
    for (auto [n, step] : rings) levels.push_back(TangledRing(n, step));
    return levels;
}

std::vector<CJigsawLevelInfo> TanagramLevels() {
    std::vector<CJigsawLevelInfo> levels(8, CJigsawLevelInfo{80, 120, {}});
    for (CJigsawLevelInfo& level : levels) level.Reward = GemReward(5);
    return levels;
}

}  // namespace ContentMaker
