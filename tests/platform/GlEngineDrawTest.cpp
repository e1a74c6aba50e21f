/*
 * Draws through the OpenGL engine and reads pixels back to check blending, clipping, render-target
 * copies, texture address modes, point sprites, batches and texture updates. The first test
 * replays the same quads into the headless engine and recomputes each sampled pixel in software
 * from the recorded quads, which gives a reference independent of GL. Parameterised suites draw
 * one quad per blend pair and one per address mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "GlTestSupport.h"
#include "platform/HeadlessEngine.h"

using GlTest::GlEngineTest;
using GlTest::RectQuad;
using GlTest::SameArgb;
using GlTest::SameColour;
using GlTest::SolidTexture;
using Platform::AddressAxis;
using Platform::Quad;

namespace {

// Sprites as the scene lists hand them over: overlapping, equal layers in
// the order they entered, some see-through.
void DrawSprites(Platform::IEngine& engine) {
    // Textures are one colour, so Expected can take any quad's colour from texel 0.
    auto red = SolidTexture(engine, 16, 16, 0xFFFF0000);
    auto green = SolidTexture(engine, 16, 16, 0xFF00FF00);
    auto halfBlue = SolidTexture(engine, 8, 8, 0x800000FF);
    engine.BeginScene(0);
    engine.Clear(0xFF000000);
    // Quads are handed over in list order, and each later quad blends over the earlier ones.
    engine.RenderQuad(RectQuad(10, 10, 110, 60, red, 0xFFFFFFFF));
    engine.RenderQuad(RectQuad(60, 30, 160, 90, green, 0xFFFFFFFF));      // drawn later, lies above
    engine.RenderQuad(RectQuad(100, 40, 200, 120, halfBlue, 0xFFFFFFFF)); // texel alpha
    engine.RenderQuad(RectQuad(20, 70, 80, 130, red, 0x40FFFFFF));        // vertex alpha
    engine.RenderQuad(RectQuad(150, 5, 190, 35, green, 0xFF808080));      // darkened
    engine.EndScene();
}

// What the recorded quads show at a pixel's centre: axis-aligned quads of
// one-colour textures, blend pair (1, 6), over the cleared black.
std::uint32_t Expected(Platform::HeadlessEngine& headless, int px, int py) {
    // Starts from the cleared black and applies every covering quad in record order with
    // source-alpha blending: rgb = src × a + rgb × (1 − a).
    double rgb[3] = {0, 0, 0};
    for (const Quad& q : headless.Quads()) {
        float cx = px + 0.5f, cy = py + 0.5f;
        // Tests the pixel centre against a half-open box from v[0] to v[2]. A quad spanning 10 to
        // 110 covers pixel 10 but not pixel 110.
        if (cx < q.v[0].x || cx >= q.v[2].x || cy < q.v[0].y || cy >= q.v[2].y) continue;
        std::uint32_t texel = headless.Textures().Get(q.texture)->pixels[0];
        // RectQuad takes a single colour, so vertex 0 stands for the whole quad.
        std::uint32_t colour = q.v[0].colour;
        auto channel = [](std::uint32_t c, int shift) { return ((c >> shift) & 0xFF) / 255.0; };
        // Alpha is texel alpha times vertex alpha. Vertex alpha 0x40 over opaque red gives 64 /
        // 255 ≈ 0.25, so red ends near 0x40 over black, matching the spot check below.
        double alpha = channel(texel, 24) * channel(colour, 24);
        for (int c = 0; c < 3; ++c) {
            int shift = 16 - 8 * c;
            double src = channel(texel, shift) * channel(colour, shift) * 255.0;
            rgb[c] = src * alpha + rgb[c] * (1 - alpha);
        }
    }
    // Rounds and clamps each channel to a byte, and sets full alpha since only colour is compared.
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return 0xFF000000u | byte(rgb[0]) << 16 | byte(rgb[1]) << 8 | byte(rgb[2]);
}

}  // namespace

TEST_F(GlEngineTest, SpriteSceneMatchesTheHeadlessRecord) {
    Platform::HeadlessEngine headless;
    DrawSprites(headless);
    DrawSprites(engine);
    auto pixels = engine.ReadPixels(0, 0, 0, 220, 140);
    int checked = 0;
    // Samples every fourth row and third column: 35 rows × 73 columns = 2555 pixels, enough to
    // pass the check that more than 2000 were compared.
    for (int y = 2; y < 140; y += 4) {
        for (int x = 1; x < 220; x += 3) {
            ASSERT_TRUE(SameColour(pixels[y * 220 + x], Expected(headless, x, y))) << "at " << x << ", " << y;
            ++checked;
        }
    }
    // Spot checks that the reference itself sees the overlaps.
    EXPECT_TRUE(SameColour(pixels[35 * 220 + 80], 0x00FF00));   // green above red
    EXPECT_TRUE(SameColour(pixels[80 * 220 + 30], 0x400000));   // a quarter of red
    // Vertex colour 0x80 halves green: 255 × 128 / 255 = 128 = 0x80.
    EXPECT_TRUE(SameColour(pixels[20 * 220 + 160], 0x008000));  // darkened green
    EXPECT_GT(checked, 2000);
}

// Background (100, 100, 100); texel (192, 128, 64) opaque; vertex colour
// (64, 64, 64) at alpha 128.
struct BlendCase {
    // first and second form the blend pair handed to RectQuad, and expected is the colour read at
    // the quad's centre.
    int first, second;
    std::uint32_t expected;
};

class GlBlendTest : public GlEngineTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(GlBlendTest, PairGivesItsPixel) {
    const BlendCase& c = GetParam();
    auto texture = SolidTexture(engine, 4, 4, 0xFFC08040);
    engine.BeginScene(0);
    engine.Clear(0xFF646464);
    // For pair (1, 6), red is 192 × 64 / 255 ≈ 48. Blended at alpha 128 over 100, that gives about
    // 74 = 0x4A.
    engine.RenderQuad(RectQuad(0, 0, 32, 32, texture, 0x80404040, c.first, c.second));
    engine.EndScene();
    EXPECT_TRUE(SameColour(Pixel(16, 16), c.expected, 3));
}

// For (1, 1), red 192 + 64 clamps to 255, then half over 100 gives 178 = 0xB2. For (5, 6), half of
// the product 48 is about 24, and added to 100 it gives 0x7C. For (5, 1), half of 255 added to 100
// gives 0xE4.
INSTANTIATE_TEST_SUITE_P(
    Pairs, GlBlendTest,
    ::testing::Values(BlendCase{1, 6, 0x4A423A},    // kind 2: texel × colour, alpha blended
                      BlendCase{1, 1, 0xB29272},    // kind 3: texel + colour, clamped
                      BlendCase{5, 6, 0x7C746C},    // kind 0: product added to the screen
                      BlendCase{5, 1, 0xE4C4A4},    // kind 1: sum added to the screen
                      BlendCase{2, 3, 0x4A423A},    // unknown pairs draw as (1, 6)
                      BlendCase{5, 2, 0x4A423A}));

TEST_F(GlEngineTest, ColourAddAtColourZeroDrawsTheImageNormally) {
    auto texture = SolidTexture(engine, 4, 4, 0xFFC08040);
    engine.BeginScene(0);
    engine.Clear(0xFF000000);
    // Vertex colour 0 with full alpha adds nothing under the additive pair, so the texel 0xC08040
    // shows as it is.
    engine.RenderQuad(RectQuad(0, 0, 32, 32, texture, 0xFF000000, 1, 1));
    engine.EndScene();
    EXPECT_TRUE(SameColour(Pixel(5, 5), 0xC08040));
}

TEST_F(GlEngineTest, ClippingKeepsDrawingInsideTheRectangleUntilSwitchedOff) {
    auto white = SolidTexture(engine, 4, 4, 0xFFFFFFFF);
    engine.BeginScene(0);
    engine.Clear(0xFF000000);
    // Arguments are left, top, width, height, so (10, 20, 30, 40) keeps columns 10–39 and rows
    // 20–59, as the edge checks below show. All zeros switches clipping off.
    engine.SetClipping(10, 20, 30, 40);
    engine.RenderQuad(RectQuad(0, 0, 100, 100, white, 0xFFFFFFFF));
    engine.SetClipping(0, 0, 0, 0);
    engine.RenderQuad(RectQuad(200, 200, 210, 210, white, 0xFFFFFFFF));
    engine.EndScene();
    EXPECT_TRUE(SameColour(Pixel(10, 20), 0xFFFFFF));
    EXPECT_TRUE(SameColour(Pixel(39, 59), 0xFFFFFF));
    EXPECT_TRUE(SameColour(Pixel(9, 30), 0x000000));
    EXPECT_TRUE(SameColour(Pixel(40, 30), 0x000000));
    EXPECT_TRUE(SameColour(Pixel(20, 19), 0x000000));
    EXPECT_TRUE(SameColour(Pixel(20, 60), 0x000000));
    EXPECT_TRUE(SameColour(Pixel(205, 205), 0xFFFFFF));
}

TEST_F(GlEngineTest, RenderTargetCaptureCopiesItsTopLeftIntoATexture) {
    auto target = engine.CreateTarget(64, 64, false);
    ASSERT_NE(target, 0u);
    auto red = SolidTexture(engine, 4, 4, 0xFFFF0000);
    auto green = SolidTexture(engine, 4, 4, 0x8000FF00);
    ASSERT_TRUE(engine.BeginScene(target));
    engine.Clear(0);
    engine.SetClipping(0, 0, 40, 8);  // clipping on a target counts from its top
    engine.RenderQuad(RectQuad(0, 0, 16, 16, red, 0xFFFFFFFF));
    engine.SetClipping(0, 0, 0, 0);
    engine.RenderQuad(RectQuad(16, 0, 32, 16, green, 0xFFFFFFFF));
    engine.EndScene();

    auto sheet = engine.CreateTexture(128, 128);
    // Copies the target's top-left 32 × 16 block to (40, 50) in the sheet. Red's clipped top 8
    // rows land on sheet rows 50–57, and the green quad lands on columns 56–71.
    engine.CopyTargetRect(target, sheet, 32, 16, 40, 50);
    const std::uint32_t* p = engine.LockTexture(sheet, true, 0, 0, 0, 0);
    EXPECT_TRUE(SameArgb(p[50 * 128 + 40], 0xFFFF0000));
    EXPECT_TRUE(SameArgb(p[60 * 128 + 40], 0x00000000));   // clipped away
    EXPECT_TRUE(SameArgb(p[55 * 128 + 60], 0x40008000));  // half green over nothing
    EXPECT_EQ(p[50 * 128 + 39], 0u);                        // left of the copy
    EXPECT_EQ(p[50 * 128 + 72], 0u);                        // right of it
    engine.UnlockTexture(sheet);

    // The target's own texture runs top first too, like any texture.
    auto targetTexture = engine.GetTargetTexture(target);
    engine.BeginScene(0);
    engine.Clear(0xFF000000);
    engine.RenderQuad(RectQuad(0, 0, 64, 64, targetTexture, 0xFFFFFFFF));
    // The 128 × 128 sheet is drawn one-to-one from x = 100, so sheet texel (40, 52) appears at
    // pixel (140, 52).
    engine.RenderQuad(RectQuad(100, 0, 228, 128, sheet, 0xFFFFFFFF));
    engine.EndScene();
    EXPECT_TRUE(SameColour(Pixel(4, 4), 0xFF0000));
    EXPECT_TRUE(SameColour(Pixel(4, 40), 0x000000));
    EXPECT_TRUE(SameColour(Pixel(140, 52), 0xFF0000));
    engine.FreeTarget(target);
    // Once the target is freed, asking for its texture returns 0.
    EXPECT_EQ(engine.GetTargetTexture(target), 0u);
}

// A 4 × 4 texture, left half red, right half blue, drawn with u from 0 to 2.
class GlAddressTest : public GlEngineTest, public ::testing::WithParamInterface<std::pair<int, std::uint32_t>> {};

TEST_P(GlAddressTest, ModeDecidesWhatLiesBeyondTheEdge) {
    auto texture = engine.CreateTexture(4, 4);
    std::uint32_t* p = engine.LockTexture(texture, false, 0, 0, 0, 0);
    // Columns 0–1 are red and 2–3 blue. With u running to 2 across 64 pixels, the first copy
    // covers x 0–31 and pixel 40 samples u ≈ 1.25, beyond the edge.
    for (int i = 0; i < 16; ++i) p[i] = (i % 4) < 2 ? 0xFFFF0000 : 0xFF0000FF;
    engine.UnlockTexture(texture);
    Quad q = RectQuad(0, 0, 64, 16, texture, 0xFFFFFFFF);
    q.v[1].u = q.v[2].u = 2;
    engine.BeginScene(0);
    engine.Clear(0xFF00FF00);
    engine.SetTextureAddress(AddressAxis::U, GetParam().first);
    // V is fixed at clamp, so only the U mode differs between cases.
    engine.SetTextureAddress(AddressAxis::V, 3);
    engine.RenderQuad(q);
    engine.EndScene();
    EXPECT_TRUE(SameColour(Pixel(4, 8), 0xFF0000));   // inside: red
    EXPECT_TRUE(SameColour(Pixel(40, 8), GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Modes, GlAddressTest,
                         ::testing::Values(std::pair{1, 0xFF0000u},    // wrap: red again
                                           std::pair{2, 0x0000FFu},    // mirror: blue side first
                                           std::pair{3, 0x0000FFu},    // clamp: the edge's blue
                                           std::pair{4, 0x00FF00u}));  // border: transparent

TEST_F(GlEngineTest, ParticleLargerThanThePointSizeLimitIsDrawnWhole) {
    GLfloat range[2] = {0, 0};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
    // The size is at least 300 and 40 above the driver's largest aliased point, so a single GL
    // point of that size could not cover it.
    float size = std::max(300.0f, range[1] + 40.0f);
    auto white = SolidTexture(engine, 8, 8, 0xFFFFFFFF);
    Platform::PointVertex points[2];
    points[0] = {400, 380, 0, size, 0xFFFF0000, 0};
    points[1] = {900, 100, 0, 10, 0xFF0000FF, 0};
    engine.BeginScene(0);
    engine.Clear(0xFF000000);
    engine.RenderPoints(white, 1, 6, points, 2);
    engine.EndScene();
    // Pixels 3 inside the half size on the right and top must be red, and 3 past it on the right
    // must stay black.
    int reach = static_cast<int>(size / 2) - 3;
    EXPECT_TRUE(SameColour(Pixel(400 + reach, 380), 0xFF0000));
    EXPECT_TRUE(SameColour(Pixel(400, 380 - reach), 0xFF0000));
    EXPECT_TRUE(SameColour(Pixel(400 + reach + 6, 380), 0x000000));
    EXPECT_TRUE(SameColour(Pixel(900, 100), 0x0000FF));
}

TEST_F(GlEngineTest, BatchesDrawInOrderWithQuads) {
    auto white = SolidTexture(engine, 4, 4, 0xFFFFFFFF);
    engine.BeginScene(0);
    engine.Clear(0xFF000000);
    engine.RenderQuad(RectQuad(0, 0, 50, 50, white, 0xFFFF0000));
    int capacity = 0;
    // StartBatch returns room for capacity vertices; FinishBatch(1) then draws one quad from the
    // four copied in.
    Platform::Vertex* v = engine.StartBatch(Platform::Primitive::Quads, white, 1, 6, capacity);
    ASSERT_NE(v, nullptr);
    EXPECT_GT(capacity, 0);
    Quad q = RectQuad(25, 25, 75, 75, white, 0xFF00FF00);
    std::copy(q.v, q.v + 4, v);
    engine.FinishBatch(1);
    // A batch started but never finished draws nothing.
    v = engine.StartBatch(Platform::Primitive::Quads, white, 1, 6, capacity);
    q = RectQuad(0, 100, 50, 150, white, 0xFF0000FF);
    std::copy(q.v, q.v + 4, v);
    engine.RenderQuad(RectQuad(60, 100, 70, 110, 0, 0xFFFFFF00));  // no texture: the colour alone
    engine.EndScene();
    EXPECT_TRUE(SameColour(Pixel(10, 10), 0xFF0000));
    EXPECT_TRUE(SameColour(Pixel(40, 40), 0x00FF00));
    EXPECT_TRUE(SameColour(Pixel(10, 120), 0x000000));
    EXPECT_TRUE(SameColour(Pixel(65, 105), 0xFFFF00));
}

TEST_F(GlEngineTest, UnlockedChangesReachTheNextDraw) {
    auto texture = SolidTexture(engine, 8, 8, 0xFFFF0000);
    engine.BeginScene(0);
    engine.RenderQuad(RectQuad(0, 0, 8, 8, texture, 0xFFFFFFFF));
    engine.EndScene();
    EXPECT_TRUE(SameColour(Pixel(4, 4), 0xFF0000));
    // Locks the 4 × 4 area starting at (2, 2), which contains texel (4, 4) sampled below, and sets
    // all 16 entries to blue.
    std::uint32_t* p = engine.LockTexture(texture, false, 2, 2, 4, 4);
    for (int i = 0; i < 16; ++i) p[i] = 0xFF0000FF;
    engine.UnlockTexture(texture);
    engine.BeginScene(0);
    engine.RenderQuad(RectQuad(0, 0, 8, 8, texture, 0xFFFFFFFF));
    engine.EndScene();
    EXPECT_TRUE(SameColour(Pixel(4, 4), 0x0000FF));
}
