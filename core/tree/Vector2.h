/*
 * Componentwise float arithmetic on a 2D value: sums, differences and negation act per axis,
 * scalar products and quotients scale both axes, and lengths use the Euclidean norm.
 */
#pragma once
// A point or size of two floats.

#include <cmath>

namespace Core {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    float Length() const { return std::sqrt(x * x + y * y); }
    // The length of the difference; for example (0,0) to (3,4) gives sqrt(9 + 16) = 5.
    float Distance(const Vector2& other) const { return (*this - other).Length(); }
    static float Distance(const Vector2& a, const Vector2& b) { return a.Distance(b); }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no guard on s, so dividing by 0 gives infinities or NaN under float rules.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison with no tolerance, so a NaN axis never compares equal and -0 equals 0.
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
};

}  // namespace Core
