/*
 * Holds the current straight piece of the ray, normalised on creation, until Stop marks it
 * finished.
 */
#include "minigames/light/LightPuzzleRay.h"

CLightPuzzleRay::CLightPuzzleRay(float originX, float originY, float directionX, float directionY)
    : m_direction(directionX, directionY), m_origin(originX, originY) {
    const float length = m_direction.Length();
    // (3, 4) becomes (0.6, 0.8).
    if (length > 0) m_direction = Core::Vector2(m_direction.x * (1 / length), m_direction.y * (1 / length));
}

void CLightPuzzleRay::Stop() {
    // The marker sits in both fields, so IsNoPoint is true of the stopped origin.
    m_origin = Core::Vector2(kNoPoint, kNoPoint);
    m_direction = m_origin;
    m_finished = true;
}
