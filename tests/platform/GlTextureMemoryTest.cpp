// Once uploaded, a texture's pixels live in the driver only: locks and alpha
// reads fetch them back, and what is drawn stays the same.
#include <gtest/gtest.h>

#include <vector>

#include "GlTestSupport.h"

using GlTest::GlEngineTest;
using GlTest::RectQuad;
using GlTest::SameColour;

namespace {

// Side of the square test textures, drawn one texel per pixel.
constexpr int kSide = 4;

// Green texels whose alpha rises by 16 from one to the next.
Platform::Texture GradedTexture(Platform::IEngine& engine) {
    Platform::Texture t = engine.CreateTexture(kSide, kSide);
    std::uint32_t* p = engine.LockTexture(t, false, 0, 0, 0, 0);
    // Texel i gets alpha i*16 in its top byte, from 0 at i=0 up to 240 at i=15, over fixed colour
    // bits.
    for (int i = 0; i < kSide * kSide; ++i) p[i] = (static_cast<std::uint32_t>(i * 16) << 24) | 0x00FF00u;
    engine.UnlockTexture(t);
    return t;
}

void Draw(Platform::IEngine& engine, Platform::Texture t) {
    engine.BeginScene(0);
    engine.Clear(0xFF000000);
    engine.RenderQuad(RectQuad(0, 0, kSide, kSide, t, 0xFFFFFFFF));  // a texel a pixel
    engine.EndScene();
}

}  // namespace

// Drawing uploads the texture and drops its CPU pixels, yet size queries, alpha reads and
// read-only locks all keep working without bringing those pixels back.
TEST_F(GlEngineTest, ADrawnTextureKeepsOnlyItsSizeAndReadsBackForLocksAndAlpha) {
    const Platform::Texture t = GradedTexture(engine);
    ASSERT_FALSE(engine.Textures().Get(t)->pixels.empty());  // not yet uploaded
    Draw(engine, t);
    EXPECT_TRUE(engine.Textures().Get(t)->pixels.empty());
    EXPECT_EQ(engine.GetTextureWidth(t), kSide);
    EXPECT_EQ(engine.GetTextureHeight(t), kSide);

    const std::uint8_t* alpha = engine.GetTextureAlpha(t);
    ASSERT_NE(alpha, nullptr);
    for (int i = 0; i < kSide * kSide; ++i) EXPECT_EQ(alpha[i], i * 16) << i;
    EXPECT_TRUE(engine.Textures().Get(t)->pixels.empty());

    const std::uint32_t* read = engine.LockTexture(t, true, 0, 0, 0, 0);
    ASSERT_NE(read, nullptr);
    // Texel 5 reads back as alpha 80 over the same colour bits it was written with.
    EXPECT_EQ(read[5], (5u * 16 << 24) | 0x00FF00u);
    engine.UnlockTexture(t);
    EXPECT_TRUE(engine.Textures().Get(t)->pixels.empty());

    // A writing lock changes the mask at once and the picture at the next draw.
    std::uint32_t* write = engine.LockTexture(t, false, 1, 1, 1, 1);
    ASSERT_NE(write, nullptr);
    write[0] = 0xFFFF0000;
    engine.UnlockTexture(t);
    alpha = engine.GetTextureAlpha(t);
    // Texel 5 now has alpha 0xFF, while its neighbour texel 6 keeps 96.
    EXPECT_EQ(alpha[kSide + 1], 0xFF);
    EXPECT_EQ(alpha[kSide + 2], (kSide + 2) * 16);
    Draw(engine, t);
    EXPECT_TRUE(engine.Textures().Get(t)->pixels.empty());
    // Pixel (1, 1) now shows the texel written under the lock.
    EXPECT_TRUE(SameColour(Pixel(1, 1), 0xFF0000));
    EXPECT_TRUE(SameColour(Pixel(3, 3), 0x00F000, 4));  // alpha 240 over black
}

// Clearing a target to two colours in turn shows GetTextureAlpha re-reads after each draw: the
// last texel matches each clear colour's top byte, 0x80 and then 0x20.
TEST_F(GlEngineTest, ATargetsAlphaFollowsWhatIsDrawnOnIt) {
    const Platform::Target target = engine.CreateTarget(kSide, kSide, false);
    ASSERT_NE(target, 0);
    const Platform::Texture t = engine.GetTargetTexture(target);
    EXPECT_TRUE(engine.Textures().Get(t)->pixels.empty());
    for (std::uint32_t colour : {0x80FFFFFFu, 0x20000000u}) {
        engine.BeginScene(target);
        engine.Clear(colour);
        engine.EndScene();
        const std::uint8_t* alpha = engine.GetTextureAlpha(t);
        ASSERT_NE(alpha, nullptr);
        EXPECT_EQ(alpha[kSide * kSide - 1], colour >> 24);
    }
    engine.FreeTarget(target);
}

// Copying a 2x2 target into the drawn texture at (2, 2) replaces only that corner; texel 0 keeps
// its alpha-0 value, while the last texel takes the copied one.
TEST_F(GlEngineTest, CopyingIntoADrawnTextureKeepsTheRestOfIt) {
    const Platform::Texture t = GradedTexture(engine);
    Draw(engine, t);
    const Platform::Target target = engine.CreateTarget(2, 2, false);
    engine.BeginScene(target);
    engine.Clear(0xFFFF0000);
    engine.EndScene();
    engine.CopyTargetRect(target, t, 2, 2, 2, 2);
    // Texel (2, 2) is index 2*kSide+2 = 10, inside the copied area.
    EXPECT_EQ(engine.GetTextureAlpha(t)[2 * kSide + 2], 0xFF);
    const std::uint32_t* p = engine.LockTexture(t, true, 0, 0, 0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 0x0000FF00u);
    EXPECT_EQ(p[kSide * kSide - 1], 0xFFFF0000u);
    engine.UnlockTexture(t);
    engine.FreeTarget(target);
}
