/*
 * Checks the device's frame. Layers are drawn in the order they were added, with the root scene
 * last and clipping switched off after each. Layers with a render target are drawn first, and each
 * is copied into its texture. The tests also cover scene captures, render-to-sheet sizing, clip
 * rectangles, shutdown and the wide-screen side bars. Marker draws one quad whose texture field
 * carries its mark. Frame turns the engine's recorded calls into short words and clears them, so
 * each expectation sees only the calls made since the previous Frame or ClearCalls. CallsOf and
 * Quads read the same recording without clearing it.
 */
#include <gtest/gtest.h>

#include "core/render/ClipRect.h"
#include "core/tree/Container.h"
#include "core/tree/DrawableBase.h"
#include "core/tree/Scene.h"
#include "core/render/Sprite.h"
#include "core/render/WideStubs.h"
#include "support/DeviceFixture.h"

using namespace Core;
using K = Platform::DrawCall::Kind;

namespace {

// Draws one quad whose texture field carries its mark.
struct Marker : CDrawableBase {
    // The mark is only an identifier that Frame prints as "Q<mark>"; it is not a texture loaded in
    // the engine.
    Platform::Texture mark = 0;
    static THolder<Marker> Create(Platform::Texture mark) {
        THolder<Marker> m(new Marker);
        m->mark = mark;
        return m;
    }
    void Render() override {
        Platform::Quad q;
        q.texture = mark;
        CDevice::CurrentEngine()->RenderQuad(q);
    }
    // Clone builds a fresh marker with the same mark.
    THolder<CComponent> Clone() override { return Create(mark); }
};

THolder<CScene> SceneWith(Platform::Texture mark) {
    auto scene = CScene::Create();
    Marker::Create(mark)->SetScene(scene);
    return scene;
}

class DeviceRenderTest : public TestSupport::DeviceTest {
protected:
    // The calls of the last frame as short words: "B0" begin on screen, "Bt" on a
    // target, "E" end, "C" clipping off, "c" clipping on, "Q<mark>", "K" copy.
    std::vector<std::string> Frame() {
        std::vector<std::string> out;
        for (const auto& c : engine.Calls()) {
            switch (c.kind) {
                case K::BeginScene: out.push_back(c.target ? "Bt" : "B0"); break;
                case K::EndScene: out.push_back("E"); break;
                // A clip call with zero width and height switches clipping off; any other size
                // switches it on.
                case K::Clip: out.push_back(c.width || c.height ? "c" : "C"); break;
                case K::Quad: out.push_back("Q" + std::to_string(c.quad.texture)); break;
                case K::CopyRect: out.push_back("K"); break;
                case K::Clear: out.push_back("X"); break;
                default: break;
            }
        }
        // Clearing here is what confines the next Frame to later calls.
        engine.ClearCalls();
        return out;
    }
    using Words = std::vector<std::string>;
};

}  // namespace

TEST_F(DeviceRenderTest, LayersInOrderThenTheRootWithClippingOffAfterEach) {
    auto first = SceneWith(1), second = SceneWith(2);
    Device().AddLayer(first, nullptr);
    Device().AddLayer(second, nullptr);
    // Adding the same scene a second time does not create a second layer, as the size of 2 shows.
    Device().AddLayer(first, nullptr);
    EXPECT_EQ(Device().GetLayers().size(), 2u);
    Marker::Create(9)->SetScene(Device().GetRootScene());
    // A clip left on by the first layer never reaches the second.
    auto clip = CClipRect::Create();
    clip->SetTransform(100, 100, 50, 50, 0, 1);
    clip->SetLayer(5);
    clip->SetScene(first);

    Device().Render();
    // The frame is begin on screen, each layer's drawing followed by "C", the root (mark 9)
    // followed by "C", then end. The clip's "c" is cut off before the second layer's quad.
    EXPECT_EQ(Frame(), (Words{"B0", "Q1", "c", "C", "Q2", "C", "Q9", "C", "E"}));

    first->SetEnabled(false);
    // The root is still drawn after being disabled, unlike the disabled first layer, which drops
    // out.
    Device().GetRootScene()->SetEnabled(false);  // the root draws regardless
    auto stranger = SceneWith(3);
    Device().RemoveLayer(stranger);  // not a layer: nothing changes
    stranger->Clear();
    Device().Render();
    EXPECT_EQ(Frame(), (Words{"B0", "Q2", "C", "Q9", "C", "E"}));

    Device().RemoveLayer(second);
    Device().Render();
    EXPECT_EQ(Frame(), (Words{"B0", "Q9", "C", "E"}));
    first->Clear();
    second->Clear();
}

