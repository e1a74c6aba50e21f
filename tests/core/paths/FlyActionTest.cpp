/*
 * Checks flights run by a CActionWorker. A CFlyAction drives a node's position, scale, angle and
 * own alpha from one path per channel over a duration, either linearly or eased. The Get variants
 * obtain their node from a delegate when they start. Each worker Update advances every running
 * action by dt; a finished action is removed on the next Update and its node reference dropped.
 * Nodes count themselves through CoreTest::Counted, so a test can check that a cleared flight
 * releases its node.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/actions/ActionWorker.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyActionGet.h"
#include "support/LiveCounter.h"

using namespace Core;

namespace {

constexpr float kPiF = 3.14159265f;

// Node mixes the live counter into a transform parent so LiveCount can see when a node is freed.
struct Node : CTransformParent, CoreTest::Counted {};

class FlyActionTest : public ::testing::Test {
protected:
    THolder<CTransformParent> node{new Node()};
    CActionWorker worker;
};

TEST_F(FlyActionTest, LinearMoveReachesEachQuarterAndFinishesOnTheFourthFrame) {
    auto fly = CreateMoveAction(node, 2, MakeLineStrategy(Vector2(0, 0), Vector2(100, 0)), false);
    worker.RunAction(fly);
    const float dt = 0.5f;
    // Duration 2 with 0.5 s steps moves a quarter of the 100 px each frame, reaching the end and
    // finishing on the fourth frame.
    for (float x : {25.0f, 50.0f, 75.0f}) {
        worker.Update(dt);
        EXPECT_FLOAT_EQ(node->GetPosition().x, x);
        EXPECT_FALSE(fly->IsFinished());
    }
    worker.Update(dt);
    EXPECT_FLOAT_EQ(node->GetPosition().x, 100);
    EXPECT_TRUE(fly->IsFinished());
    // The frame after finishing removes the action from the worker, and stopping it releases its
    // node.
    worker.Update(dt);
    EXPECT_TRUE(worker.GetActions().empty());
    EXPECT_FALSE(fly->GetNode().IsValid());  // dropped by Stop
}

TEST_F(FlyActionTest, SmoothMoveEasesInAndOut) {
    auto fly = CreateMoveAction(node, 2, MakeLineStrategy(Vector2(0, 0), Vector2(100, 0)), true);
    worker.RunAction(fly);
    // Easing follows 50 × (1 − cos(π t)) for t = 0.25, 0.5, 0.75, 1: slow at both ends and 50 at
    // the midpoint.
    const float expected[] = {50 * (1 - std::cos(kPiF / 4)), 50, 50 * (1 - std::cos(3 * kPiF / 4)), 100};
    for (float x : expected) {
        worker.Update(0.5f);
        EXPECT_NEAR(node->GetPosition().x, x, 1e-4f);
    }
    EXPECT_TRUE(fly->IsFinished());
}

TEST_F(FlyActionTest, OvershootingFrameLandsExactlyOnTheEnd) {
    for (bool smooth : {false, true}) {
        auto fly = CreateMoveAction(node, 1, MakeLineStrategy(Vector2(3, 7), Vector2(33.3f, -12.7f)), smooth);
        worker.RunAction(fly);
        worker.Update(0.7f);
        // The second 0.7 s step overshoots the 1 s flight to 1.4 s. Progress is clamped, so the
        // node lands exactly on the end point, which EXPECT_EQ checks bit for bit.
        worker.Update(0.7f);
        EXPECT_EQ(node->GetPosition(), Vector2(33.3f, -12.7f));
        EXPECT_TRUE(fly->IsFinished());
    }
}

TEST_F(FlyActionTest, ZeroDurationFinishesOnTheFirstTimedFrame) {
    auto fly = CreateFadeAction(node, 0, DoLineStrategy<float>::Create(1, 0), false);
    worker.RunAction(fly);
    worker.Update(0);  // no time yet: still at the start, never a NaN
    EXPECT_FLOAT_EQ(node->GetAlpha(), 1);
    EXPECT_FALSE(fly->IsFinished());
    // Any positive step completes a zero-length flight, so alpha jumps to the end value 0.
    worker.Update(0.016f);
    EXPECT_FLOAT_EQ(node->GetAlpha(), 0);
    EXPECT_TRUE(fly->IsFinished());
}

TEST_F(FlyActionTest, MoveLeavesTheOtherChannelsAloneUnderATranslucentParent) {
    THolder<CTransformParent> parent(new Node());
    parent->SetAlpha(0.5f);
    node->SetTransformParent(parent);
    node->SetTransform(0, 0, 2, 3, 0.25f, 0.8f);
    // A move writes only the position: the scale (2, 3), angle 0.25 and own alpha 0.8 set above
    // stay, and the parent's 0.5 alpha does not leak in.
    worker.RunAction(CreateMoveAction(node, 1, MakeLineStrategy(Vector2(0, 0), Vector2(10, 10)), false));
    worker.Update(0.5f);
    EXPECT_EQ(node->GetPosition(), Vector2(5, 5));
    EXPECT_EQ(node->GetScale(), Vector2(2, 3));
    EXPECT_FLOAT_EQ(node->GetAngle(), 0.25f);
    EXPECT_FLOAT_EQ(node->GetAlpha(), 0.8f);
    node->SetTransformParent(nullptr);
}

TEST_F(FlyActionTest, FadeDrivesTheOwnAlphaNotTheWorldAlpha) {
    THolder<CTransformParent> parent(new Node());
    parent->SetAlpha(0.5f);
    node->SetTransformParent(parent);
    worker.RunAction(CreateFadeAction(node, 1, DoLineStrategy<float>::Create(1, 0), false));
    worker.Update(0.25f);
    // A quarter of the fade takes own alpha from 1 to 0.75; the world alpha multiplies in the
    // parent's 0.5 to give 0.375.
    EXPECT_FLOAT_EQ(node->GetAlpha(), 0.75f);
    EXPECT_FLOAT_EQ(node->GetWorldAlpha(), 0.375f);
    node->SetTransformParent(nullptr);
}

TEST_F(FlyActionTest, EveryChannelFollowsItsPath) {
    // The channel paths go in the order position, scale, angle, alpha; half way through, each is
    // at its midpoint.
    worker.RunAction(CFlyAction::Create(node, 1, MakeLineStrategy(Vector2(0, 0), Vector2(10, 20)),
                                        MakeLineStrategy(Vector2(1, 1), Vector2(3, 5)),
                                        DoLineStrategy<float>::Create(0, 2), DoLineStrategy<float>::Create(0, 1),
                                        false));
    worker.Update(0.5f);
    EXPECT_EQ(node->GetPosition(), Vector2(5, 10));
    EXPECT_EQ(node->GetScale(), Vector2(2, 3));
    EXPECT_FLOAT_EQ(node->GetAngle(), 1);
    EXPECT_FLOAT_EQ(node->GetAlpha(), 0.5f);
}

TEST_F(FlyActionTest, MoveAndFadeOnOneNodeRunSideBySide) {
    auto move = CreateMoveAction(node, 1, MakeLineStrategy(Vector2(0, 0), Vector2(100, 0)), false);
    auto fade = CreateFadeAction(node, 2, DoLineStrategy<float>::Create(1, 0), false);
    worker.RunAction(move);
    worker.RunAction(fade);
    worker.Update(0.5f);
    EXPECT_FLOAT_EQ(node->GetPosition().x, 50);
    EXPECT_FLOAT_EQ(node->GetAlpha(), 0.75f);
    // After 1.5 s the 1 s move has ended at 100 and the 2 s fade is at 0.25.
    worker.Update(0.5f);
    worker.Update(0.5f);
    EXPECT_FLOAT_EQ(node->GetPosition().x, 100);
    EXPECT_FLOAT_EQ(node->GetAlpha(), 0.25f);
    // A path that produces nothing lets other code move the channel meanwhile.
    node->SetPosition(7, 7);
    worker.Update(0.5f);
    EXPECT_EQ(node->GetPosition(), Vector2(7, 7));
    EXPECT_FLOAT_EQ(node->GetAlpha(), 0);
}

TEST_F(FlyActionTest, ReplacedPathTakesOver) {
    auto fly = CreateMoveAction(node, 1, MakeLineStrategy(Vector2(0, 0), Vector2(100, 0)), false);
    // Paths replaced before the run are the ones used: position stays at (0, 0) and alpha rises
    // from 0 to 0.5 by half time.
    fly->SetPositionPath(MakeDoNothingStrategy<Vector2>());
    fly->SetAlphaPath(DoLineStrategy<float>::Create(0, 1));
    worker.RunAction(fly);
    worker.Update(0.5f);
    EXPECT_EQ(node->GetPosition(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(node->GetAlpha(), 0.5f);
}

TEST_F(FlyActionTest, ClearedFlightKeepsTheLastValuesAndLetsTheNodeGo) {
    const int before = CoreTest::LiveCount::Value();
    THolder<CTransformParent> own(new Node());
    worker.RunAction(CreateMoveAction(own, 1, MakeLineStrategy(Vector2(0, 0), Vector2(100, 0)), false));
    worker.Update(0.25f);
    // Clear stops the flight at 25, a quarter of the way, and drops the worker's hold on the node,
    // so releasing own brings the live count back.
    worker.Clear();
    EXPECT_FLOAT_EQ(own->GetPosition().x, 25);
    own = nullptr;
    EXPECT_EQ(CoreTest::LiveCount::Value(), before);
}

// Supplier stands in as a node source and counts how often either getter is called.
struct Supplier {
    THolder<CTransformParent> first, second;
    int calls = 0;
    THolder<CTransformParent> First() { ++calls; return first; }
    THolder<CTransformParent> Second() { ++calls; return second; }
};

TEST_F(FlyActionTest, GetVariantTakesItsNodeWhenItStarts) {
    Supplier supplier;
    auto fly = CreateMoveActionGet(MakeDelegate(&supplier, &Supplier::First), 1,
                                   MakeLineStrategy(Vector2(0, 0), Vector2(10, 0)), false);
    supplier.first = node;  // the node is there only by the time the flight starts
    EXPECT_EQ(supplier.calls, 0);
    worker.RunAction(fly);
    // The getter runs once, at RunAction, not when the action is created.
    EXPECT_EQ(supplier.calls, 1);
    EXPECT_EQ(fly->GetNode(), node);
    worker.Update(1);
    EXPECT_FLOAT_EQ(node->GetPosition().x, 10);
}

TEST_F(FlyActionTest, GetVariantWithoutGetterFliesNothing) {
    auto fly = CreateFadeActionGet(CFlyActionGet::NodeGetter(), 1, DoLineStrategy<float>::Create(1, 0), false);
    worker.RunAction(fly);
    // An empty getter leaves no node, yet the flight still runs out its 1 s and finishes.
    EXPECT_FALSE(fly->GetNode().IsValid());
    worker.Update(1);
    EXPECT_TRUE(fly->IsFinished());
}

}  // namespace
