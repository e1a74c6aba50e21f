/*
 * Carries a spline built in a unit frame into world space through the start-to-end vector and its
 * quarter turn, for both the position and the heading face.
 */
#include "core/paths/DoLineSplineStrategy.h"

#include "core/paths/PathConstants.h"

namespace Core {

void DoLineSplineStrategy::Setup(const Vector2& start, const Vector2& end, const std::vector<Vector2>& controlPoints) {
    m_a = end.x - start.x;
    m_b = end.y - start.y;
    m_frameAngle = Heading(m_a, m_b);
    m_c = -m_b;
    m_d = m_a;
    m_tx = start.x;
    m_ty = start.y;
    SetDuration(1.0f);
    SetPoints(controlPoints);
}

bool DoLineSplineStrategy::Calculate(Vector2& out, const float& t) {
    Vector2 s;
    DoSplineCalcStrategy::Calculate(s, t);
    // s.x runs along start-to-end and s.y along the turned vector; e.g. s = (1, 0) gives (m_a +
    // m_tx, m_b + m_ty), the end point.
    out = Vector2(m_a * s.x + m_c * s.y + m_tx, m_b * s.x + m_d * s.y + m_ty);
    return true;
}

bool DoLineSplineStrategy::Calculate(float& out, const float& t) {
    float h = 0;
    DoSplineCalcStrategy::Calculate(h, t);
    // The local heading is negated, offset by a full turn, then the frame's own heading is added.
    out = kTwoPi - h + m_frameAngle;
    return true;
}

}  // namespace Core
