/*
 * Tests points against a rectangle and draws scatter offsets from the platform generator.
 */
#include "minigames/PlayArea.h"

#include <cstdint>

#include "platform/Random.h"

bool IsInsideRect(const Core::Rect& area, Core::Vector2 point) {
    return area.minX <= point.x && point.x <= area.maxX && area.minY <= point.y && point.y <= area.maxY;
}

// A span of 37.8 truncates to 37 and gives Rand() % 37, so 0 to 36; a span of 0.5 truncates to 0
// and returns 0.
float ScatterOffset(float span, EmptySpanDraw emptySpan) {
    const int32_t whole = static_cast<int32_t>(span);
    if (whole < 1) {
        if (emptySpan == EmptySpanDraw::Draw) Platform::Rand();
        return 0.0f;
    }
    return static_cast<float>(Platform::Rand() % whole);
}
