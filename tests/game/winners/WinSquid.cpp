#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "PieceGrab.h"
#include "minigames/squid/SquidTentaclesMiniGameCore.h"

namespace MiniGameWins {

namespace {

using Point = CSquidTentaclesMiniGameCore::Point;

// The points in the order the tentacles lead from one to the next, each
// once: a ring or a chain followed round, a tree walked depth first.
std::vector<Point> FollowTentacles(const CSquidTentaclesMiniGameCore& squid) {
    std::map<CPuzzlePoint*, std::vector<Point>> joined;
    for (const auto& line : squid.GetLines()) {
        joined[line->GetEndA().Get()].push_back(line->GetEndB());
        joined[line->GetEndB().Get()].push_back(line->GetEndA());
    }
    std::vector<Point> order;
    std::map<CPuzzlePoint*, bool> seen;
    std::vector<Point> stack;
    for (const Point& start : squid.GetPoints()) {
        if (seen[start.Get()]) continue;
        stack.push_back(start);
        while (!stack.empty()) {
            const Point point = stack.back();
            stack.pop_back();
            if (seen[point.Get()]) continue;
            seen[point.Get()] = true;
            order.push_back(point);
            const auto& next = joined[point.Get()];
            for (auto it = next.rbegin(); it != next.rend(); ++it)
                if (!seen[it->Get()]) stack.push_back(*it);
        }
    }
    return order;
}

}  // namespace

// Lays the points out round a circle in the order the tentacles join them,
// so that each tentacle runs to a neighbour on the circle and none crosses
// another; the circle lies inside the ring the level draws, clear of it.
bool WinSquid(PlayDriver& play, const Core_& core) {
    const auto squid = Core::HolderDynamicCast<CSquidTentaclesMiniGameCore>(core);
    if (!squid) return false;
    const std::vector<Point> order = FollowTentacles(*squid);
    if (order.empty()) return true;
    Core::Vector2 centre;
    for (const Point& point : squid->GetPoints())
        centre = centre + point->GetVisual()->GetPosition() * (1.0f / static_cast<float>(squid->GetPoints().size()));
    const Core::THolder<Core::CContainer> root = squid->GetRoot();
    const Core::Rect window = PlayWindow(*squid);
    constexpr float Radius = 120;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(order.size());
    for (std::size_t i = 0; i < order.size() && squid->GetState() == CMiniGameCoreBase::Playing; ++i) {
        const float angle = step * (static_cast<float>(i) + 0.5f);
        const Core::Vector2 target = root->LocalToWorld(centre + Core::Vector2(std::cos(angle), std::sin(angle)) * Radius);
        // A press takes the first point under it: press where no other
        // lies. The held point's middle follows the pointer.
        std::vector<Core::THolder<Core::CComponent>> others;
        for (const Point& point : squid->GetPoints())
            if (point != order[i]) others.push_back(point->GetVisual());
        const auto grip = GrabPoint(order[i]->GetVisual(), others, window);
        if (grip) play.Drag(*grip, target);
    }
    play.Seconds(1);
    return true;
}

}  // namespace MiniGameWins
