/*
 * Checks sprites that draw texture resources through the headless DeviceTest engine. The tests
 * cover how blend kinds map to factor pairs, how a parent's alpha replaces the colour's alpha
 * byte, and how a crop is kept in the shared resource. They also check that texture coordinates
 * are computed as crop over sheet size, how hit testing depends on the mode and on how the
 * resource was made, what Clone copies, and that a scene draws by layer. Tests read the recorded
 * quads or write alpha values straight into engine images. Each call to Wide() makes a new
 * resource over the 256 × 128 fixture image.
 */
#include <gtest/gtest.h>

#include "core/tree/Container.h"
#include "core/tree/Scene.h"
#include "core/render/Sprite.h"
#include "core/render/TextureResource.h"
#include "support/DeviceFixture.h"

using namespace Core;

namespace {

class SpriteTest : public TestSupport::DeviceTest {
protected:
    // Covers the whole 256 × 128 image. The hit mode is passed through, and both address modes are
    // 3.
    THolder<CTextureResource> Wide(int hitMode = 1) {
        return CTextureResource::CreateFromFile("images/wide.png", 0, 0, 256, 128, hitMode, 3, 3);
    }
};

}  // namespace

// Kinds 0 to 3 give the four pairs below. Unknown kinds such as 7 and −1 fall back to kind 2's
// pair of 1 and 6.
TEST_F(SpriteTest, BlendKinds) {
    struct Case {
        int kind, src, dst;
    } cases[] = {{0, 5, 6}, {1, 5, 1}, {2, 1, 6}, {3, 1, 1}, {7, 1, 6}, {-1, 1, 6}};
    for (const auto& c : cases) {
        auto s = CSprite::Create(Wide(), c.kind, 0xFFFFFFFF);
        EXPECT_EQ(s->GetSrcBlend(), c.src) << c.kind;
        EXPECT_EQ(s->GetDstBlend(), c.dst) << c.kind;
    }
    auto s = CSprite::Create(Wide(), 0, 0xFFFFFFFF);
    // Changing an existing sprite to unknown kind 7 leaves its source factor at kind 0's 5, unlike
    // creating a sprite with kind 7.
    s->SetBlendMode(7);
    EXPECT_EQ(s->GetSrcBlend(), 5);
    // CreateWithBlend takes the source and destination factors directly instead of a kind.
    auto glyph = CSprite::CreateWithBlend(Wide(), 4, 9, 0);
    EXPECT_EQ(glyph->GetSrcBlend(), 4);
    EXPECT_EQ(glyph->GetDstBlend(), 9);
}

// The parent's alpha of 0.5 becomes the byte 0.5 × 255 = 127.5, truncated to 0x7F. This replaces
// the colour's own 0x20, while the RGB bytes FF8040 pass through.
TEST_F(SpriteTest, WorldAlphaReplacesTheColoursAlphaByte) {
    auto parent = CContainer::Create();
    parent->SetAlpha(0.5f);
    auto s = CSprite::Create(Wide(), 2, 0x20FF8040);
    parent->AddChild(s);
    s->Render();
    auto q = engine.Quads().at(0);
    for (const auto& v : q.v) EXPECT_EQ(v.colour, 0x7FFF8040u);
    EXPECT_EQ(q.blendSrc, 1);
    EXPECT_EQ(q.blendDst, 6);
    // Destroying the parent ends the tree that the sprite was added to.
    parent->Destroy();
}

// The crop lives in the resource, so a crop set through one sprite is seen by every sprite on the
// same resource.
TEST_F(SpriteTest, CropIsSharedThroughTheResource) {
    auto texture = Wide();
    auto a = CSprite::Create(texture, 2, 0xFFFFFFFF), b = CSprite::Create(texture, 2, 0xFFFFFFFF);
    a->SetSourceRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(b->GetSourceRect(), Rect(0, 0, 10, 10));
    b->Render();
    // 10 of the sheet's 256 columns gives u = 10 / 256.
    EXPECT_FLOAT_EQ(engine.Quads().at(0).v[2].u, 10.0f / 256);
    // Wider than the full rectangle: ignored.
    a->SetSourceRect(Rect(0, 0, 300, 10));
    EXPECT_EQ(texture->GetRect(), Rect(0, 0, 10, 10));
    // When a sprite moves to another resource, the old resource gets its full rectangle back, so
    // sprite b, still on it, is uncropped again.
    a->SetTexture(Wide());
    EXPECT_EQ(texture->GetRect(), Rect(0, 0, 256, 128));
    EXPECT_EQ(b->GetSourceRect(), Rect(0, 0, 256, 128));
}

