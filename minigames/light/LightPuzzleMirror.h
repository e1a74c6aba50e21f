#pragma once
// CLightPuzzleMirror: one turnable, one-sided mirror of the light puzzle.
// Its line is the diagonal of its 40 x 40 picture; its normal points to the
// side that reflects. The orientation lives in the normal and the half
// diagonal, which each quarter turn rotates; the logical angle only grows,
// while the picture shows the turn over time.

#include "anims/minigames2/Light.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

class CLightPuzzleMirror : public Core::CRefCount {
public:
    // A quarter turn, as the game's single-precision value.
    static constexpr float kQuarterTurn = 1.5707964f;
    static constexpr float kHalfSide = 20;

    // The picture already stands at the mirror's centre.
    CLightPuzzleMirror(Core::THolder<Anims::CLightPuzzleMirror> picture, float angle);

    // The angle the picture shows now (between two orientations while turning).
    float GetPictureAngle() const { return m_picture->GetAngle(); }
    // A quarter turn clockwise at once; returns the new logical angle.
    float Turn();
    Core::THolder<Anims::CLightPuzzleMirror> GetPicture() const { return m_picture; }
    Core::Vector2 GetNormal() const { return m_normal; }
    Core::Vector2 GetFirstEnd() const { return m_picture->GetPosition() - m_halfDiagonal; }
    Core::Vector2 GetSecondEnd() const { return m_picture->GetPosition() + m_halfDiagonal; }
    float GetAngle() const { return m_angle; }
    void UpdateDistance(Core::Vector2 point);
    float GetDistance() const { return m_distance; }

    // (x cos a - y sin a, x sin a + y cos a), in single precision.
    static Core::Vector2 Rotate(Core::Vector2 v, float angle);

private:
    Core::THolder<Anims::CLightPuzzleMirror> m_picture;
    Core::Vector2 m_normal;
    Core::Vector2 m_halfDiagonal{kHalfSide, kHalfSide};
    float m_angle;
    float m_distance = 0;
};
