/*
 * Checks the path strategies, which write a value (a Vector2 position or a float) for a time t
 * through Calculate and return whether they wrote it. The At helpers start from a sentinel, call
 * Calculate, and record a failure if it returns false, so a result that still equals the sentinel
 * shows the value was never written. The tests cover the do-nothing and base strategies, straight
 * lines, a spiral, circle and ellipse arcs, a point spline, and a spline laid along the line
 * between two points. One spline object answers both position and heading through its two base
 * faces. The fixture owns the spline through its Vector2 face and hands back a raw pointer only
 * for setup and for reaching the float face.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/paths/DoElipseStrategy.h"
#include "core/paths/DoLineSplineStrategy.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/DoSpiralStrategy.h"
#include "support/LiveCounter.h"

using namespace Core;

namespace {

constexpr float kPiF = 3.14159265f;
// The tolerance is applied to each component on its own, by EXPECT_NEAR_V and by the heading
// checks.
constexpr float kEps = 1e-3f;

Vector2 At(const THolder<DoBaseStrategy<Vector2>>& path, float t) {
    // The -999 start is the sentinel: a Calculate that returned true without writing would leave
    // it here and fail the comparison.
    Vector2 out(-999, -999);
    EXPECT_TRUE(path->Calculate(out, t));
    return out;
}

float At(const THolder<DoBaseStrategy<float>>& path, float t) {
    float out = -999;
    EXPECT_TRUE(path->Calculate(out, t));
    return out;
}

// Each argument is evaluated once into a local, so At and its EXPECT_TRUE run only once per use.
// The do/while(0) lets the macro stand as a single statement, and #actual puts the expression's
// text into the failure message.
#define EXPECT_NEAR_V(expected, actual)             \
    do {                                            \
        Vector2 e_ = (expected), a_ = (actual);     \
        EXPECT_NEAR(e_.x, a_.x, kEps) << "x at " #actual; \
        EXPECT_NEAR(e_.y, a_.y, kEps) << "y at " #actual; \
    } while (0)

// The same f goes through both the do-nothing and the base strategy, so the final EXPECT_EQ shows
// that neither call wrote it.
TEST(PathStrategyTest, DoNothingAndBaseLeaveTheValueAndReturnFalse) {
    float t = 0.5f;
    Vector2 v(3, 4);
    EXPECT_FALSE(MakeDoNothingStrategy<Vector2>()->Calculate(v, t));
    EXPECT_EQ(v, Vector2(3, 4));
    float f = 7;
    EXPECT_FALSE(MakeDoNothingStrategy<float>()->Calculate(f, t));
    DoBaseStrategy<float> base;
    EXPECT_FALSE(base.Calculate(f, t));
    EXPECT_EQ(f, 7);
}

TEST(PathStrategyTest, LineGivesFromMidpointAndTo) {
    auto line = MakeLineStrategy(Vector2(10, -20), Vector2(30, 40));
    EXPECT_NEAR_V(Vector2(10, -20), At(line, 0));
    // Midpoint worked out: x = (10 + 30) / 2 = 20 and y = (-20 + 40) / 2 = 10.
    EXPECT_NEAR_V(Vector2(20, 10), At(line, 0.5f));
    EXPECT_NEAR_V(Vector2(30, 40), At(line, 1));
    auto fade = DoLineStrategy<float>::Create(1, 0);
    EXPECT_FLOAT_EQ(At(fade, 0), 1);
    // 1 + (0 - 1) * 0.25 = 0.75: the float line interpolates the same way as the vector one.
    EXPECT_FLOAT_EQ(At(fade, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(At(fade, 1), 0);
}

TEST(PathStrategyTest, SpiralWindsOutFromItsCentre) {
    // The expected points fit radius = 100·t, angle = 2π·turns·t, x = centre.x + r·sin(angle) and
    // y = centre.y + r·cos(angle). At t = 0.25 the angle is π/2, giving (25, 0); at t = 0.5 it is
    // π, giving (0, -50).
    auto spiral = MakeSpiralStrategy(Vector2(0, 0), 100, 1);
    EXPECT_NEAR_V(Vector2(0, 0), At(spiral, 0));
    EXPECT_NEAR_V(Vector2(25, 0), At(spiral, 0.25f));
    EXPECT_NEAR_V(Vector2(0, -50), At(spiral, 0.5f));
    auto moved = MakeSpiralStrategy(Vector2(10, 20), 100, 2);
    EXPECT_NEAR_V(Vector2(10, 20 + 50), At(moved, 0.5f));  // two turns: a whole one by t = 0.5
}

TEST(PathStrategyTest, CircleArcRunsFromBelowTheCentreToItsRight) {
    // Uses the same sin-for-x, cos-for-y convention as the spiral. Angle 0 puts the point at +y
    // (100, 70) and π/2 puts it at +x (120, 50), so the midpoint at π/4 lies 20/√2 along each
    // axis.
    auto arc = MakeCircleStrategy(Vector2(100, 50), 20, 20, 0, kPiF / 2);
    EXPECT_NEAR_V(Vector2(100, 70), At(arc, 0));
    EXPECT_NEAR_V(Vector2(120, 50), At(arc, 1));
    float r = 20 / std::sqrt(2.0f);
    EXPECT_NEAR_V(Vector2(100 + r, 50 + r), At(arc, 0.5f));
}

TEST(PathStrategyTest, EllipseArcInterpolatesEachRadius) {
    // x scales with the radius's x and y with its y, each interpolated on its own. At t = 0 the
    // angle π/2 with radii (10, 40) gives (10, 0). At t = 1 the angle π with radii (30, 20) gives
    // (0, -20). At t = 0.5 the radii are (20, 30) and the angle is 0.75π.
    auto arc = MakeElipseStrategy(Vector2(0, 0), Vector2(10, 40), Vector2(30, 20), kPiF / 2, kPiF);
    EXPECT_NEAR_V(Vector2(10, 0), At(arc, 0));
    EXPECT_NEAR_V(Vector2(0, -20), At(arc, 1));
    float phi = 0.75f * kPiF;
    EXPECT_NEAR_V(Vector2(20 * std::sin(phi), 30 * std::cos(phi)), At(arc, 0.5f));
}

class SplineTest : public ::testing::Test {
protected:
    // Held through its position face; the raw pointer only borrows it.
    DoSplineCalcStrategy* MakeSpline(std::vector<Vector2> points, float duration) {
        auto* spline = new DoSplineCalcStrategy();
        // Each call replaces m_holder and so drops the spline made by the call before. A raw
        // pointer from an earlier call must not be used after the next MakeSpline.
        m_holder = THolder<DoBaseStrategy<Vector2>>(spline);
        spline->SetDuration(duration);
        spline->SetPoints(points);
        return spline;
    }
    THolder<DoBaseStrategy<Vector2>> m_holder;
};

TEST_F(SplineTest, PassesThroughItsPointsAndEndsOnTheLast) {
    // With three points and duration 1, the middle point is reached at t = 0.5. The points are
    // spread evenly over the duration.
    MakeSpline({{0, 0}, {100, 50}, {200, 0}}, 1);
    EXPECT_NEAR_V(Vector2(0, 0), At(m_holder, 0));
    EXPECT_NEAR_V(Vector2(100, 50), At(m_holder, 0.5f));
    EXPECT_NEAR_V(Vector2(200, 0), At(m_holder, 1));
    // Going back into an earlier segment gives the same answers again.
    EXPECT_NEAR_V(Vector2(100, 50), At(m_holder, 0.5f));
    EXPECT_NEAR_V(Vector2(0, 0), At(m_holder, 0));
}

TEST_F(SplineTest, DurationScalesTheTimeRange) {
    MakeSpline({{0, 0}, {100, 50}, {200, 0}}, 4);
    // Duration 4 stretches the same curve, so the middle point now falls at t = 2 and the last at
    // t = 4.
    EXPECT_NEAR_V(Vector2(100, 50), At(m_holder, 2));
    EXPECT_NEAR_V(Vector2(200, 0), At(m_holder, 4));
}

TEST_F(SplineTest, OutsideItsRangeTheCurveExtendsItsEndSegments) {
    MakeSpline({{0, 0}, {100, 0}, {200, 0}}, 1);
    // Before 0: the first segment extended backwards (u < 0), along the line here.
    Vector2 before = At(m_holder, -0.1f);
    EXPECT_LT(before.x, 0);
    EXPECT_NEAR(before.y, 0, kEps);
    // After the end: the point hardly leaves the last point.
    Vector2 after = At(m_holder, 1.1f);
    EXPECT_NEAR(after.y, 0, kEps);
    // The tolerance of 25 is loose on purpose: only "near the last point" is asserted past the
    // end.
    EXPECT_NEAR(after.x, 200, 25);
}

TEST_F(SplineTest, HeadingIsTheDirectionOfTravel) {
    struct Case {
        Vector2 step;
        float heading;
    };
    // Headings fit atan2(dx, dy): a +y step gives 0, +x gives π/2, -y gives π and -x gives -π/2.
    // Evenly spaced straight points keep the direction the same at every sampled t.
    for (const Case& c : {Case{{0, 10}, 0}, Case{{10, 0}, kPiF / 2}, Case{{0, -10}, kPiF}, Case{{-10, 0}, -kPiF / 2}}) {
        auto* spline = MakeSpline({{0, 0}, c.step, c.step * 2, c.step * 3}, 1);
        // The same object, seen through its float base, returns the heading instead of the
        // position.
        DoBaseStrategy<float>* face = spline;
        for (float t : {0.1f, 0.5f, 0.9f}) {
            float heading = -999;
            ASSERT_TRUE(face->Calculate(heading, t));
            EXPECT_NEAR(heading, c.heading, kEps) << "step " << c.step.x << "," << c.step.y << " t " << t;
        }
    }
}

TEST_F(SplineTest, OnePointStaysThereAndNoPointsGiveTheStoredResults) {
    MakeSpline({{5, 6}}, 1);
    EXPECT_NEAR_V(Vector2(5, 6), At(m_holder, 0.3f));
    EXPECT_NEAR_V(Vector2(5, 6), At(m_holder, 2));
    // With no points, the spline still returns true, giving position (0, 0) and heading 0.
    auto* empty = MakeSpline({}, 1);
    EXPECT_NEAR_V(Vector2(0, 0), At(m_holder, 0.3f));
    float heading = 9, t = 0.5f;
    DoBaseStrategy<float>* face = empty;
    EXPECT_TRUE(face->Calculate(heading, t));
    EXPECT_FLOAT_EQ(heading, 0);
    // No time range: the first point, never a division by zero.
    MakeSpline({{1, 2}, {3, 4}}, 0);
    EXPECT_NEAR_V(Vector2(1, 2), At(m_holder, 0.5f));
}

TEST(LineSplineTest, StraightControlPointsFollowTheLineWithAFullTurnHeading) {
    std::vector<Vector2> points{{0, 0}, {0.5f, 0}, {1, 0}};
    // The control points lie in a unit frame: their x runs along from→to, so (0.5, 0) maps to the
    // midpoint (200, 100).
    auto position = MakeLineSplineStrategy(Vector2(100, 100), Vector2(300, 100), points);
    auto heading = MakeLineSplineStrategy<float>(Vector2(100, 100), Vector2(300, 100), points);
    float lastX = 100;
    for (float t : {0.2f, 0.5f, 0.8f, 1.0f}) {
        Vector2 p = At(position, t);
        EXPECT_NEAR(p.y, 100, kEps) << "t " << t;
        EXPECT_GT(p.x, lastX) << "t " << t;
        lastX = p.x;
        // This face reports 2π for travel along +x, where the point spline above reports π/2 for a
        // +x step, so the two faces' headings are not directly comparable.
        EXPECT_NEAR(At(heading, t), 2 * kPiF, kEps) << "t " << t;
    }
    EXPECT_NEAR_V(Vector2(100, 100), At(position, 0));
    EXPECT_NEAR_V(Vector2(200, 100), At(position, 0.5f));
    EXPECT_NEAR_V(Vector2(300, 100), At(position, 1));
}

TEST(LineSplineTest, SecondAxisRunsAlongTheQuarterTurnedVector) {
    // From (0, 0) to (0, 100): the frame's second axis is (-100, 0).
    auto position = MakeLineSplineStrategy(Vector2(0, 0), Vector2(0, 100), {{0, 0}, {0.5f, 0.5f}, {1, 0}});
    EXPECT_NEAR_V(Vector2(-50, 50), At(position, 0.5f));
    EXPECT_NEAR_V(Vector2(0, 100), At(position, 1));
}

TEST(LineSplineTest, EachFaceOwnsTheWholeObject) {
    // Counted tracks live instances, so the count catches a leak (stays above before) or a second
    // deletion through the copied holder.
    struct CountedSpline : DoLineSplineStrategy, CoreTest::Counted {};
    const int before = CoreTest::LiveCount::Value();
    {
        THolder<DoBaseStrategy<float>> face(new CountedSpline());
        EXPECT_EQ(CoreTest::LiveCount::Value(), before + 1);
        THolder<DoBaseStrategy<float>> copy = face;
    }
    EXPECT_EQ(CoreTest::LiveCount::Value(), before);
}

}  // namespace
