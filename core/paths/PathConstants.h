#pragma once
// Constants shared by the path strategies and the fly actions, as floats so
// that every path computes with the same rounding.

#include <cmath>

namespace Core {

inline constexpr float kPi = 3.1415927f;
inline constexpr float kTwoPi = 6.2831855f;

// The direction of (x, y) as the paths measure it: 0 along +y, +pi/2 along +x.
inline float Heading(float x, float y) { return std::atan2(x, y); }

}  // namespace Core
