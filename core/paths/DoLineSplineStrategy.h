#pragma once
// A spline path carried from a start point to an end point: its control
// points are given in a frame where (0, 0) is the start, (1, 0) the end, and
// the second axis is the start-to-end vector turned a quarter. The heading
// face gives the direction along the curve in the same frame as the angle
// channel of a flight.

#include <type_traits>
#include <vector>

#include "core/paths/DoSplineCalcStrategy.h"
#include "core/tree/Holder.h"

namespace Core {

class DoLineSplineStrategy : public DoSplineCalcStrategy {
public:
    DoLineSplineStrategy() = default;

    void Setup(const Vector2& start, const Vector2& end, const std::vector<Vector2>& controlPoints);

    bool Calculate(Vector2& out, const float& t) override;
    bool Calculate(float& out, const float& t) override;

private:
    float m_a = 0, m_b = 0;    // start to end
    float m_c = 0, m_d = 0;    // that vector turned a quarter
    float m_tx = 0, m_ty = 0;  // the start point
    float m_frameAngle = 0;
};

// MakeLineSplineStrategy(...) gives the position face; MakeLineSplineStrategy<float>(...)
// gives the heading face, for the angle channel of a flight.
template <class T = Vector2>
THolder<DoBaseStrategy<T>> MakeLineSplineStrategy(const Vector2& start, const Vector2& end,
                                                  const std::vector<Vector2>& controlPoints) {
    static_assert(std::is_same_v<T, Vector2> || std::is_same_v<T, float>, "a line spline has a Vector2 and a float face");
    auto* spline = new DoLineSplineStrategy();
    THolder<DoBaseStrategy<T>> holder(spline);
    spline->Setup(start, end, controlPoints);
    return holder;
}

}  // namespace Core