// The right-hand u is the crop's maxX over the sheet's width and is worked out again at every
// draw. For example, 64 / 256 = 0.25, and after the sheet grows to 512 wide, 256 / 512 = 0.5.
TEST_F(SpriteTest, TextureCoordinatesFollowEachCropAndTheSheetsSize) {
    auto texture = Wide();
    auto s = CSprite::Create(texture, 2, 0xFFFFFFFF);
    struct Step {
        Rect crop;
        int sheetWidth;  // 0: as loaded
        float u2, v2;    // the bottom-right corner's coordinates drawn
    } steps[] = {
        {Rect(0, 0, 256, 128), 0, 1.0f, 1.0f},
        {Rect(0, 0, 256, 128), 0, 1.0f, 1.0f},  // drawn again unchanged
        {Rect(0, 0, 64, 32), 0, 0.25f, 0.25f},
        {Rect(0, 0, 256, 128), 0, 1.0f, 1.0f},
        {Rect(0, 0, 256, 128), 512, 0.5f, 1.0f},
    };
    for (const auto& step : steps) {
        s->SetSourceRect(step.crop);
        // Only the sheet changes size. The crop stays at 256 × 128.
        if (step.sheetWidth) texture->GetSheet()->SetSize(step.sheetWidth, 128);
        // Clearing the calls makes Quads().at(0) the quad from this step's draw.
        engine.ClearCalls();
        s->Render();
        const Platform::Quad q = engine.Quads().at(0);
        EXPECT_FLOAT_EQ(q.v[2].u, step.u2) << step.crop.maxX << " on " << step.sheetWidth;
        EXPECT_FLOAT_EQ(q.v[2].v, step.v2) << step.crop.maxY << " on " << step.sheetWidth;
        EXPECT_FLOAT_EQ(q.v[0].u, 0.0f);
    }
}

// A resource made over (100, 20)–(150, 60) reports its source rectangle relative to its own
// origin, as 0, 0, 50, 40.
TEST_F(SpriteTest, CropOfAnOffsetRectangleIsRelativeToItsOrigin) {
    auto texture = CTextureResource::CreateFromFile("images/wide.png", 100, 20, 150, 60, 1, 3, 3);
    auto s = CSprite::Create(texture, 2, 0xFFFFFFFF);
    EXPECT_EQ(s->GetSourceRect(), Rect(0, 0, 50, 40));
    // The crop is moved by the origin: (10, 10, 20, 20) becomes (110, 30, 120, 40). RestoreCrop
    // then returns to the rectangle the resource was made with.
    s->SetSourceRect(Rect(10, 10, 20, 20));
    EXPECT_EQ(texture->GetRect(), Rect(110, 30, 120, 40));
    s->RestoreCrop();
    EXPECT_EQ(texture->GetRect(), Rect(100, 20, 150, 60));
}

TEST_F(SpriteTest, HitTestByMode) {
    // Pixel alpha 64 on the left half, 0 on the right.
    auto byName = Wide(2);
    Platform::Texture t = byName->GetSheet()->GetTexture();
    auto& img = *engine.Textures().Get(t);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) img.pixels[y * img.width + x] = x < 128 ? 0x40FFFFFFu : 0x00FFFFFFu;
    // This resource is made over byName's resource, so it sees the alpha just written, but as the
    // case below shows, it needs a higher alpha to count as a hit.
    auto glyph = CTextureResource::CreateFromTexture(byName, Rect(0, 0, 256, 128), 2);

    struct Case {
        THolder<CTextureResource> texture;
        Vector2 point;
        bool hit;
    } cases[] = {
        {Wide(0), {0, 0}, false},           // never
        {Wide(1), {100, 50}, true},         // anywhere on the quad
        {Wide(1), {130, 50}, false},        // outside it
        {byName, {-50, 0}, true},           // alpha 64 reaches 64
        {byName, {50, 0}, false},           // alpha 0
        {glyph, {-50, 0}, false},           // 64 misses 128
    };
    for (const auto& c : cases) {
        auto s = CSprite::Create(c.texture, 2, 0xFFFFFFFF);
        // At the origin with a size of 256 × 128, the quad spans x from −128 to 128. So x = −50
        // maps to texel column 78, which has alpha 64, and x = 50 maps to column 178, which has
        // alpha 0.
        s->SetTransform(0, 0, 256, 128, 0, 1);
        EXPECT_EQ(s->HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
    }
}

