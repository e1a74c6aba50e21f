/*
 * Keeps a mirror's orientation as a unit normal and a half diagonal, set from the starting angle
 * and updated by each quarter turn.
 */
#include "minigames/light/LightPuzzleMirror.h"

#include <cmath>

CLightPuzzleMirror::CLightPuzzleMirror(Core::THolder<Anims::CLightPuzzleMirror> picture, float angle)
    : m_picture(std::move(picture)), m_angle(angle) {
    Core::Vector2 up(1, -1);
    const float length = up.Length();
    // (1, -1) becomes about (0.707, -0.707) before it is rotated by the start angle.
    up = Core::Vector2(up.x * (1 / length), up.y * (1 / length));
    m_normal = Rotate(up, angle);
    // Odd quarter turns lie along the other diagonal.
    const int quarters = static_cast<int>(static_cast<float>(angle / kQuarterTurn));
    // Even counts keep (20, 20); odd ones take (-20, 20).
    if (quarters > 0 && quarters % 2 == 1) m_halfDiagonal = Core::Vector2(-kHalfSide, kHalfSide);
}

float CLightPuzzleMirror::Turn() {
    m_angle += kQuarterTurn;
    m_normal = Rotate(m_normal, kQuarterTurn);
    // Flipping x swaps the diagonals: (20, 20) becomes (-20, 20) and back.
    m_halfDiagonal.x = -m_halfDiagonal.x;
    return m_angle;
}

void CLightPuzzleMirror::UpdateDistance(Core::Vector2 point) {
    // The trace's sort reads this distance.
    m_distance = Core::Vector2::Distance(m_picture->GetPosition(), point);
}

Core::Vector2 CLightPuzzleMirror::Rotate(Core::Vector2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return Core::Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}