TEST_F(DeviceRenderTest, LayersWithATargetDrawFirstIntoTheRenderTarget) {
    auto screen = SceneWith(1), older = SceneWith(2), newer = SceneWith(3);
    auto target = CTextureResource::Create(64, 32, Rect(8, 4, 40, 20), 1);
    Device().AddLayer(screen, nullptr);
    Device().AddLayer(older, target);
    Device().AddLayer(newer, target);
    Device().Render();
    // Target layers are drawn before the screen pass, the newer one first. Each gets its own
    // begin/end on the target followed by a copy "K". The screen pass then draws only the screen
    // layer and the root, each followed by "C".
    EXPECT_EQ(Frame(), (Words{"Bt", "Q3", "E", "K", "Bt", "Q2", "E", "K", "B0", "Q1", "C", "C", "E"}));
    Device().Render();
    // Only the second frame's calls are recorded here, since Frame cleared the first, so two
    // copies means one per target layer per frame.
    auto copies = engine.CallsOf(K::CopyRect);
    ASSERT_EQ(copies.size(), 2u);
    // The Rect is left, top, right, bottom: (8, 4, 40, 20) gives a copy 32 wide and 16 high at (8,
    // 4).
    EXPECT_EQ(copies[0].width, 32);
    EXPECT_EQ(copies[0].height, 16);
    EXPECT_EQ(copies[0].x, 8);
    EXPECT_EQ(copies[0].y, 4);
    EXPECT_EQ(copies[0].texture, target->GetSheet()->GetTexture());
    for (auto& s : {screen, older, newer}) s->Clear();
}

TEST_F(DeviceRenderTest, AddressModesAreSetAgainEachFrame) {
    auto scene = CScene::Create();
    CSprite::Create(CTextureResource::CreateFromName("images/wide.png", Rect(), 1, 3, 3), 2, 0xFFFFFFFF)
        ->SetScene(scene);
    Device().AddLayer(scene, nullptr);
    Device().Render();
    Device().Render();
    // Two frames giving four calls shows the second frame sets the modes again rather than keeping
    // those from the first.
    EXPECT_EQ(engine.CallsOf(K::Address).size(), 4u);
    scene->Clear();
}

