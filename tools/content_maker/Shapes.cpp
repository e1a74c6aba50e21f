/*
 * Tests whether a point lies inside one of twelve outlines, each given by a closed-form inequality
 * in unit coordinates where v grows downwards, as ShapeInBox maps pixel rows. The star and the
 * polygon fold the point's angle into one sector and compare its radius with the edge there.
 * ShapeInBox wraps a shape in a lambda over pixel coordinates.
 */
#include "Shapes.h"

#include <cmath>
#include <numbers>

namespace ContentMaker {

namespace {

// Inside the regular polygon (or star) of n points with outer radius 1.
bool InsideStar(float u, float v, int points, float innerRadius) {
    const float r = std::hypot(u, v);
    if (r > 1) return false;
    const float sector = 2 * std::numbers::pi_v<float> / points;
    float angle = std::atan2(u, -v);  // 0 at the top point
    angle = std::fmod(angle + 2 * std::numbers::pi_v<float>, sector);
    // With the star's inner radius of 0.45, the allowed radius falls linearly from 1 at a point to
    // 0.45 halfway between two points.
    const float t = std::fabs(angle / sector * 2 - 1);  // 1 at a point, 0 between points
    return r <= innerRadius + (1 - innerRadius) * t;
}

bool InsidePolygon(float u, float v, int sides) {
    const float sector = 2 * std::numbers::pi_v<float> / sides;
    float angle = std::atan2(u, -v);
    // Folding the angle to within half a sector of a multiple of it makes those directions the
    // edge midpoints, so with six sides the hexagon is flat at top and bottom, with its corners at
    // radius 1.
    angle = std::fmod(angle + 2 * std::numbers::pi_v<float> + sector / 2, sector) - sector / 2;
    return std::hypot(u, v) * std::cos(angle) <= std::cos(sector / 2);
}

}  // namespace

bool ShapeContains(Shape shape, float u, float v) {
    switch (shape) {
        case Shape::Circle: return u * u + v * v <= 1;
        case Shape::Square: return std::fabs(u) <= 0.85f && std::fabs(v) <= 0.85f;
        case Shape::Triangle: return v <= 0.9f && std::fabs(u) <= (v + 0.9f) / 1.9f * 0.95f && v >= -1;
        case Shape::Diamond: return std::fabs(u) + std::fabs(v) <= 1;
        case Shape::Star: return InsideStar(u, v, 5, 0.45f);
        case Shape::Hexagon: return InsidePolygon(u, v, 6);
        case Shape::Ring: {
            // A squared radius, so the hole's radius is the square root of 0.3, about 0.55.
            const float r = u * u + v * v;
            return r <= 1 && r >= 0.3f;
        }
        case Shape::Cross: return (std::fabs(u) <= 0.35f && std::fabs(v) <= 1) || (std::fabs(v) <= 0.35f && std::fabs(u) <= 1);
        case Shape::Heart: {
            const float x = u * 1.1f, y = -v * 1.1f + 0.25f;
            const float a = x * x + y * y - 0.6f;
            return a * a * a - x * x * y * y * y <= 0;
        }
        // The round lower half has a radius of about 0.74, the square root of 0.55, which matches
        // the cone's width at v = 0, so the two join; the tip is at the top.
        case Shape::Drop: return (v >= 0 && u * u + v * v <= 0.55f) || (v < 0 && v >= -1 && std::fabs(u) <= 0.74f * (v + 1));
        case Shape::Moon: return u * u + v * v <= 1 && (u - 0.45f) * (u - 0.45f) + v * v >= 0.6f;
        case Shape::Fish: {
            const bool body = (u + 0.15f) * (u + 0.15f) / 0.7f + v * v / 0.3f <= 1;
            const bool tail = u >= 0.5f && u <= 1 && std::fabs(v) <= (u - 0.5f) * 1.2f;
            return body || tail;
        }
    }
    return false;
}

std::function<bool(float x, float y)> ShapeInBox(Shape shape, float left, float top, float width, float height) {
    return [=](float x, float y) {
        // Maps the box's left and top edges to -1 and its far edges to 1: in a box starting at x
        // 10 and 20 wide, x 20 gives u 0.
        return ShapeContains(shape, (x - left) / width * 2 - 1, (y - top) / height * 2 - 1);
    };
}

}  // namespace ContentMaker
