#include "minigames/PlayArea.h"

#include <algorithm>
#include <cstdint>

#include "platform/Random.h"

bool IsInsideRect(const Core::Rect& area, Core::Vector2 point) {
    return area.minX <= point.x && point.x <= area.maxX && area.minY <= point.y && point.y <= area.maxY;
}

float ScatterOffset(float span, EmptySpanDraw emptySpan) {
    const int32_t whole = static_cast<int32_t>(span);
    if (whole < 1) {
        if (emptySpan == EmptySpanDraw::Draw) Platform::Rand();
        return 0.0f;
    }
    return static_cast<float>(Platform::Rand() % whole);
}

Core::Rect ReachAround(Core::CContainer& drawing) {
    const Core::Rect bounds = drawing.GetBounds();
    const Core::Vector2 origin = drawing.LocalToWorld(Core::Vector2(0, 0));
    return Core::Rect(bounds.minX - origin.x, bounds.minY - origin.y, bounds.maxX - origin.x, bounds.maxY - origin.y);
}

namespace {

float KeepSpanInside(float areaMin, float areaMax, float at, float reachMin, float reachMax) {
    if (reachMax - reachMin > areaMax - areaMin) return (areaMin + areaMax - reachMin - reachMax) / 2;
    return std::clamp(at, areaMin - reachMin, areaMax - reachMax);
}

}  // namespace

Core::Vector2 KeepInside(const Core::Rect& area, Core::Vector2 at, const Core::Rect& reach) {
    return Core::Vector2(KeepSpanInside(area.minX, area.maxX, at.x, reach.minX, reach.maxX),
                         KeepSpanInside(area.minY, area.maxY, at.y, reach.minY, reach.maxY));
}
