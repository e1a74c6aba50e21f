/*
 * Computes points on an elliptical arc whose angle and both radii move linearly in t, wrapped in
 * holders by the factory functions; the circle factory reuses the ellipse with equal radii on both
 * axes.
 */
#include "core/paths/DoElipseStrategy.h"

#include <cmath>

namespace Core {

bool DoElipseStrategy::Calculate(Vector2& out, const float& t) {
    float u = t;
    // At t = 0 phi is the start angle and at t = 1 the end angle; e.g. start 0, end pi, t = 0.5
    // gives pi/2, so sin is 1 and the point lies rx to the right of the centre.
    float phi = m_endAngle * u + m_startAngle * (1 - u);
    float rx = m_startRadii.x * (1 - u) + m_endRadii.x * u;
    float ry = m_startRadii.y * (1 - u) + m_endRadii.y * u;
    out = Vector2(m_centre.x + rx * std::sin(phi), m_centre.y + ry * std::cos(phi));
    return true;
}

THolder<DoBaseStrategy<Vector2>> MakeElipseStrategy(const Vector2& centre, const Vector2& startRadii,
                                                    const Vector2& endRadii, float startAngle, float endAngle) {
    return THolder<DoBaseStrategy<Vector2>>(new DoElipseStrategy(centre, startRadii, endRadii, startAngle, endAngle));
}

THolder<DoBaseStrategy<Vector2>> MakeCircleStrategy(const Vector2& centre, float startRadius, float endRadius,
                                                    float startAngle, float endAngle) {
    return MakeElipseStrategy(centre, Vector2(startRadius, startRadius), Vector2(endRadius, endRadius), startAngle,
                              endAngle);
}

}  // namespace Core
