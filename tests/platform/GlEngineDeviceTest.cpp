#include <gtest/gtest.h>

#include <cstdint>

#include "GlTestSupport.h"
#include "core/tree/Container.h"
#include "core/render/Device.h"
#include "core/tree/Scene.h"
#include "core/render/Sprite.h"
#include "core/render/TextureResource.h"

using namespace Core;
using GlTest::SameColour;

namespace {

// The device drawing on the OpenGL engine.
class GlDeviceTest : public GlTest::GlEngineTest {
protected:
    void SetUp() override {
        GlEngineTest::SetUp();
        if (HasFatalFailure()) return;
        CDevice::ResetForTests();
        CDevice::Instance().Init(&engine);
    }
    void TearDown() override {
        CDevice::ResetForTests();
        GlEngineTest::TearDown();
    }

    // An opaque sprite of one colour covering [left, right) × [top, bottom).
    THolder<CSprite> Solid(std::uint32_t colour, float left, float top, float right, float bottom, int layer) {
        auto texture = CTextureResource::Create(8, 8, Rect(0, 0, 8, 8), 1);
        std::uint32_t* p = texture->Lock(0);
        for (int i = 0; i < 64; ++i) p[i] = colour;
        texture->Unlock();
        auto sprite = CSprite::Create(texture, 2, 0xFFFFFFFF);
        sprite->SetTransform((left + right) / 2, (top + bottom) / 2, right - left, bottom - top, 0, 1);
        sprite->SetLayer(layer);
        return sprite;
    }
};

}  // namespace

TEST_F(GlDeviceTest, SceneSpritesDrawInLayerOrderAndEqualLayersInEntryOrder) {
    auto scene = CScene::Create();
    auto root = CContainer::Create();
    root->SetScene(scene);
    // Two overlapping pairs at one layer, entered in opposite colour order; the
    // second pair enters after a higher layer, so it is inserted, not appended.
    // A lower layer entered last lies beneath the first pair.
    root->AddChild(Solid(0xFFFF0000, 10, 10, 110, 60, 5));
    root->AddChild(Solid(0xFF00FF00, 60, 30, 160, 90, 5));
    root->AddChild(Solid(0xFFFFFFFF, 320, 50, 400, 100, 9));
    root->AddChild(Solid(0xFF00FF00, 200, 10, 300, 60, 5));
    root->AddChild(Solid(0xFFFF0000, 250, 30, 350, 90, 5));
    root->AddChild(Solid(0xFF0000FF, 40, 20, 140, 80, 2));
    CDevice::Instance().AddLayer(scene, nullptr);

    engine.BeginScene(0);
    engine.Clear(0xFF000000);
    engine.EndScene();
    CDevice::Instance().Render();

    struct Case {
        int x, y;
        std::uint32_t colour;
    } cases[] = {
        {20, 15, 0xFF0000},   // red alone
        {85, 45, 0x00FF00},   // red, blue and green: green entered after red
        {150, 85, 0x00FF00},  // green alone
        {45, 70, 0x0000FF},   // blue where the higher layer leaves a gap
        {130, 25, 0x0000FF},
        {275, 45, 0xFF0000},  // green then red: red on top
        {210, 15, 0x00FF00},
        {330, 40, 0xFF0000},
        {340, 70, 0xFFFFFF},  // the higher layer entered earlier still lies above
        {390, 95, 0xFFFFFF},
        {5, 5, 0x000000},     // nothing drawn
        {180, 100, 0x000000},
    };
    for (const auto& c : cases) EXPECT_TRUE(SameColour(Pixel(c.x, c.y), c.colour)) << "at " << c.x << ", " << c.y;
    root->Destroy();
}
