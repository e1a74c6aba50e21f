#pragma once
// CLightPuzzleRay: the current straight piece of the light puzzle's ray,
// its origin and unit direction, until it is stopped.

#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

class CLightPuzzleRay : public Core::CRefCount {
public:
    // What a stopped ray holds, and what finds no meeting point.
    static constexpr float kNoPoint = -99999.0f;

    // The direction is normalised; a zero direction stays zero.
    CLightPuzzleRay(float originX, float originY, float directionX, float directionY);

    bool IsFinished() const { return m_finished; }
    // Origin and direction become the no-point marker.
    void Stop();
    Core::Vector2 GetDirection() const { return m_direction; }
    Core::Vector2 GetOrigin() const { return m_origin; }

    static bool IsNoPoint(Core::Vector2 p) { return p.x == kNoPoint && p.y == kNoPoint; }

private:
    bool m_finished = false;
    Core::Vector2 m_direction;
    Core::Vector2 m_origin;
};
