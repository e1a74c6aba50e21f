#pragma once
// Simple outlines for item pictures, flip-book drawings and particle
// sprites, tested in unit coordinates: (0, 0) the centre, ±1 the edges.

#include <functional>

namespace ContentMaker {

enum class Shape { Circle, Square, Triangle, Diamond, Star, Hexagon, Ring, Cross, Heart, Drop, Moon, Fish };
constexpr int ShapeCount = 12;

bool ShapeContains(Shape shape, float u, float v);

// The shape scaled into a box of pixels, for FillShape.
std::function<bool(float x, float y)> ShapeInBox(Shape shape, float left, float top, float width, float height);

}  // namespace ContentMaker
