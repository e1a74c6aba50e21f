// The device frees the textures of picture files a frame did not draw, once
// asked to (a screen closed or warmed up), and they load again when drawn.

#include <gtest/gtest.h>

#include <vector>

#include "core/render/Sprite.h"
#include "core/render/TextureHold.h"
#include "core/render/TextureResource.h"
#include "core/UI/ScreenBase.h"
#include "core/UI/ScreenManager.h"
#include "platform/FreedMemory.h"
#include "support/DeviceFixture.h"

using namespace Core;

namespace {

class SheetReleaseTest : public TestSupport::DeviceTest {
protected:
    // A scene drawn every frame, showing `shown`.
    void Show(const THolder<CTextureResource>& shown) {
        THolder<CScene> scene = CScene::Create();
        CSprite::Create(shown, 2, 0xFFFFFFFF)->SetScene(scene);
        Device().AddLayer(scene, nullptr);
        shownScenes.push_back(scene);
    }
    // A scene and its sprites hold each other, as a screen's do until it
    // closes: taken apart here, as a closing screen takes its own apart.
    void TearDown() override {
        for (const THolder<CScene>& scene : shownScenes) scene->Clear();
        DeviceTest::TearDown();
    }
    std::vector<THolder<CScene>> shownScenes;
    bool Loaded(Platform::Texture t) { return engine.Textures().Get(t) != nullptr; }
    // Asks the device to free what the next frame does not draw, and draws it.
    void ReleaseAndDraw() {
        Device().ReleaseUndrawnSheets();
        Device().Render();
    }
};

}  // namespace

TEST_F(SheetReleaseTest, UndrawnPictureIsFreedAfterTheNextFrameAndReloadsWhenDrawnAgain) {
    auto shown = CTextureResource::CreateFromName("images/wide.png", Rect(), 1, 3, 3);
    auto gone = CTextureResource::CreateFromName("images/source.png", Rect(), 2, 3, 3);
    Show(shown);
    CSprite::Create(gone, 2, 0xFFFFFFFF)->Render();  // drawn once, as a warm-up draws
    const Platform::Texture shownTexture = shown->GetSheet()->GetTexture();
    const Platform::Texture goneTexture = gone->GetSheet()->GetTexture();
    const std::uint32_t firstPixel = engine.Textures().Get(goneTexture)->pixels[0];

    Device().Render();  // nothing asked: everything stays
    EXPECT_TRUE(Loaded(goneTexture));

    Device().ReleaseUndrawnSheets();
    EXPECT_TRUE(Loaded(goneTexture));  // not before the frame is drawn
    Device().Render();
    EXPECT_FALSE(Loaded(goneTexture));
    EXPECT_TRUE(Loaded(shownTexture));
    EXPECT_EQ(gone->GetSheet()->GetWidth(), 16);  // the size is still known

    // A hit test loads it again, with the same pixels, and a draw uses it.
    const int loads = engine.FileLoads();
    gone->IsOpaqueAt({0.5f, 0.5f});
    EXPECT_EQ(engine.FileLoads(), loads + 1);
    const Platform::Texture again = gone->GetSheet()->GetTexture();
    ASSERT_NE(again, 0u);
    EXPECT_EQ(engine.Textures().Get(again)->pixels[0], firstPixel);
    engine.ClearCalls();
    CSprite::Create(gone, 2, 0xFFFFFFFF)->Render();
    ASSERT_EQ(engine.Quads().size(), 1u);
    EXPECT_EQ(engine.Quads()[0].texture, again);

    // One request frees once: later frames free nothing more.
    Device().Render();
    EXPECT_TRUE(Loaded(again));
}

TEST_F(SheetReleaseTest, BlankHeldAndChangedSheetsStayAndAHeldOneGoesWithItsLastHold) {
    auto blank = CTextureResource::Create(8, 8, Rect(), 1);
    auto kept = CTextureResource::CreateFromName("images/source.png", Rect(), 1, 3, 3);
    auto changed = CTextureResource::CreateFromName("images/kinds_rgba.png", Rect(), 1, 3, 3);
    const Platform::Texture blankTexture = blank->GetSheet()->GetTexture();
    CTextureHold hold(kept->GetSheet());
    CTextureHold second(kept->GetSheet());
    const Platform::Texture keptTexture = kept->GetSheet()->GetTexture();
    std::uint32_t* pixels = changed->Lock(0);
    ASSERT_NE(pixels, nullptr);
    pixels[0] = 0x12345678u;
    changed->Unlock();
    const Platform::Texture changedTexture = changed->GetSheet()->GetTexture();

    ReleaseAndDraw();
    EXPECT_TRUE(Loaded(blankTexture));
    EXPECT_TRUE(Loaded(keptTexture));
    ASSERT_TRUE(Loaded(changedTexture));
    EXPECT_EQ(engine.Textures().Get(changedTexture)->pixels[0], 0x12345678u);

    // Only reading keeps nothing.
    auto read = CTextureResource::CreateFromName("images/wide.png", Rect(), 1, 3, 3);
    ASSERT_NE(read->Lock(1), nullptr);
    read->Unlock();
    const Platform::Texture readTexture = read->GetSheet()->GetTexture();
    ReleaseAndDraw();
    EXPECT_FALSE(Loaded(readTexture));

    // Held twice: it stays until both holds are gone (a moved hold is one hold).
    hold = CTextureHold();
    ReleaseAndDraw();
    EXPECT_TRUE(Loaded(keptTexture));
    CTextureHold moved(std::move(second));
    ReleaseAndDraw();
    EXPECT_TRUE(Loaded(keptTexture));
    moved = CTextureHold();
    ReleaseAndDraw();
    EXPECT_FALSE(Loaded(keptTexture));
    EXPECT_TRUE(Loaded(changedTexture));
}