TEST_F(DeviceRenderTest, CaptureOfAnEmptySceneIsTwoByTwo) {
    auto captured = Device().CaptureScene(CScene::Create(), true);
    ASSERT_TRUE(captured.IsValid());
    // A scene with nothing in it still yields a 2 × 2 sheet and rect. Its frame only clears the
    // target before the copy.
    EXPECT_EQ(captured->GetRect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(captured->GetSheet()->GetWidth(), 2);
    EXPECT_EQ(captured->GetSheet()->GetHeight(), 2);
    EXPECT_EQ(captured->GetHitMode(), 1);
    EXPECT_EQ(Frame(), (Words{"Bt", "X", "E", "K"}));
}

TEST_F(DeviceRenderTest, CaptureSheetIsSizedToPowersOfTwo) {
    auto scene = CScene::Create();
    auto m = Marker::Create(7);
    // The marker's centre is (50, 25) and its size 100 × 50, so its bounds are (0, 0) to (100,
    // 50).
    m->SetTransform(50, 25, 100, 50, 0, 1);
    m->SetScene(scene);
    auto captured = Device().CaptureScene(scene, true);
    // Each side rounds up to a power of two: 100 becomes 128 and 50 becomes 64. The copy keeps the
    // exact 100 × 50.
    EXPECT_EQ(captured->GetSheet()->GetWidth(), 128);
    EXPECT_EQ(captured->GetSheet()->GetHeight(), 64);
    EXPECT_EQ(captured->GetRect(), Rect(0, 0, 100, 50));
    auto copy = engine.CallsOf(K::CopyRect).at(0);
    EXPECT_EQ(copy.width, 100);
    EXPECT_EQ(copy.height, 50);
    EXPECT_EQ(engine.GetTextureWidth(copy.texture), 128);

    // Captures that share a sheet sit side by side on it.
    auto a = Device().CaptureScene(scene, false), b = Device().CaptureScene(scene, false);
    EXPECT_EQ(a->GetSheet(), b->GetSheet());
    EXPECT_EQ(a->GetRect(), Rect(0, 0, 100, 50));
    EXPECT_EQ(b->GetRect(), Rect(100, 0, 200, 50));
    scene->Clear();
}

TEST_F(DeviceRenderTest, RenderToSheetKeepsAGivenResourceAndCopiesToItsOrigin) {
    auto scene = CScene::Create();
    auto m = Marker::Create(7);
    m->SetTransform(80, 45, 100, 50, 0, 1);  // bounds (30, 20) to (130, 70)
    m->SetScene(scene);
    // Both settings keep the given resource and its rect. The 100 × 50 bounds are copied to the
    // rect's origin (40, 20), not to the bounds' own corner (30, 20).
    for (bool ownSheet : {true, false}) {
        auto given = CTextureResource::Create(256, 128, Rect(40, 20, 140, 70), 1);
        auto resource = given;
        Device().RenderToSheet(scene, resource, ownSheet);
        EXPECT_EQ(resource, given) << ownSheet;
        EXPECT_EQ(resource->GetRect(), Rect(40, 20, 140, 70)) << ownSheet;
        auto copies = engine.CallsOf(K::CopyRect);
        ASSERT_EQ(copies.size(), 1u) << ownSheet;
        EXPECT_EQ(copies[0].texture, given->GetSheet()->GetTexture()) << ownSheet;
        EXPECT_EQ(copies[0].x, 40) << ownSheet;
        EXPECT_EQ(copies[0].y, 20) << ownSheet;
        EXPECT_EQ(copies[0].width, 100) << ownSheet;
        EXPECT_EQ(copies[0].height, 50) << ownSheet;
        engine.ClearCalls();
    }
    scene->Clear();
}

TEST_F(DeviceRenderTest, RenderToSheetLimitsLargeBoundsToTheScreenSize) {
    engine.SetState(Platform::IntState::ScreenWidth, 800);
    engine.SetState(Platform::IntState::ScreenHeight, 600);
    // The screen size is read during Render, so this frame must come before the captures for the
    // limits to apply.
    Device().Render();  // reads the screen size
    struct Case {
        float w, h;
        int copyW, copyH, sheetW, sheetH;
    } cases[] = {
        {3000, 2000, 800, 600, 1024, 1024},
        {3000, 50, 800, 50, 1024, 64},
        {100, 601, 100, 600, 128, 1024},
        {800, 600, 800, 600, 1024, 1024},  // exactly the screen: unchanged
    };
    for (const auto& c : cases) {
        auto scene = CScene::Create();
        auto m = Marker::Create(7);
        m->SetTransform(10 + c.w / 2, 20 + c.h / 2, c.w, c.h, 0, 1);  // left 10, top 20
        m->SetScene(scene);
        // Clearing before each capture keeps the .at(0) below on this case's copy.
        engine.ClearCalls();
        auto captured = Device().CaptureScene(scene, true);
        EXPECT_EQ(captured->GetRect(), Rect(0, 0, static_cast<float>(c.copyW), static_cast<float>(c.copyH))) << c.w;
        EXPECT_EQ(captured->GetSheet()->GetWidth(), c.sheetW) << c.w;
        EXPECT_EQ(captured->GetSheet()->GetHeight(), c.sheetH) << c.w;
        auto copy = engine.CallsOf(K::CopyRect).at(0);
        EXPECT_EQ(copy.width, c.copyW) << c.w;
        EXPECT_EQ(copy.height, c.copyH) << c.w;
        scene->Clear();
    }
}

TEST_F(DeviceRenderTest, ShutdownEmptiesLayersRootAndSheets) {
    auto scene = SceneWith(1);
    Device().AddLayer(scene, nullptr);
    auto cursor = Marker::Create(2);
    cursor->SetScene(Device().GetRootScene());
    auto sheet = Device().GetSheet("images/wide.png");
    ASSERT_NE(sheet->GetTexture(), 0u);
    // Shutdown empties the layers and detaches the root's drawables, so the cursor loses its
    // scene. It also drops cached sheets, so the same name gives a new sheet, and frees the engine
    // texture.
    Device().Shutdown();
    EXPECT_TRUE(Device().GetLayers().empty());
    EXPECT_FALSE(cursor->GetScene().IsValid());
    EXPECT_NE(Device().GetSheet("images/wide.png"), sheet);
    EXPECT_EQ(engine.Textures().Get(1), nullptr);
    scene->Clear();
}

TEST_F(DeviceRenderTest, ClipRectangles) {
    struct Case {
        float x, y, w, h, angle;
        Platform::DrawCall expect;
    };
    auto clip = [](int x, int y, int w, int h) {
        Platform::DrawCall c;
        c.x = x; c.y = y; c.width = w; c.height = h;
        return c;
    };
    Case cases[] = {
        {512, 384, 1500, 1500, 0, clip(0, 0, 0, 0)},     // covers the screen
        {100, 200, 50, 30, 0, clip(75, 185, 50, 30)},
        {100, 200, 0, 100, 0, clip(0, 0, 0, 0)},         // zero scale: off, not everything away
        {100.7f, 200.7f, 50, 30, 0, clip(75, 185, 50, 30)},  // truncated
        // A quarter turn: the corners (-0.5,-0.5) and (0.5,0.5) land at (115, 175) and (85, 225).
        {100, 200, 50, 30, 1.5707964f, clip(85, 175, 30, 50)},
    };
    for (const auto& c : cases) {
        auto r = CClipRect::Create();
        r->SetTransform(c.x, c.y, c.w, c.h, c.angle, 1);
        r->Render();
        auto calls = engine.CallsOf(K::Clip);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].x, c.expect.x) << c.x << " " << c.w;
        EXPECT_EQ(calls[0].y, c.expect.y) << c.x << " " << c.w;
        EXPECT_EQ(calls[0].width, c.expect.width) << c.x << " " << c.w;
        EXPECT_EQ(calls[0].height, c.expect.height) << c.x << " " << c.w;
        // A clip rect never reports a hit, even at its own centre.
        EXPECT_FALSE(r->HitTest({c.x, c.y}));
        engine.ClearCalls();
    }
    // Hidden: not in the list, so it changes nothing.
    auto scene = CScene::Create();
    auto hidden = CClipRect::Create();
    hidden->SetVisible(false);
    hidden->SetScene(scene);
    scene->Render();
    EXPECT_TRUE(engine.CallsOf(K::Clip).empty());

    // Clone must return a CClipRect, not just a CComponent.
    auto copy = HolderDynamicCast<CClipRect>(CClipRect::Create()->Clone());
    EXPECT_TRUE(copy.IsValid());
}

