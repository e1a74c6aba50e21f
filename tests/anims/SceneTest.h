#pragma once
// Scene classes on a headless device with the texture catalogue loaded, so
// sprites carry the catalogue's textures; texts come from the "UI" document
// of the test fixtures, or from the content root a fixture names (the sample
// content, for real fonts and every text document).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/anim/Animation.h"
#include "core/anim/KeyAnimator.h"
#include "core/anim/PlayingAnimations.h"
#include "core/fonts/FontRegistry.h"
#include "core/input/InputManager.h"
#include "core/render/Sprite.h"
#include "core/tree/Scene.h"
#include "core/UI/ControlBase.h"
#include "core/tree/ContainerR.h"
#include "registry/ContainerRImplement.h"
#include "registry/TextureCatalogue.h"
#include "support/DeviceFixture.h"
#include "support/FrameworkState.h"

namespace AnimsTest {

class SceneTest : public TestSupport::DeviceTest {
protected:
    explicit SceneTest(const std::filesystem::path& contentRoot = TestSupport::FixturesDir() / "texts")
        : DeviceTest(contentRoot) {}

    void SetUp() override {
        DeviceTest::SetUp();
        TestSupport::ResetFrameworkState();
        Textures::LoadCatalogue();
    }
    void TearDown() override {
        TestSupport::ResetFrameworkState();
        Core::ClearFonts();
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) *entry.holder = nullptr;
        DeviceTest::TearDown();
    }

    // The n-th child of a container, as a T (empty when it is none).
    template <class T>
    static Core::THolder<T> Child(const Core::THolder<Core::CContainer>& parent, std::size_t n) {
        return Core::HolderDynamicCast<T>(parent->GetChildren().at(n));
    }
    // The picture of a one-picture scene (a piece, a shadow): its first child.
    static Core::THolder<Core::CSprite> Picture(const Core::THolder<Core::CComponent>& node) {
        auto container = Core::HolderDynamicCast<Core::CContainer>(node);
        return container ? Child<Core::CSprite>(container, 0) : nullptr;
    }
    // The target of an animation's n-th key animator.
    static Core::CTransformParent* AnimatorTarget(const Core::CAnimation& animation, std::size_t n) {
        auto* animator = dynamic_cast<Core::CKeyAnimator*>(animation.GetAnimators().at(n).Get());
        return animator ? animator->GetTarget().Get() : nullptr;
    }
    // The catalogue path of a sprite's picture ("" for none).
    static std::string ImageOf(const Core::CComponent* component) {
        auto* sprite = dynamic_cast<const Core::CSprite*>(component);
        if (!sprite) return {};
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
            if (*entry.holder == sprite->GetTexture()) return entry.path;
        return {};
    }
    // Runs the playing animations through `seconds` in frames of `dt`.
    static void Play(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-6f; t += dt) Core::UpdatePlayingAnimations(dt);
    }
    // The clipping changes and quads of one drawing of `node` placed at
    // `origin` on a screen of its own; the screen (and so the node) is
    // destroyed afterwards.
    std::vector<Platform::DrawCall> DrawAt(const Core::THolder<Core::CComponent>& node, Core::Vector2 origin) {
        auto scene = Core::CScene::Create();
        auto screen = Core::CContainer::Create();
        screen->SetScene(scene);
        screen->AddChild(node);
        node->SetPosition(origin);
        engine.ClearCalls();
        scene->Render();
        std::vector<Platform::DrawCall> calls;
        for (const Platform::DrawCall& call : engine.Calls())
            if (call.kind == Platform::DrawCall::Kind::Clip || call.kind == Platform::DrawCall::Kind::Quad)
                calls.push_back(call);
        screen->Destroy();
        return calls;
    }
    // The centre of a quad.
    static Core::Vector2 Centre(const Platform::DrawCall& call) {
        float x = 0, y = 0;
        for (const auto& v : call.quad.v) x += v.x / 4, y += v.y / 4;
        return {x, y};
    }
    // Centre x, centre y, width and height of a quad.
    static std::vector<float> QuadBox(const Platform::DrawCall& call) {
        const auto& v = call.quad.v;
        return {(v[0].x + v[2].x) / 2, (v[0].y + v[2].y) / 2, v[1].x - v[0].x, v[2].y - v[1].y};
    }
    // One frame of a control: the input of the frame, its input pass, its
    // update pass and the step of the playing animations.
    void Frame(const Core::THolder<Core::UI::CControlBase>& control, const Platform::FrameInput& input, float dt) {
        engine.Script(1) = input;
        engine.BeginFrame();
        Core::CInputManager::Instance().Update();
        control->HandleInput(Core::CInputManager::Instance().GetMousePos());
        control->UpdateTree(dt);
        Core::UpdatePlayingAnimations(dt);
    }
};

// A scene test that reads resource folders: each starts unfilled and is
// emptied again afterwards, so every test fills it anew.
template <class... Folders>
class FolderSceneTest : public SceneTest {
protected:
    using SceneTest::SceneTest;

    void SetUp() override {
        SceneTest::SetUp();
        (Folders::ResetForTests(), ...);
    }
    void TearDown() override {
        (Folders::ResetForTests(), ...);
        SceneTest::TearDown();
    }
};

// A new X made through a factory object of its own, as cores that hold
// their factories make their scenes.
template <class X>
Core::THolder<Core::CContainer> FromFactory() {
    return Core::ContainerRImplement<X>::Make()->Create();
}

// Whether a folder's factory is there and makes an X; what it made is
// destroyed again.
template <class X>
bool MakesA(const Core::THolder<Core::IContainerR>& factory) {
    if (!factory) return false;
    Core::THolder<Core::CContainer> made = factory->Create();
    const bool right = Core::HolderDynamicCast<X>(made) != nullptr;
    made->Destroy();
    return right;
}

// x, y, scale x, scale y, angle, alpha of a node.
inline std::vector<float> PoseOf(const Core::CTransformParent& node) {
    return {node.GetPosition().x, node.GetPosition().y, node.GetScale().x, node.GetScale().y, node.GetAngle(),
            node.GetAlpha()};
}

// The alpha of each child of a node, in child order.
inline std::vector<float> AlphasOf(const Core::CContainer& parent) {
    std::vector<float> alphas;
    for (const auto& child : parent.GetChildren()) alphas.push_back(child->GetAlpha());
    return alphas;
}

// Two poses equal but for float rounding (a blend of keys, a sum of frames);
// `channels` compares only the first ones.
inline void ExpectPoseNear(const std::vector<float>& actual, const std::vector<float>& expected,
                           std::size_t channels = 6) {
    for (std::size_t i = 0; i < channels; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "channel " << i;
}

}  // namespace AnimsTest
