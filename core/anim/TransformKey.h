#pragma once
// One key-frame pose of a transform node: position, scale, angle, alpha,
// and a colour that only counts when the key carries one.

#include "core/tree/Vector2.h"

namespace Core {

class CTransformKey {
public:
    CTransformKey() = default;
    CTransformKey(float x, float y, float scaleX, float scaleY, float angle, float alpha)
        : x(x), y(y), scale(scaleX, scaleY), angle(angle), alpha(alpha) {}

    // Component-wise arithmetic for the interpolation; the colour takes part
    // only when the left operand carries one, and the result keeps its flag.
    CTransformKey operator*(float f) const;
    CTransformKey operator+(const CTransformKey& other) const;
    // Exact comparison of the pose, and of the colour when this key has one.
    bool operator!=(const CTransformKey& other) const;

    float x = 0;
    float y = 0;
    Vector2 scale{0, 0};
    float angle = 0;
    float alpha = 0;
    float colour[4] = {0, 0, 0, 0};
    bool hasColour = false;
};

}  // namespace Core
