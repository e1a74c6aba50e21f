#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/anim/Animation.h"
#include "game/actions/DangleMoveAction.h"

namespace {

using Core::THolder;

int UpdatesToFinish(const THolder<CDangleMoveAction>& action, int limit) {
    int updates = 0;
    while (!action->IsFinished() && updates < limit) {
        action->Update(0.02f);
        ++updates;
    }
    return updates;
}

TEST(DangleMoveActionTest, TheSwingStartsAtZeroAndGrowsGradually) {
    THolder<Core::CComponent> hook = Core::CAnimation::Create();
    auto action = CDangleMoveAction::Create(hook, 0.02f, 1.0f, 3, 1.0f);
    action->Update(0.1f);
    const float first = 3 * 0.005f * 0.02f * std::sin(0.1f * (std::numbers::pi_v<float> / 2) / 1.0f);
    EXPECT_FLOAT_EQ(action->GetAngle(), first);
    EXPECT_FLOAT_EQ(hook->GetAngle(), first);

    // The eased amplitude creeps toward 0.02: after a quarter period the
    // angle is still far below scale × 0.02.
    for (int i = 0; i < 9; ++i) action->Update(0.1f);
    EXPECT_GT(hook->GetAngle(), 10 * first);
    EXPECT_LT(hook->GetAngle(), 3 * 0.02f * 0.1f);
}

TEST(DangleMoveActionTest, TheDecayDecidesWhenTheSwingEnds) {
    // 0.9^21 ≈ 0.109, 0.9^22 ≈ 0.098: the envelope first reaches 0.1 at update 22.
    EXPECT_EQ(UpdatesToFinish(CDangleMoveAction::Create(Core::CAnimation::Create(), 1.0f, 1.0f, 1, 0.9f), 1000), 22);
    // An amplitude already at most 1 - decay ends at once.
    EXPECT_EQ(UpdatesToFinish(CDangleMoveAction::Create(Core::CAnimation::Create(), 0.05f, 1.0f, 1, 0.9f), 1000), 1);
    // A decay of 1 swings for ever, as the menu's bubbles and the basement's hook do.
    auto forever = CDangleMoveAction::Create(Core::CAnimation::Create(), 0.015f, 1.0f, 1, 1.0f);
    EXPECT_EQ(UpdatesToFinish(forever, 5000), 5000);
    EXPECT_EQ(forever->GetEnvelope(), 0.015f);
}

}  // namespace
