/*
 * Arithmetic and comparison for pose keys, used to blend two keys as a * (1 - u) + b * u.
 */
#include "core/anim/TransformKey.h"

namespace Core {

// With a.x = 0, b.x = 10 and u = 0.25, the blend gives 0 * 0.75 + 10 * 0.25 = 2.5.
CTransformKey CTransformKey::operator*(float f) const {
    CTransformKey r = *this;
    r.x *= f;
    r.y *= f;
    r.scale.x *= f;
    r.scale.y *= f;
    r.angle *= f;
    r.alpha *= f;
    if (hasColour)
        for (float& c : r.colour) c *= f;
    return r;
}

CTransformKey CTransformKey::operator+(const CTransformKey& other) const {
    CTransformKey r = *this;
    r.x += other.x;
    r.y += other.y;
    r.scale.x += other.scale.x;
    r.scale.y += other.scale.y;
    r.angle += other.angle;
    r.alpha += other.alpha;
    // The other key's colour is added even when its own flag is false, so its stored values still
    // count.
    if (hasColour)
        for (int i = 0; i < 4; ++i) r.colour[i] += other.colour[i];
    return r;
}

bool CTransformKey::operator!=(const CTransformKey& other) const {
    if (x != other.x || y != other.y || scale.x != other.scale.x || scale.y != other.scale.y ||
        angle != other.angle || alpha != other.alpha)
        return true;
    if (hasColour)
        for (int i = 0; i < 4; ++i)
            if (colour[i] != other.colour[i]) return true;
    return false;
}

}  // namespace Core
