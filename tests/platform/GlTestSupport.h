#pragma once
// Shared set-up of the OpenGL engine tests: an engine initiated on the
// offscreen driver, solid textures, axis-aligned quads and pixel reads.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/GlEngine.h"

namespace GlTest {

// A texture of one colour (ARGB).
Platform::Texture SolidTexture(Platform::IEngine& engine, int width, int height, std::uint32_t colour);

// The quad covering [left, right) × [top, bottom) with the whole texture.
Platform::Quad RectQuad(float left, float top, float right, float bottom, Platform::Texture texture,
                        std::uint32_t colour, int blendSrc = 1, int blendDst = 6);

// Red, green and blue within `tolerance` of each other (alpha ignored).
::testing::AssertionResult SameColour(std::uint32_t actual, std::uint32_t expected, int tolerance = 2);
// All four channels within `tolerance`.
::testing::AssertionResult SameArgb(std::uint32_t actual, std::uint32_t expected, int tolerance = 2);

class GlEngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { engine.Shutdown(); }
    std::uint32_t Pixel(int x, int y, Platform::Target target = 0) {
        return engine.ReadPixels(target, x, y, 1, 1)[0];
    }

    Platform::GlEngine engine;
};

}  // namespace GlTest
