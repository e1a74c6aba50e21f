/*
 * Tests CTransformKey arithmetic, the key strategy that maps a progress value to an interpolated
 * pose, and CKeyAnimator, which writes that pose onto a CTransformParent. Pose builds keys whose
 * fields are all linear in one number, so ExpectPose can tell from that number alone where between
 * two keys a result lies. Strategy::Calculate writes into its output and returns false when it
 * writes nothing. Tests cover interpolation, extrapolation before the first key, single-key, empty
 * and short lists, and the reference counts of the animator and its target.
 */
#include <gtest/gtest.h>

#include "core/anim/KeyAnimator.h"
#include "core/anim/TransformKey.h"
#include "core/tree/TransformParent.h"

using namespace Core;

namespace {

using Keys = CKeyAnimator::Keys;
using Strategy = CKeyAnimator::Strategy;

// Gives x = v, y = 2v, scale (10 + v, 20 + v), angle v / 10 and alpha v / 100.
CTransformKey Pose(float v) { return CTransformKey(v, 2 * v, 10 + v, 20 + v, v / 10, v / 100); }

void ExpectPose(const CTransformKey& k, float v) {
    EXPECT_FLOAT_EQ(k.x, v);
    EXPECT_FLOAT_EQ(k.y, 2 * v);
    EXPECT_FLOAT_EQ(k.scale.x, 10 + v);
    EXPECT_FLOAT_EQ(k.scale.y, 20 + v);
    EXPECT_FLOAT_EQ(k.angle, v / 10);
    EXPECT_FLOAT_EQ(k.alpha, v / 100);
}

// Keys whose every component is linear in the key's value, so the
// interpolated value shows where between the keys a pose lies.
Keys FourKeys() { return {{0.0f, Pose(0)}, {0.2f, Pose(20)}, {0.68f, Pose(68)}, {1.0f, Pose(100)}}; }

TEST(TransformKeyTest, ArithmeticTouchesColourOnlyWhenTheLeftKeyHasOne) {
    CTransformKey a(1, 2, 3, 4, 5, 6);
    CTransformKey b(1, 2, 3, 4, 5, 6);
    b.colour[0] = 7;
    EXPECT_FALSE(a != b);  // a carries no colour
    b.hasColour = true;
    // Once the left key has a colour, the colour difference counts.
    EXPECT_TRUE(b != a);
    // b has a colour and a does not. So 2 × b + a gives x = 1 × 2 + 1 = 3, alpha = 6 × 2 + 6 = 18
    // and colour = 7 × 2 + 0 = 14, while scaling the colourless a leaves its colour at 0.
    CTransformKey sum = b * 2.0f + a;
    EXPECT_EQ(sum.x, 3);
    EXPECT_EQ(sum.alpha, 18);
    EXPECT_EQ(sum.colour[0], 14);
    EXPECT_EQ((a * 2.0f).colour[0], 0);
    EXPECT_TRUE(CTransformKey(1, 2, 3, 4, 5, 6) != CTransformKey(1, 2, 3, 4, 5, 6.5f));
}

TEST(KeyStrategyTest, InterpolatesBetweenTheKeysAroundTheProgress) {
    Strategy s;
    s.SetKeys(FourKeys());
    CTransformKey out;
    ASSERT_TRUE(s.Calculate(out, 0.5f));
    // u = 0.3 / 0.48 = 5/8 between 20 and 68.
    ExpectPose(out, 20 + 48 * 0.625f);

    // Exactly on an inner key yields that key.
    ASSERT_TRUE(s.Calculate(out, 0.68f));
    ExpectPose(out, 68);
    ASSERT_TRUE(s.Calculate(out, 0.2f));
    ExpectPose(out, 20);
}

TEST(KeyStrategyTest, FollowsTheProgressBothWays) {
    Strategy s;
    s.SetKeys(FourKeys());
    CTransformKey out;
    // Forward, then backwards as a reversed animation does.
    const float ts[] = {0.1f, 0.3f, 0.9f, 0.7f, 0.5f, 0.15f, 0.05f};
    for (float t : ts) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(s.Calculate(out, t));
        // Piecewise-linear reference over 0–0.2, 0.2–0.68 (width 0.48) and 0.68–1 (width 0.32).
        // For example, 0.9 gives 68 + 0.22 / 0.32 × 32 = 90.
        float expected = t <= 0.2f ? t * 100 : t <= 0.68f ? 20 + (t - 0.2f) / 0.48f * 48 : 68 + (t - 0.68f) / 0.32f * 32;
        EXPECT_NEAR(out.x, expected, 1e-3);
    }
}

TEST(KeyStrategyTest, LastKeyIsWrittenOnlyWhenThePoseDiffers) {
    Strategy s;
    s.SetKeys(FourKeys());
    CTransformKey out = Pose(3);
    // Progress 1 lands on the last key, so the pose becomes 100.
    EXPECT_TRUE(s.Calculate(out, 1.0f));
    ExpectPose(out, 100);
    EXPECT_FALSE(s.Calculate(out, 1.0f));  // already there
    // The search starts from the first key again.
    ASSERT_TRUE(s.Calculate(out, 0.1f));
    EXPECT_FLOAT_EQ(out.x, 10);
}