class SideBarsTest : public DeviceRenderTest {
protected:
    // The bars are 128 wide and 768 high, at x 0 and x 1152, on a 1280-wide screen.
    void FullScreenWide() {
        engine.SetState(Platform::BoolState::Windowed, false);
        engine.SetState(Platform::BoolState::WideScreen, true);
        engine.SetBar(Platform::RectState::FirstBar, {0, 0, 128, 768});
        engine.SetBar(Platform::RectState::SecondBar, {1152, 0, 1280, 768});
    }
    THolder<CWideStubs> Bars() { return Device().GetSideBars(); }
};

TEST_F(SideBarsTest, TheDeviceMakesOneInItsRootScene) {
    ASSERT_TRUE(Bars().IsValid());
    EXPECT_EQ(Bars()->GetScene(), Device().GetRootScene());
    // The side bars cannot be cloned: Clone returns an empty holder.
    EXPECT_FALSE(Bars()->Clone().IsValid());
}

TEST_F(SideBarsTest, StubsFillTheBarsInFullScreenWideMode) {
    auto left = Marker::Create(1), right = Marker::Create(2);
    right->SetScale(-1, 1);
    Bars()->SetStubA(left);
    Bars()->SetStubC(right);
    Bars()->SetStubB(Marker::Create(5));

    Device().Render();  // windowed: nothing
    EXPECT_EQ(Frame(), (Words{"B0", "C", "E"}));

    FullScreenWide();
    Device().Render();
    Device().Render();
    // Stubs A (mark 1) and C (mark 2) are drawn each frame. Stub B (mark 5) is not drawn here.
    EXPECT_EQ(Frame(), (Words{"B0", "Q1", "Q2", "C", "E", "B0", "Q1", "Q2", "C", "E"}));
    // Each stub is sized to its bar and centred on it: 128 / 2 = 64 and 768 / 2 = 384. The right
    // stub keeps its negative x scale, and its centre is 1152 + 64 = 1216.
    EXPECT_EQ(left->GetScale(), Vector2(128, 768));
    EXPECT_EQ(left->GetPosition(), Vector2(64, 384));
    EXPECT_EQ(right->GetScale(), Vector2(-128, 768));
    EXPECT_EQ(right->GetPosition(), Vector2(1216, 384));

    // Bars are placed once per activation; leaving and coming back re-reads them.
    engine.SetBar(Platform::RectState::FirstBar, {0, 10, 100, 758});
    Device().Render();
    EXPECT_EQ(left->GetScale(), Vector2(128, 768));
    // Setting the SideBars state ends the active mode: no stubs are drawn.
    engine.SetState(Platform::BoolState::SideBars, true);
    Device().Render();
    EXPECT_EQ(Frame(), (Words{"B0", "Q1", "Q2", "C", "E", "B0", "C", "E"}));
    engine.SetState(Platform::BoolState::SideBars, false);
    Device().Render();
    // After coming back, the frame draws mark 5 where mark 1 was drawn before.
    EXPECT_EQ(Frame(), (Words{"B0", "Q5", "Q2", "C", "E"}));
}

