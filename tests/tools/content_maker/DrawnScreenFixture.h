#pragma once
// A generated screen built over the sample content on the survey's headless
// device, at the window's centre as the game places its screens, and what
// its parts draw, painted into pixels: the ink of one node alone.

#include <functional>
#include <vector>

#include "DrawnFrame.h"
#include "DrawnScene.h"
#include "SurveyDevice.h"
#include "core/anim/PlayingAnimations.h"
#include "core/fonts/Label.h"
#include "core/tree/Container.h"
#include "core/tree/Scene.h"
#include "platform/ScreenSize.h"
#include "support/TestSupport.h"

namespace DrawnTest {

class DrawnScreen {
public:
    explicit DrawnScreen(const std::function<Core::THolder<Core::CComponent>()>& build)
        : m_device(TestSupport::ContentDir()), m_scene(Core::CScene::Create()), m_holder(Core::CContainer::Create()) {
        m_holder->SetScene(m_scene);
        m_root = build();
        m_holder->AddChild(m_root);
        m_root->SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);
    }
    ~DrawnScreen() {
        m_holder->Destroy();
        Core::PlayingAnimations::Clear();
    }
    DrawnScreen(const DrawnScreen&) = delete;
    DrawnScreen& operator=(const DrawnScreen&) = delete;

    Core::CComponent& Root() { return *m_root; }
    Platform::HeadlessEngine& Engine() { return m_device.Engine(); }

    // The pixels `node` alone draws on the screen.
    const ContentMaker::DrawnFrame& Paint(Core::CComponent& node) {
        ContentMaker::PaintNode(Engine(), node, m_frame, Screen());
        return m_frame;
    }
    ContentMaker::PixelBox InkBox(Core::CComponent& node) { return Paint(node).CoveredBounds(Screen()); }

    static ContentMaker::PixelBox Screen() { return {0, 0, ContentMaker::DrawnFrame::Width, ContentMaker::DrawnFrame::Height}; }

private:
    ContentMaker::SurveyDevice m_device;
    Core::THolder<Core::CScene> m_scene;
    Core::THolder<Core::CContainer> m_holder;
    Core::THolder<Core::CComponent> m_root;
    ContentMaker::DrawnFrame m_frame;
};

// Every node of the tree of that type, in child order, depth first.
template <class T>
std::vector<T*> All(Core::CComponent& node) {
    std::vector<T*> found;
    std::function<void(Core::CComponent&)> walk = [&](Core::CComponent& n) {
        if (auto* t = dynamic_cast<T*>(&n)) found.push_back(t);
        if (auto* container = dynamic_cast<Core::CContainer*>(&n))
            for (const auto& child : container->GetChildren()) walk(*child);
    };
    walk(node);
    return found;
}

// The label's lines, top first, each the container its font lays out for it.
inline std::vector<Core::CComponent*> Lines(Core::CLabel& label) {
    std::vector<Core::CComponent*> lines;
    for (const auto& glyphs : label.GetChildren())
        if (auto* block = dynamic_cast<Core::CContainer*>(glyphs.Get()))
            for (const auto& line : block->GetChildren()) lines.push_back(line.Get());
    return lines;
}

}  // namespace DrawnTest
