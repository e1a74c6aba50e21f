/*
 * Checks how the per-frame button queue reports press and release edges and the held state. The
 * cases are a click inside one frame, what survives the next NewFrame, and a ReleaseAll call.
 */
#include <gtest/gtest.h>

#include "platform/FrameInput.h"

namespace {

using Platform::FrameInputQueue;

TEST(FrameInputQueueTest, AClickWithinOneFrameShowsBothEdgesAndIsHeldUntilTheNextFrame) {
    FrameInputQueue input;
    input.NewFrame();
    input.Press(1);
    input.Release(1);
    EXPECT_TRUE(input.Down(1));
    EXPECT_TRUE(input.Up(1));
    EXPECT_TRUE(input.Held(1));  // code that polls the button sees the press

    input.NewFrame();
    EXPECT_FALSE(input.Down(1));
    EXPECT_FALSE(input.Up(1));
    EXPECT_FALSE(input.Held(1));
}

TEST(FrameInputQueueTest, APressAfterAQuickClickInTheSameFrameStaysHeld) {
    FrameInputQueue input;
    input.NewFrame();
    input.Press(1);
    input.Release(1);
    input.Press(1);
    input.NewFrame();
    // A release followed by a press in the same frame leaves the button held into the next frame,
    // and only the later Release ends it.
    EXPECT_TRUE(input.Held(1));
    input.Release(1);
    EXPECT_TRUE(input.Up(1));
    EXPECT_FALSE(input.Held(1));
}

TEST(FrameInputQueueTest, LosingTheKeyboardReleasesAQuickClickAtOnce) {
    FrameInputQueue input;
    input.NewFrame();
    input.Press(1);
    input.Release(1);
    input.ReleaseAll();
    EXPECT_FALSE(input.Held(1));
    EXPECT_TRUE(input.Up(1));
}

}  // namespace
