#pragma once
// Scene classes on the sample content with a screen in a scene of their
// own, so that a test can render what it adds and see what is drawn.

#include <algorithm>
#include <vector>

#include "core/tree/Scene.h"
#include "tests/anims/SceneTest.h"

namespace AnimsTest {

class OnScreenSceneTest : public SceneTest {
protected:
    OnScreenSceneTest() : SceneTest(TestSupport::ContentDir()) {}

    void SetUp() override {
        SceneTest::SetUp();
        screen->SetScene(scene);
    }
    void TearDown() override {
        screen->Destroy();
        SceneTest::TearDown();
    }

    // The quads that a render of the screen draws at an alpha above 0.
    std::vector<Platform::Quad> LitQuads() {
        engine.ClearCalls();
        scene->Render();
        std::vector<Platform::Quad> quads = engine.Quads();
        std::erase_if(quads, [](const Platform::Quad& q) { return (q.v[0].colour >> 24) == 0; });
        return quads;
    }

    Core::THolder<Core::CScene> scene = Core::CScene::Create();
    Core::THolder<Core::CContainer> screen = Core::CContainer::Create();
};

}  // namespace AnimsTest
