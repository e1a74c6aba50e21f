#pragma once
// A spiral path: starts at its centre and winds `turns` times around it while
// the radius grows linearly with t.

#include "core/anim/DoBaseStrategy.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

namespace Core {

class DoSpiralStrategy : public DoBaseStrategy<Vector2> {
public:
    DoSpiralStrategy(float radiusGrowth, float turns, const Vector2& centre)
        : m_radiusGrowth(radiusGrowth), m_turns(turns), m_centre(centre) {}

    bool Calculate(Vector2& out, const float& t) override;

private:
    float m_radiusGrowth;  // radius per unit of t
    float m_turns;
    Vector2 m_centre;
};

THolder<DoBaseStrategy<Vector2>> MakeSpiralStrategy(const Vector2& centre, float radiusGrowth, float turns);

}  // namespace Core