TEST_F(SideBarsTest, AnEmptyStubLeavesItsBarEmptyAndReplacedStubsAreDestroyed) {
    FullScreenWide();
    auto first = Marker::Create(1);
    auto scene = CScene::Create();
    first->SetScene(scene);
    Bars()->SetStubC(Marker::Create(2));
    Device().Render();
    // With no stub A set, only stub C is drawn; the first bar stays empty.
    EXPECT_EQ(Frame(), (Words{"B0", "Q2", "C", "E"}));
    Bars()->SetStubC(first);
    Bars()->SetStubC(Marker::Create(3));
    // Replacing a stub destroys the one it replaced, which also removes it from the scene it came
    // from.
    EXPECT_FALSE(first->IsVisible());  // destroyed when replaced
    EXPECT_TRUE(scene->GetDrawables().empty());
}

TEST_F(SideBarsTest, LeavingTheWideFullScreenAndComingBackPlacesTheStubsFromFreshBars) {
    struct Case {
        const char* name;
        Platform::BoolState state;
        // Leaving means setting the state to this value; setting it back to the opposite value
        // re-enters the mode.
        bool leaving;  // the value that ends the active state
    } cases[] = {
        {"windowed", Platform::BoolState::Windowed, true},
        {"wide-screen off", Platform::BoolState::WideScreen, false},
        {"bars state", Platform::BoolState::SideBars, true},
    };
    auto left = Marker::Create(1);
    Bars()->SetStubA(left);
    FullScreenWide();
    Device().Render();
    ASSERT_EQ(left->GetScale(), Vector2(128, 768));
    float width = 128;
    for (const auto& c : cases) {
        // The bar narrows by 20 each case (108, 88, 68), so each re-read is visible as a new
        // scale.
        width -= 20;
        engine.SetBar(Platform::RectState::FirstBar, {0, 0, static_cast<int>(width), 768});
        // Discards earlier calls so the expected words cover only this case's four frames.
        Frame();
        Device().Render();  // still placed: the old bar holds
        EXPECT_EQ(left->GetScale().x, width + 20) << c.name;

        engine.SetState(c.state, c.leaving);
        Device().Render();
        engine.SetState(c.state, !c.leaving);
        Device().Render();
        EXPECT_EQ(Frame(), (Words{"B0", "Q1", "C", "E", "B0", "C", "E", "B0", "Q1", "C", "E"})) << c.name;
        EXPECT_EQ(left->GetScale(), Vector2(width, 768)) << c.name;
        EXPECT_EQ(left->GetPosition(), Vector2(width / 2, 384)) << c.name;
    }
}
