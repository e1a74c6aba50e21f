#pragma once
// A Catmull-Rom spline through a list of points, spread evenly over the time
// range [0, duration]. It is a path of two faces: the position on the curve
// (Vector2) and the heading of the curve there (float, radians, 0 along +y).
// Each face counts its own references, so an object is held through one face
// only and dies when that face's count drops to 0.

#include <vector>

#include "core/anim/DoBaseStrategy.h"
#include "core/tree/Vector2.h"

namespace Core {

class DoSplineCalcStrategy : public DoBaseStrategy<Vector2>, public DoBaseStrategy<float> {
public:
    DoSplineCalcStrategy() = default;

    void SetDuration(float duration);
    void SetPoints(const std::vector<Vector2>& points);

    // Position face. With no points it gives the last position computed.
    bool Calculate(Vector2& out, const float& t) override;
    // Heading face. With no points it gives the last heading computed.
    bool Calculate(float& out, const float& t) override;

private:
    // Picks the segment of t, refreshes the coefficients when it changed,
    // and returns the local parameter within the segment.
    float PrepareSegment(float t);

    Vector2 m_a, m_b, m_c, m_d;  // cubic coefficients of the current segment
    std::vector<Vector2> m_points;
    float m_duration = 0;
    float m_segmentLength = 0;
    int m_segment = -1;  // none computed yet
    Vector2 m_resultPoint;
    float m_resultHeading = 0;
};

}  // namespace Core