// A resource loaded by name counts alpha 64 and above as a hit. One made over another resource, or
// a blank one, needs 128.
TEST_F(SpriteTest, AlphaThresholdDependsOnHowTheResourceWasMade) {
    // Four columns of 64 pixels with alpha 63, 64, 127 and 128.
    auto fill = [this](const THolder<CTextureResource>& resource) {
        auto& img = *engine.Textures().Get(resource->GetSheet()->GetTexture());
        const std::uint32_t alpha[] = {63, 64, 127, 128};
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) img.pixels[y * img.width + x] = alpha[x / 64] << 24 | 0xFFFFFFu;
    };
    auto byName = Wide(2);
    fill(byName);
    auto subRect = CTextureResource::CreateFromTexture(byName, Rect(0, 0, 256, 128), 2);
    // A blank resource has its own sheet, so it is filled separately.
    auto blank = CTextureResource::Create(256, 128, Rect(0, 0, 256, 128), 2);
    fill(blank);

    // Points at the centres of the four columns of a 256 × 128 sprite at the origin.
    const float column[] = {-96, -32, 32, 96};
    struct Case {
        const char* name;
        THolder<CTextureResource> texture;
        bool hits[4];
    } cases[] = {
        {"by name", byName, {false, true, true, true}},
        {"sub-rectangle", subRect, {false, false, false, true}},
        {"blank", blank, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        auto s = CSprite::Create(c.texture, 2, 0xFFFFFFFF);
        s->SetTransform(0, 0, 256, 128, 0, 1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s->HitTest({column[i], 0}), c.hits[i]) << c.name << " column " << i;
    }
}

// The clone shares the original's resource rather than loading another, and it copies colour,
// blend, layer, name and position.
TEST_F(SpriteTest, CloneSharesTheResourceAndCopiesTheLook) {
    auto s = CSprite::Create(Wide(), 0, 0x11223344);
    s->SetTransform(5, 6, 7, 8, 0.25f, 0.5f);
    s->SetLayer(9);
    s->SetName(L"s");
    auto copy = HolderDynamicCast<CSprite>(s->Clone());
    ASSERT_TRUE(copy.IsValid());
    EXPECT_EQ(copy->GetTexture(), s->GetTexture());
    EXPECT_EQ(copy->GetColor(), 0x11223344u);
    EXPECT_EQ(copy->GetSrcBlend(), 5);
    EXPECT_EQ(copy->GetLayer(), 9);
    EXPECT_EQ(copy->GetName(), L"s");
    EXPECT_EQ(copy->GetPosition(), Vector2(5, 6));
    EXPECT_EQ(s->GetTexture()->GetRefCount(), 3);  // two sprites and this temporary
}

// The lower layer is drawn first, whatever the order of AddChild. Bottom, on layer 1, was added
// second yet gives the first quad.
TEST_F(SpriteTest, SceneDrawsSpritesInLayerOrder) {
    auto scene = CScene::Create();
    auto root = CContainer::Create();
    root->SetScene(scene);
    auto top = CSprite::Create(Wide(), 2, 0xFF000001), bottom = CSprite::Create(Wide(), 2, 0xFF000002);
    top->SetLayer(2);
    bottom->SetLayer(1);
    root->AddChild(top);
    root->AddChild(bottom);
    scene->Render();
    auto quads = engine.Quads();
    ASSERT_EQ(quads.size(), 2u);
    // The colour's low byte tags which sprite each quad came from.
    EXPECT_EQ(quads[0].v[0].colour & 0xFF, 2u);
    EXPECT_EQ(quads[1].v[0].colour & 0xFF, 1u);
    root->Destroy();
}
