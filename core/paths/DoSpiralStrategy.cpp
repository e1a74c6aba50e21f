/*
 * Computes spiral points whose radius and angle both grow linearly from zero with t.
 */
#include "core/paths/DoSpiralStrategy.h"

#include <cmath>

#include "core/paths/PathConstants.h"

namespace Core {

bool DoSpiralStrategy::Calculate(Vector2& out, const float& t) {
    float r = m_radiusGrowth * t;
    // At t = 1 the angle reaches `turns` full revolutions; e.g. turns = 2 makes phi 4 pi.
    float phi = m_turns * kTwoPi * t;
    out = Vector2(m_centre.x + r * std::sin(phi), m_centre.y + r * std::cos(phi));
    return true;
}

THolder<DoBaseStrategy<Vector2>> MakeSpiralStrategy(const Vector2& centre, float radiusGrowth, float turns) {
    return THolder<DoBaseStrategy<Vector2>>(new DoSpiralStrategy(radiusGrowth, turns, centre));
}

}  // namespace Core
