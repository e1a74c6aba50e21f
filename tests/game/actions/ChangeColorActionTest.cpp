/*
 * Checks the colour-change action, which splits a sprite's 0xAARRGGBB colour into four channel
 * bytes, hands each channel strategy that byte as a float together with the progress t, and writes
 * each result back truncated into its byte. A recording fixed-value strategy lets the tests see
 * what the action passed in. The cases cover the channel split, easing when smoothing is on, the
 * update that finishes the action, and the sprite reference being released once a worker stops the
 * finished action.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/actions/ActionWorker.h"
#include "core/paths/DoLineStrategy.h"
#include "game/actions/ChangeColorAction.h"

namespace {

using Core::CChangeColorAction;
using Core::THolder;

// Writes a fixed value, and records the channel value and the t it was given.
class FixedStrategy : public Core::DoBaseStrategy<float> {
public:
    explicit FixedStrategy(float value) : m_value(value) {}
    // Records the incoming value before overwriting it, so `seen` holds the channel byte the
    // action read from the sprite and `times` the progress it passed.
    bool Calculate(float& out, const float& t) override {
        seen.push_back(out);
        times.push_back(t);
        out = m_value;
        return true;
    }
    std::vector<float> seen, times;

private:
    float m_value;
};

THolder<FixedStrategy> Fixed(float value) { return THolder<FixedStrategy>(new FixedStrategy(value)); }

THolder<Core::CSprite> Sprite(std::uint32_t colour) { return Core::CSprite::Create(nullptr, 2, colour); }

TEST(ChangeColorActionTest, SplitsTheChannelsAndWritesThemTruncated) {
    auto sprite = Sprite(0x80402010u);
    auto a = Fixed(255.9f), r = Fixed(0.99f), g = Fixed(17.5f), b = Fixed(200.0f);
    // 0x80402010 splits into alpha 128, red 64, green 32 and blue 16. One update of 0.5 over a
    // duration of 2 gives t = 0.25. Truncation turns 255.9 into 0xFF, 0.99 into 0, 17.5 into 0x11
    // and 200 into 0xC8, which gives 0xFF0011C8.
    auto action = CChangeColorAction::Create(sprite, 2.0f, a, r, g, b, false);
    action->Update(0.5f);
    EXPECT_EQ(a->seen, std::vector<float>{128});
    EXPECT_EQ(r->seen, std::vector<float>{64});
    EXPECT_EQ(g->seen, std::vector<float>{32});
    EXPECT_EQ(b->seen, std::vector<float>{16});
    EXPECT_EQ(r->times, std::vector<float>{0.25f});
    EXPECT_EQ(sprite->GetColor(), 0xFF0011C8u);
    EXPECT_FALSE(action->IsFinished());
}

TEST(ChangeColorActionTest, ChangeColorKeepsTheAlphaByte) {
    auto sprite = Sprite(0x7F102030u);
    // One line strategy drives red, green and blue while alpha 0x7F stays. At t 0.5 a line from 0
    // to 200 gives 100 (0x64), and at t 1 it gives 200 (0xC8).
    auto action = Core::ChangeColor(sprite, 1.0f, Core::MakeLineStrategy(0.0f, 200.0f), false);
    action->Update(0.5f);
    EXPECT_EQ(sprite->GetColor(), 0x7F646464u);
    action->Update(0.5f);
    EXPECT_EQ(sprite->GetColor(), 0x7FC8C8C8u);
    EXPECT_TRUE(action->IsFinished());
}

TEST(ChangeColorActionTest, FinishesAtTheFirstUpdateThatReachesTheDuration) {
    struct Case {
        const char* name;
        float duration, dt;
        bool smooth;
        int updates;
    };
    // With steps of 0.3, the fourth update reaches 1.2, and the last t passed is still exactly 1.
    // Zero durations finish on the first update with t 1, even when the step is 0.
    const Case cases[] = {
        {"even steps", 1.0f, 0.25f, false, 4},
        {"overshoot", 1.0f, 0.3f, false, 4},
        {"smoothed", 1.0f, 0.3f, true, 4},
        {"zero duration", 0.0f, 0.1f, false, 1},
        {"zero duration, zero step", 0.0f, 0.0f, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto blue = Fixed(9);
        auto action = CChangeColorAction::Create(Sprite(0), c.duration, nullptr, nullptr, nullptr, blue, c.smooth);
        int updates = 0;
        // The cap of 100 updates stops an action that never finishes from hanging the loop.
        while (!action->IsFinished() && updates < 100) {
            action->Update(c.dt);
            ++updates;
        }
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(blue->times.back(), 1.0f);
    }
}

TEST(ChangeColorActionTest, SmoothingEasesTheProgress) {
    auto blue = Fixed(0);
    auto action = CChangeColorAction::Create(Sprite(0), 4.0f, nullptr, nullptr, nullptr, blue, true);
    action->Update(1.0f);
    action->Update(1.0f);
    ASSERT_EQ(blue->times.size(), 2u);
    // Smoothing maps linear progress p to (1 − cos(πp)) / 2. So p 0.25 gives about 0.146 and p 0.5
    // gives exactly 0.5.
    EXPECT_FLOAT_EQ(blue->times[0], (1 - std::cos(std::numbers::pi_v<float> / 4)) / 2);
    EXPECT_FLOAT_EQ(blue->times[1], 0.5f);
}

TEST(ChangeColorActionTest, SettersReplaceTheStrategiesAndStopLetsTheSpriteGo) {
    auto sprite = Sprite(0x01020304u);
    // The setters override the strategy given to ChangeColor channel by channel. Green set to null
    // leaves its byte 0x03 untouched, giving 0x0A, 0x14, 0x03, 0x28.
    auto action = Core::ChangeColor(sprite, 1.0f, Fixed(50), false);
    action->SetAlphaStrategy(Fixed(10));
    action->SetRedStrategy(Fixed(20));
    action->SetGreenStrategy(nullptr);
    action->SetBlueStrategy(Fixed(40));
    action->SetSmooth(true);
    Core::CActionWorker worker;
    worker.RunAction(action);
    // While the worker runs the action, the sprite carries one reference besides the test's own.
    // That reference is gone once the worker stops the finished action.
    EXPECT_EQ(sprite->GetRefCount(), 2);
    worker.Update(1.0f);
    EXPECT_EQ(sprite->GetColor(), 0x0A140328u);
    EXPECT_TRUE(action->IsFinished());
    worker.Update(0.1f);  // the worker stops it
    EXPECT_EQ(sprite->GetRefCount(), 1);
}

}  // namespace