TEST_F(SheetReleaseTest, ASpriteWithoutAlphaDrawsNothingYetKeepsItsPictureInUseAndAWarmUpDrawsIt) {
    auto hidden = CTextureResource::CreateFromName("images/wide.png", Rect(), 1, 3, 3);
    THolder<CScene> scene = CScene::Create();
    THolder<CSprite> sprite = CSprite::Create(hidden, 2, 0xFFFFFFFF);
    sprite->SetScene(scene);
    sprite->SetAlpha(0);
    Device().AddLayer(scene, nullptr);
    shownScenes.push_back(scene);
    Device().Render();
    const Platform::Texture texture = hidden->GetSheet()->GetTexture();
    EXPECT_TRUE(engine.Quads().empty());

    // Still in use: it does not have to load again to fade in.
    ReleaseAndDraw();
    EXPECT_TRUE(Loaded(texture));

    sprite->SetAlpha(0.01f);
    Device().Render();
    ASSERT_EQ(engine.Quads().size(), 1u);

    engine.ClearCalls();
    sprite->SetAlpha(0);
    Device().BeginWarmUp(1 << 20);
    sprite->Render();
    Device().EndWarmUp();
    EXPECT_EQ(engine.Quads().size(), 1u);
}

TEST_F(SheetReleaseTest, AWarmUpFreesThePicturesItLoadsABatchAtATimeAsItDraws) {
    auto before = CTextureResource::CreateFromName("images/wide.png", Rect(), 1, 3, 3);
    auto kept = CTextureResource::CreateFromName("images/kinds_rgb.png", Rect(), 1, 3, 3);
    auto first = CTextureResource::CreateFromName("images/source.png", Rect(), 1, 3, 3);
    auto second = CTextureResource::CreateFromName("images/kinds_rgba.png", Rect(), 1, 3, 3);
    auto third = CTextureResource::CreateFromName("images/kinds_mono.png", Rect(), 1, 3, 3);
    const Platform::Texture beforeTexture = before->GetSheet()->GetTexture();

    // A 16 × 16 picture is 1,024 bytes: a batch holds one, not two.
    Device().BeginWarmUp(1500);
    CTextureHold hold(kept->GetSheet());
    CSprite::Create(kept, 2, 0xFFFFFFFF)->Render();
    CSprite::Create(first, 2, 0xFFFFFFFF)->Render();
    const Platform::Texture keptTexture = kept->GetSheet()->GetTexture();
    const Platform::Texture firstTexture = first->GetSheet()->GetTexture();
    EXPECT_TRUE(Loaded(keptTexture));  // the batch holds two now: the next load frees them
    EXPECT_TRUE(Loaded(firstTexture));
    CSprite::Create(before, 2, 0xFFFFFFFF)->Render();  // loaded before: not the warm-up's
    CSprite::Create(second, 2, 0xFFFFFFFF)->Render();
    const Platform::Texture secondTexture = second->GetSheet()->GetTexture();
    EXPECT_FALSE(Loaded(firstTexture));
    EXPECT_TRUE(Loaded(secondTexture));
    EXPECT_TRUE(Loaded(keptTexture));
    CSprite::Create(third, 2, 0xFFFFFFFF)->Render();
    const Platform::Texture thirdTexture = third->GetSheet()->GetTexture();
    EXPECT_FALSE(Loaded(secondTexture));
    Device().EndWarmUp();
    EXPECT_FALSE(Loaded(thirdTexture));
    EXPECT_TRUE(Loaded(beforeTexture));
    EXPECT_TRUE(Loaded(keptTexture));
    // Every picture was drawn, each with its own texture.
    const auto& quads = engine.Quads();
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[1].texture, firstTexture);
    EXPECT_EQ(quads[3].texture, secondTexture);
    EXPECT_EQ(quads[4].texture, thirdTexture);

    // Afterwards loads are held again.
    CSprite::Create(first, 2, 0xFFFFFFFF)->Render();
    CSprite::Create(second, 2, 0xFFFFFFFF)->Render();
    EXPECT_TRUE(Loaded(first->GetSheet()->GetTexture()));
    EXPECT_TRUE(Loaded(second->GetSheet()->GetTexture()));
}

TEST_F(SheetReleaseTest, ClosingAScreenFreesItsPicturesOnceTheNextFrameIsDrawn) {
    auto& screens = UI::CScreenManager::Instance();
    screens.Reset();
    auto picture = CTextureResource::CreateFromName("images/wide.png", Rect(), 1, 3, 3);
    THolder<UI::CScreenBase> screen(new UI::CScreenBase());
    screen->SetScene(CScene::Create());
    CSprite::Create(picture, 2, 0xFFFFFFFF)->SetScene(screen->GetScene());
    screens.AddScreen(screen);
    Device().Render();
    const Platform::Texture texture = picture->GetSheet()->GetTexture();
    ASSERT_TRUE(Loaded(texture));

    screen->Destroy();
    const std::uint64_t returns = Platform::FreedMemoryReturns();
    Device().Render();
    EXPECT_FALSE(Loaded(texture));
    // The heap's free pages go back once, on the frame after, not every frame.
    EXPECT_EQ(Platform::FreedMemoryReturns(), returns);
    Device().Render();
    Device().Render();
    EXPECT_EQ(Platform::FreedMemoryReturns(), returns + 1);
    screens.Reset();
}
