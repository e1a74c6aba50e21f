#pragma once
// An axis-aligned rectangle stored as minX, maxX, minY, maxY (in that order).
// Note the constructor takes (minX, minY, maxX, maxY): corner by corner.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/tree/Vector2.h"

namespace Core {

struct Rect {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

    constexpr Rect() = default;
    constexpr Rect(float minX_, float minY_, float maxX_, float maxY_)
        : minX(minX_), maxX(maxX_), minY(minY_), maxY(maxY_) {}

    // The start of a bounds computation: inverted so that the first point extends it.
    static constexpr Rect EmptyBounds() { return Rect(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX); }

    void Extend(float x, float y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    void Extend(const Vector2& p) { Extend(p.x, p.y); }

    float GetWidth() const { return std::fabs(maxX - minX); }
    float GetHeight() const { return std::fabs(maxY - minY); }
    bool IsEmpty() const { return maxX - minX <= 0 || maxY - minY <= 0; }
    bool IsZero() const { return minX == 0 && maxX == 0 && minY == 0 && maxY == 0; }

    void Offset(const Vector2& d) {
        minX += d.x;
        maxX += d.x;
        minY += d.y;
        maxY += d.y;
    }

    // Rectangles that only touch along an edge do not intersect.
    static bool Intersects(const Rect& a, const Rect& b) {
        if (a.IsEmpty() || b.IsEmpty()) return false;
        Rect overlap(std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX),
                     std::min(a.maxY, b.maxY));
        return !overlap.IsEmpty();
    }

    constexpr bool operator==(const Rect& o) const {
        return minX == o.minX && maxX == o.maxX && minY == o.minY && maxY == o.maxY;
    }
};

}  // namespace Core