TEST(KeyStrategyTest, BeforeTheFirstKeyExtrapolatesTheFirstSegment) {
    Strategy s;
    s.SetKeys({{0.5f, Pose(50)}, {1.0f, Pose(100)}});
    CTransformKey out;
    // Before the first key at 0.5, the 0.5–1 segment is extended: 50 + (0.25 − 0.5) / 0.5 × 50 =
    // 25.
    ASSERT_TRUE(s.Calculate(out, 0.25f));
    EXPECT_FLOAT_EQ(out.x, 25);
}

TEST(KeyStrategyTest, SingleKeyAtOnePinsThePose) {
    Strategy s;
    s.SetKeys({{1.0f, Pose(7)}});
    // Any progress yields the only key. A repeat call with the same progress writes nothing and
    // returns false.
    for (float t : {0.0f, 0.4f, 1.0f, 0.9f}) {
        SCOPED_TRACE(t);
        CTransformKey out = Pose(0);
        EXPECT_TRUE(s.Calculate(out, t));
        ExpectPose(out, 7);
        EXPECT_FALSE(s.Calculate(out, t));
    }
}

TEST(KeyStrategyTest, EmptyListProducesNothing) {
    Strategy s;
    CTransformKey out = Pose(1);
    EXPECT_FALSE(s.Calculate(out, 0.5f));
    // Empty keys, whether default or set, return false and leave the output at Pose(1).
    s.SetKeys({});
    EXPECT_FALSE(s.Calculate(out, 0.5f));
    ExpectPose(out, 1);
}

TEST(KeyStrategyTest, ListEndingBelowOneNeverStepsPastItsLastKey) {
    Strategy s;
    s.SetKeys({{0.0f, Pose(0)}, {0.5f, Pose(50)}});
    CTransformKey out;
    // Progress beyond 0.5, even 2.0, never moves x past the last key's 50.
    for (float t : {0.9f, 2.0f, 0.25f, 0.9f}) {
        SCOPED_TRACE(t);
        s.Calculate(out, t);
        EXPECT_LE(out.x, 50);
    }
}

TEST(KeyAnimatorTest, PosesItsTargetFromTheKeys) {
    THolder<CTransformParent> node(new CTransformParent());
    THolder<CKeyAnimator> animator = CKeyAnimator::Create(node, FourKeys());
    THolder<IUpdateble> asUpdateble = animator;
    // Updating through the interface copies position, scale, angle and alpha of the interpolated
    // pose onto the node, here with v = 50.
    asUpdateble->Update(0.5f);
    const float v = 20 + 48 * 0.625f;
    EXPECT_FLOAT_EQ(node->GetPosition().x, v);
    EXPECT_FLOAT_EQ(node->GetPosition().y, 2 * v);
    EXPECT_FLOAT_EQ(node->GetScale().x, 10 + v);
    EXPECT_FLOAT_EQ(node->GetScale().y, 20 + v);
    EXPECT_FLOAT_EQ(node->GetAngle(), v / 10);
    EXPECT_FLOAT_EQ(node->GetAlpha(), v / 100);

    asUpdateble->Update(1.0f);
    EXPECT_FLOAT_EQ(node->GetPosition().x, 100);
}

TEST(KeyAnimatorTest, EmptyKeysNeverTouchTheTarget) {
    THolder<CTransformParent> node(new CTransformParent());
    node->SetTransform(1, 2, 3, 4, 0.5f, 0.25f);
    THolder<CKeyAnimator> animator = CKeyAnimator::Create(node, {});
    // With no keys, the target keeps the transform it was given.
    animator->Update(0.5f);
    EXPECT_EQ(node->GetPosition(), Vector2(1, 2));
    EXPECT_EQ(node->GetScale(), Vector2(3, 4));
    EXPECT_EQ(node->GetAngle(), 0.5f);
    EXPECT_EQ(node->GetAlpha(), 0.25f);
}

TEST(KeyAnimatorTest, HolderOfTheInterfaceKeepsTheAnimatorAndItsTarget) {
    THolder<CTransformParent> node(new CTransformParent());
    THolder<IUpdateble> held;
    {
        THolder<CKeyAnimator> animator = CKeyAnimator::Create(node, FourKeys());
        held = animator;
        EXPECT_EQ(static_cast<void*>(held.Get()), static_cast<void*>(animator.Get()));  // its first base
        // Inside the scope the animator has two holders: the local one and the interface one.
        EXPECT_EQ(animator->GetRefCount(), 2);
    }
    // The animator holds the node. Releasing the last animator holder brings the node's count back
    // to 1.
    EXPECT_EQ(node->GetRefCount(), 2);
    held = THolder<IUpdateble>();
    EXPECT_EQ(node->GetRefCount(), 1);
}

TEST(AddTransformKeyTest, AppendsAColourlessKeyAtTheEnd) {
    Keys keys = {{0.0f, Pose(1)}};
    // Arguments are progress, x, y, scale x, scale y, angle and alpha, in that order. The key is
    // appended without colour.
    AddTransformKey(keys, 0.5f, 1, 2, 3, 4, 5, 0.25f);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys.back().first, 0.5f);
    const CTransformKey& key = keys.back().second;
    EXPECT_EQ(key.x, 1);
    EXPECT_EQ(key.y, 2);
    EXPECT_EQ(key.scale.x, 3);
    EXPECT_EQ(key.scale.y, 4);
    EXPECT_EQ(key.angle, 5);
    EXPECT_EQ(key.alpha, 0.25f);
    EXPECT_FALSE(key.hasColour);
    for (float c : key.colour) EXPECT_EQ(c, 0);
}

}  // namespace
