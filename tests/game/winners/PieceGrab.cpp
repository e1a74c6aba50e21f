/*
 * Finds where to click a piece so the click reaches it and no piece tested before it, and converts
 * a core's play rectangle into window coordinates.
 */
#include "PieceGrab.h"

#include <algorithm>
#include <cmath>

namespace MiniGameWins {

std::optional<Core::Vector2> GrabPoint(const Core::THolder<Core::CComponent>& piece,
                                       const std::vector<Core::THolder<Core::CComponent>>& before, const Core::Rect& area) {
    // An empty bounds rectangle gives no point.
    const Core::Rect bounds = piece->GetBounds();
    if (bounds.IsEmpty()) return std::nullopt;
    const Core::Vector2 middle((bounds.minX + bounds.maxX) / 2, (bounds.minY + bounds.maxY) / 2);
    // i and j run 1 to 15, so candidates sit at 1/16 to 15/16 of the width and height, never on
    // the edges; for bounds 32 px wide, x steps by 2 from minX + 2 to minX + 30.
    constexpr int Steps = 16;
    std::optional<Core::Vector2> best;
    float bestDistance = 0;
    for (int i = 1; i < Steps; ++i)
        for (int j = 1; j < Steps; ++j) {
            const Core::Vector2 p(bounds.minX + bounds.GetWidth() * i / Steps, bounds.minY + bounds.GetHeight() * j / Steps);
            if (p.x < area.minX || p.x > area.maxX || p.y < area.minY || p.y > area.maxY || !piece->HitTest(p)) continue;
            if (std::any_of(before.begin(), before.end(), [&](const auto& other) { return other->HitTest(p); })) continue;
            const float distance = std::hypot(p.x - middle.x, p.y - middle.y);
            // Strict less keeps the first point found when distances tie.
            if (!best || distance < bestDistance) {
                best = p;
                bestDistance = distance;
            }
        }
    return best;
}

Core::Rect PlayWindow(const CMiniGameCoreBase& core) {
    const Core::Rect& play = core.GetPlayRect();
    // Both corners go through the root's local-to-world mapping.
    const Core::Vector2 low = core.GetRoot()->LocalToWorld({play.minX, play.minY});
    const Core::Vector2 high = core.GetRoot()->LocalToWorld({play.maxX, play.maxY});
    return Core::Rect(low.x, low.y, high.x, high.y);
}

}  // namespace MiniGameWins
