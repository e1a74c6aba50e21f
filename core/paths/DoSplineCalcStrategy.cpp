/*
 * Evaluates a Catmull-Rom spline over evenly spaced segments of the time range. SetPoints and
 * SetDuration fix the segment length, and PrepareSegment finds the segment of t and caches its
 * cubic coefficients. Both Calculate faces share that cache, so calls that stay in one segment
 * skip the rebuild, and the last result is kept for when there are no points.
 */
#include "core/paths/DoSplineCalcStrategy.h"

#include <algorithm>

#include "core/paths/PathConstants.h"

namespace Core {

void DoSplineCalcStrategy::SetDuration(float duration) {
    m_duration = duration;
    // With no points the length is left as it is; SetPoints computes it once points arrive.
    if (!m_points.empty()) m_segmentLength = m_points.size() > 1 ? duration / (m_points.size() - 1) : 0;
}

void DoSplineCalcStrategy::SetPoints(const std::vector<Vector2>& points) {
    m_points = points;
    m_segmentLength = m_points.size() > 1 ? m_duration / (m_points.size() - 1) : 0;
    // Forces the next PrepareSegment to rebuild the coefficients from the new points.
    m_segment = -1;
}

float DoSplineCalcStrategy::PrepareSegment(float t) {
    const int last = static_cast<int>(m_points.size()) - 1;
    int segment = 0;
    float u = 0;
    // A single point, or no time range to spread the points over: the curve
    // sits at its first point.
    if (last > 0 && m_segmentLength > 0) {
        // Compared as floats first, so a huge or odd t never overflows the segment number.
        float index = 0;
        // e.g. 5 points over duration 1 give length 0.25; t = 0.6 gives index 2.4, segment 2, u =
        // 0.4, and any t past the duration is held to index 4.
        if (t > m_duration) index = m_duration / m_segmentLength;
        else if (t > 0) index = t / m_segmentLength;
        segment = std::clamp(static_cast<int>(std::min(index, static_cast<float>(last))), 0, last);
        u = (t - segment * m_segmentLength) / m_segmentLength;
    }
    if (segment != m_segment) {
        m_segment = segment;
        // Segments at either end repeat the first or last point for a missing neighbour.
        const Vector2& p0 = m_points[segment > 0 ? segment - 1 : 0];
        const Vector2& p1 = m_points[segment];
        const Vector2& p2 = m_points[std::min(segment + 1, last)];
        const Vector2& p3 = m_points[std::min(segment + 2, last)];
        m_a = -p0 + p1 * 3 - p2 * 3 + p3;
        m_b = p0 * 2 - p1 * 5 + p2 * 4 - p3;
        m_c = p2 - p0;
        m_d = p1 * 2;
    }
    return u;
}

bool DoSplineCalcStrategy::Calculate(Vector2& out, const float& t) {
    if (!m_points.empty()) {
        float u = PrepareSegment(t);
        // 0.5 * (d + c u + b u^2 + a u^3); at u = 0 it gives exactly p1.
        m_resultPoint = (m_d + m_c * u + m_b * (u * u) + m_a * (u * u * u)) * 0.5f;
    }
    out = m_resultPoint;
    return true;
}

bool DoSplineCalcStrategy::Calculate(float& out, const float& t) {
    if (!m_points.empty()) {
        float u = PrepareSegment(t);
        // The derivative of the cubic; only its direction matters for the heading, so the 0.5
        // factor is dropped.
        Vector2 direction = m_c + m_b * (2 * u) + m_a * (3 * u * u);
        m_resultHeading = Heading(direction.x, direction.y);
    }
    out = m_resultHeading;
    return true;
}

}  // namespace Core
