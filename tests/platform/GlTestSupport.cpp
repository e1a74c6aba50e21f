/*
 * Implements the helpers the GL tests share: solid textures filled through a whole-texture lock,
 * quads spanning a rectangle with texture coordinates 0 to 1, channel-wise colour comparisons
 * within a tolerance, and the fixture's set-up, which titles and initiates its engine and stops
 * the test if that fails.
 */
#include "GlTestSupport.h"

#include <cstdio>
#include <cstdlib>

namespace GlTest {

// Locks the whole texture for writing (an all-zero rectangle) and fills width times height texels.
Platform::Texture SolidTexture(Platform::IEngine& engine, int width, int height, std::uint32_t colour) {
    Platform::Texture t = engine.CreateTexture(width, height);
    std::uint32_t* p = engine.LockTexture(t, false, 0, 0, 0, 0);
    for (int i = 0; i < width * height; ++i) p[i] = colour;
    engine.UnlockTexture(t);
    return t;
}

Platform::Quad RectQuad(float left, float top, float right, float bottom, Platform::Texture texture,
                        std::uint32_t colour, int blendSrc, int blendDst) {
    Platform::Quad q;
    // Corners run clockwise from top-left, each carrying its texture coordinate, so the whole
    // texture is stretched over the rectangle.
    q.v[0] = {left, top, 0, colour, 0, 0};
    q.v[1] = {right, top, 0, colour, 1, 0};
    q.v[2] = {right, bottom, 0, colour, 1, 1};
    q.v[3] = {left, bottom, 0, colour, 0, 1};
    q.texture = texture;
    q.blendSrc = blendSrc;
    q.blendDst = blendDst;
    return q;
}

namespace {

::testing::AssertionResult Compare(std::uint32_t actual, std::uint32_t expected, int tolerance, int channels) {
    for (int c = 0; c < channels; ++c) {
        // Channel c is byte c counted from the low end, so 3 channels cover the colour bytes and
        // leave out the top alpha byte.
        int a = (actual >> (8 * c)) & 0xFF, e = (expected >> (8 * c)) & 0xFF;
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "got %08X, expected %08X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult SameColour(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    return Compare(actual, expected, tolerance, 3);
}

::testing::AssertionResult SameArgb(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    return Compare(actual, expected, tolerance, 4);
}

void GlEngineTest::SetUp() {
    engine.SetState(Platform::StringState::Title, "Test");
    // Failing here stops the test before its body runs.
    ASSERT_TRUE(engine.Initiate()) << engine.GetErrorMessage();
}

}  // namespace GlTest
