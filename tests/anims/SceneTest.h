#pragma once
// Scene classes on a headless device with the texture catalogue loaded, so
// sprites carry the catalogue's textures; texts come from the "UI" document
// of the test fixtures, or from the content root a fixture names (the sample
// content, for real fonts and every text document).

#include <gtest/gtest.h>

#include "core/anim/Animation.h"
#include "core/anim/KeyAnimator.h"
#include "core/anim/PlayingAnimations.h"
#include "core/fonts/FontRegistry.h"
#include "core/render/Sprite.h"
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
    // The target of an animation's n-th key animator.
    static Core::CTransformParent* AnimatorTarget(const Core::CAnimation& animation, std::size_t n) {
        auto* animator = dynamic_cast<Core::CKeyAnimator*>(animation.GetAnimators().at(n).Get());
        return animator ? animator->GetTarget().Get() : nullptr;
    }
    // Runs the playing animations through `seconds` in frames of `dt`.
    static void Play(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-6f; t += dt) Core::UpdatePlayingAnimations(dt);
    }
};

// x, y, scale x, scale y, angle, alpha of a node.
inline std::vector<float> PoseOf(const Core::CTransformParent& node) {
    return {node.GetPosition().x, node.GetPosition().y, node.GetScale().x, node.GetScale().y, node.GetAngle(),
            node.GetAlpha()};
}

}  // namespace AnimsTest
