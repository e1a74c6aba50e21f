#pragma once
// An arc of an ellipse around a centre: the angle and both radii move
// linearly from their start to their end values with t. Angle 0 points
// along +y, pi/2 along +x.

#include "core/anim/DoBaseStrategy.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

namespace Core {

class DoElipseStrategy : public DoBaseStrategy<Vector2> {
public:
    DoElipseStrategy(const Vector2& centre, const Vector2& startRadii, const Vector2& endRadii, float startAngle,
                     float endAngle)
        : m_centre(centre), m_startRadii(startRadii), m_endRadii(endRadii), m_startAngle(startAngle),
          m_endAngle(endAngle) {}

    bool Calculate(Vector2& out, const float& t) override;

private:
    Vector2 m_centre;
    Vector2 m_startRadii;
    Vector2 m_endRadii;
    float m_startAngle;
    float m_endAngle;
};

THolder<DoBaseStrategy<Vector2>> MakeElipseStrategy(const Vector2& centre, const Vector2& startRadii,
                                                    const Vector2& endRadii, float startAngle, float endAngle);
// The same with one radius for both axes.
THolder<DoBaseStrategy<Vector2>> MakeCircleStrategy(const Vector2& centre, float startRadius, float endRadius,
                                                    float startAngle, float endAngle);

}  // namespace Core
