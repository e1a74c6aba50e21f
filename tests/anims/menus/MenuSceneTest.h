#pragma once
// The menu scenes on the sample content (its fonts and "UI" texts), with a
// fake sound library for the sounds their buttons ask for, and a host
// control that takes a widget as its child control, as a dialog does.

#include <vector>

#include "support/FakeSoundLibrary.h"
#include "tests/anims/SceneTest.h"

namespace AnimsTest {

class MenuSceneTest : public SceneTest {
protected:
    MenuSceneTest() : SceneTest(TestSupport::ContentDir()) {}

    void TearDown() override {
        host->Destroy();
        SceneTest::TearDown();
    }

    // Makes the control a child control of the host, which runs its Init.
    template <class T>
    Core::THolder<T> Hosted(Core::THolder<T> control) {
        host->AddChild(control);
        host->AddControl(control);
        return control;
    }
    // One frame of the host with the mouse at (x, y) in window coordinates.
    void MouseAt(float x, float y, float dt = 0.05f) { Frame(host, Platform::FrameInput().Mouse(x, y), dt); }
    // A press and a release there, then the frames until the delayed click.
    void ClickAt(float x, float y) {
        Frame(host, Platform::FrameInput().Mouse(x, y).Press(1), 0.05f);
        Frame(host, Platform::FrameInput().Release(1), 0.05f);
        Frame(host, {}, 0.1f);
    }

    Core::THolder<Core::UI::CControlBase> host{new Core::UI::CControlBase};
    TestSupport::FakeSoundScope sound;
};

// A child's pose and its layer relative to its parent's base layer (a
// dialog's 10000 once it has opened).
struct Row {
    std::vector<float> pose;
    int layer;
};

// Whether a part is a T (a generated class, a label, ...).
template <class T>
bool IsA(const Core::THolder<Core::CComponent>& component) {
    return bool(Core::HolderDynamicCast<T>(component));
}

// The parent has exactly these children, in this order.
inline void ExpectRows(const Core::CContainer& parent, const std::vector<Row>& rows, int baseLayer = 10000) {
    ASSERT_EQ(parent.GetChildren().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PoseOf(*parent.GetChildren()[i]), rows[i].pose);
        EXPECT_EQ(parent.GetChildren()[i]->GetLayer(), baseLayer + rows[i].layer);
    }
}

}  // namespace AnimsTest
