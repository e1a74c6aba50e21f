/*
 * Checks how the rendering device shares, loads and draws image sheets, using a headless engine
 * that records file loads, textures, draw calls and log lines. GetSheet keeps one sheet per exact
 * name until Shutdown. A sheet reads its file only at first use. A missing file is tried again at
 * every draw but reported once, and a missing PNG falls back to a JPEG whose alpha comes from a
 * companion image. The engine and debug sink come from the DeviceTest fixture, so load counts are
 * compared as differences taken around the call under test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/render/Sprite.h"
#include "core/render/TextureResource.h"
#include "support/DeviceFixture.h"

using namespace Core;
using Platform::DrawCall;

namespace {

class SheetTest : public TestSupport::DeviceTest {
protected:
    // The headless engine's copy of a texture, to set pixels exactly.
    Platform::Image& Pixels(Platform::Texture t) { return *engine.Textures().Get(t); }
};

// Returns the 8-bit field at the given shift of a packed ARGB value: 24 is alpha, 16 red and 8
// green. For example, Channel(0xFF0A141E, 16) is 0x0A, which is 10.
int Channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

}  // namespace

// The cache also holds sheets for names with no file behind them, so a missing image is looked up
// once and shared like any other.
TEST_F(SheetTest, OneSheetPerNameEvenWhenTheImageIsMissing) {
    auto a = Device().GetSheet("images/wide.png");
    EXPECT_EQ(a, Device().GetSheet("images/wide.png"));
    EXPECT_NE(a, Device().GetSheet("images/WIDE.png"));  // names compare exactly

    auto missing = Device().GetSheet("images/none.png");
    EXPECT_EQ(missing, Device().GetSheet("images/none.png"));
    EXPECT_EQ(debug.Count("cannot be read"), 0);  // nothing loads before the first use

    // Shutdown empties the name cache, so the same name then yields a new sheet.
    Device().Shutdown();
    EXPECT_NE(a, Device().GetSheet("images/wide.png"));
}

TEST_F(SheetTest, MissingImageIsRetriedAtEveryDrawReportedOnceAndStillDraws) {
    // The last two arguments are the U and V address modes, as the address-mode test below shows.
    auto texture = CTextureResource::CreateFromName("images/none.png", Rect(), 1, 3, 3);
    auto sprite = CSprite::Create(texture, 2, 0xFFFFFFFF);
    sprite->Render();
    // The count is taken between the two draws, so any load made by the second draw shows up as an
    // increase.
    int loadsAfterFirstDraw = engine.FileLoads();
    sprite->Render();
    EXPECT_GT(engine.FileLoads(), loadsAfterFirstDraw);  // tried again
    // The message goes to the debug sink once, with a trailing newline, and to the engine log
    // once, without it, even though the file was read twice.
    EXPECT_EQ(debug.Count("The file 'images/none.png' cannot be read: the file is missing.\n"), 1);
    ASSERT_EQ(engine.LogLines().size(), 1u);
    EXPECT_EQ(engine.LogLines()[0], "The file 'images/none.png' cannot be read: the file is missing.");
    auto quads = engine.Quads();
    ASSERT_EQ(quads.size(), 2u);
    // Texture 0 means no texture, yet a quad is still queued for each draw, so a missing image
    // leaves a gap rather than skipping the draw.
    EXPECT_EQ(quads[0].texture, 0u);
    EXPECT_EQ(quads[0].v[2].u, 0.0f);  // no size, no division by it
    // A missing image has no opaque pixel and must not be read.
    auto alphaTexture = CTextureResource::CreateFromName("images/none.png", Rect(), 2, 3, 3);
    // With hit mode 2, opacity would come from pixels, and a missing image has none. Every point,
    // including the centre, therefore reads as not opaque.
    EXPECT_FALSE(alphaTexture->IsOpaqueAt({0, 0}));
    EXPECT_FALSE(alphaTexture->IsOpaqueAt({0.5f, 0.5f}));
}

// A missing .png name costs two loads: the PNG itself and then a JPEG tried under another name. A
// name already ending in .jpg costs one. The .JPG case shows that this extension check ignores
// case.
TEST_F(SheetTest, MissingImageTriesTheJpegOnlyUnderAnotherName) {
    const struct {
        const char* name;
        int loads;
    } cases[] = {{"images/none.png", 2}, {"images/none.jpg", 1}, {"images/none.JPG", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sheet = Device().GetSheet(c.name);
        // The count is taken after GetSheet and around GetTexture, because the sheet reads nothing
        // until its texture is asked for.
        const int before = engine.FileLoads();
        EXPECT_EQ(sheet->GetTexture(), 0u);
        EXPECT_EQ(engine.FileLoads() - before, c.loads);
    }
}

// The resource is made with a zero rectangle, so its width is 0 until a draw fills in the sheet's
// real size.
TEST_F(SheetTest, ZeroRectangleBecomesTheWholeSheetAtTheFirstDraw) {
    auto texture = CTextureResource::CreateFromFile("images/wide.png", 0, 0, 0, 0, 1, 3, 3);
    EXPECT_EQ(texture->GetWidth(), 0);
    auto sprite = CSprite::Create(texture, 2, 0xFFFFFFFF);
    // The position is the quad's centre. With a size of 256 × 128 at (100, 100), the corners are
    // at 100 − 128 = −28 and 100 − 64 = 36, and at 228 and 164.
    sprite->SetTransform(100, 100, 256, 128, 0, 1);
    sprite->Render();
    EXPECT_EQ(texture->GetRect(), Rect(0, 0, 256, 128));
    EXPECT_EQ(texture->GetWidth(), 256);
    EXPECT_EQ(texture->GetHeight(), 128);
    auto q = engine.Quads().at(0);
    EXPECT_NE(q.texture, 0u);
    // The crop is now the whole sheet, so the texture coordinates run from 0 to 1.
    EXPECT_EQ(q.v[0].u, 0.0f);
    EXPECT_EQ(q.v[0].v, 0.0f);
    EXPECT_EQ(q.v[2].u, 1.0f);
    EXPECT_EQ(q.v[2].v, 1.0f);
    EXPECT_FLOAT_EQ(q.v[0].x, -28);
    EXPECT_FLOAT_EQ(q.v[0].y, 36);
    EXPECT_FLOAT_EQ(q.v[2].x, 228);
    EXPECT_FLOAT_EQ(q.v[2].y, 164);
}

// There is no photo.png, so the sheet loads photo.jpg plus a companion image and takes each
// pixel's alpha from that companion's green channel.
TEST_F(SheetTest, JpegFallbackTakesAlphaFromTheCompanionsGreen) {
    auto sheet = Device().GetSheet("images/photo.png");
    std::size_t texturesBefore = engine.Textures().Count();
    Platform::Texture t = sheet->GetTexture();
    ASSERT_NE(t, 0u);
    // The fallback succeeded, so the absent PNG is not reported.
    EXPECT_EQ(debug.Count("cannot be read"), 0);
    EXPECT_EQ(sheet->GetWidth(), 16);
    EXPECT_EQ(sheet->GetHeight(), 8);
    const auto& img = Pixels(t);
    // Pixel (2, 2) lies in the companion's white part and pixel (13, 2) in its black part. Their
    // indices are row × 16 + column, which gives 34 and 45.
    std::uint32_t left = img.pixels[2 * 16 + 2], right = img.pixels[2 * 16 + 13];
    EXPECT_GE(Channel(left, 24), 250);  // white in the alpha image
    EXPECT_LE(Channel(right, 24), 5);   // black
    // The tolerances allow for JPEG's lossy compression.
    EXPECT_NEAR(Channel(left, 16), 200, 4);  // colour untouched
    EXPECT_NEAR(Channel(right, 16), 200, 4);
    EXPECT_NEAR(Channel(right, 8), 100, 4);
    // The alpha image is not kept.
    EXPECT_EQ(engine.Textures().Count(), texturesBefore + 1);
}

TEST_F(SheetTest, JpegWithoutCompanionDrawsOpaque) {
    TestSupport::TempDir dir;
    // Copying only the JPEG into an empty directory ensures that no companion image exists.
    std::filesystem::copy_file(TestSupport::FixturesDir() / "images/photo.jpg", dir.Path() / "solo.jpg");
    // Makes the temporary directory the content root for as long as the scope lives.
    TestSupport::ContentRootScope scope(dir.Path());
    auto sheet = Device().GetSheet("solo.jpg");
    Platform::Texture t = sheet->GetTexture();
    ASSERT_NE(t, 0u);
    // Without a companion image, every pixel keeps a full alpha of 255.
    for (std::uint32_t p : Pixels(t).pixels) EXPECT_EQ(Channel(p, 24), 255);
    EXPECT_EQ(debug.Count("cannot be read"), 0);
}

// CreateSheet returns a new, unshared sheet on each call. CreateNamedSheet registers its sheet
// under the name, and a second sheet with the same name takes the first one's place in the lookup.
TEST_F(SheetTest, BlankSheetsAreNotSharedUnlessNamed) {
    auto a = Device().CreateSheet(32, 16);
    EXPECT_NE(a, Device().CreateSheet(32, 16));
    Platform::Texture t = a->GetTexture();
    EXPECT_EQ(engine.GetTextureWidth(t), 32);
    auto named = Device().CreateNamedSheet(8, 8, "capture");
    EXPECT_EQ(Device().GetSheet("capture"), named);
    auto again = Device().CreateNamedSheet(4, 4, "capture");
    EXPECT_EQ(Device().GetSheet("capture"), again);
}

// The two resources differ only in the U address mode, 3 against 1.
TEST_F(SheetTest, AddressModesChangeOnlyWhenNeededAndFlushFirst) {
    auto clamp = CTextureResource::CreateFromName("images/wide.png", Rect(), 1, 3, 3);
    auto wrap = CTextureResource::CreateFromName("images/wide.png", Rect(), 1, 1, 3);
    auto a = CSprite::Create(clamp, 2, 0xFFFFFFFF), b = CSprite::Create(wrap, 2, 0xFFFFFFFF);
    a->Render();
    a->Render();
    b->Render();
    using K = DrawCall::Kind;
    std::vector<K> kinds;
    std::vector<int> modes;
    for (const auto& c : engine.Calls()) {
        kinds.push_back(c.kind);
        // Packs the axis and the mode into one number. For example, 133 is axis 13 set to mode 3.
        if (c.kind == K::Address) modes.push_back(static_cast<int>(c.axis) * 10 + c.mode);
    }
    // Every Address call comes right after a Batch flush. The first draw sets both axes to 3. The
    // repeat draw of a adds only a Quad because nothing changes. Drawing b changes only axis 13,
    // to 1, since axis 14 already holds 3.
    EXPECT_EQ(kinds, (std::vector<K>{K::Batch, K::Address, K::Batch, K::Address, K::Quad, K::Quad, K::Batch,
                                     K::Address, K::Quad}));
    EXPECT_EQ(modes, (std::vector<int>{133, 143, 131}));
    // The first flush had nothing queued: it carries no texture and no vertices.
    auto flush = engine.CallsOf(K::Batch).at(0);
    EXPECT_EQ(flush.texture, 0u);
    EXPECT_EQ(flush.blendSrc, 1);
    EXPECT_EQ(flush.blendDst, 6);
    EXPECT_TRUE(flush.vertices.empty());
    // The device keeps the modes it set last, so a later draw can compare against them and skip
    // matching changes.
    EXPECT_EQ(Device().GetLastAddressU(), 1);
    EXPECT_EQ(Device().GetLastAddressV(), 3);
}

TEST_F(SheetTest, ResourceLockReadsTheSheetPixels) {
    auto texture = CTextureResource::CreateFromName("images/wide.png", Rect(), 1, 3, 3);
    // Lock returns a pointer to the sheet's pixels, and it is paired with Unlock below.
    std::uint32_t* pixels = texture->Lock(1);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[0], 0xFF0A141Eu);
    texture->Unlock();
}
