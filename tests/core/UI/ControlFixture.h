#pragma once
// Controls on a headless device: a box drawable to point at, a recorder of
// control events and a fixture that plays frames of input through the
// input manager.

#include <memory>
#include <string>
#include <vector>

#include "support/Box.h"
#include "support/DeviceFixture.h"
#include "support/FrameworkState.h"
#include "core/tree/DrawableBase.h"
#include "core/input/InputManager.h"
#include "core/anim/PlayingAnimations.h"
#include "core/text/TextStore.h"
#include "core/UI/ControlBase.h"
#include "core/UI/ScreenManager.h"

namespace CoreTest {

using Log = std::vector<std::string>;

using TestSupport::Box;

// Writes every event of one control into a shared log as "name.event".
class EventRecorder {
public:
    using Control = Core::THolder<Core::UI::CControlBase>;

    EventRecorder(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}

    void Attach(const Control& c) {
        using R = EventRecorder;
        c->GetInitEvent().Add(Core::MakeDelegate(this, &R::Init));
        c->GetDestroyEvent().Add(Core::MakeDelegate(this, &R::Destroyed));
        c->GetMouseEnterEvent().Add(Core::MakeDelegate(this, &R::Enter));
        c->GetMouseLeaveEvent().Add(Core::MakeDelegate(this, &R::Leave));
        c->GetMouseDownEvent().Add(Core::MakeDelegate(this, &R::Down));
        c->GetMouseDownOutsideEvent().Add(Core::MakeDelegate(this, &R::DownOutside));
        c->GetMouseUpEvent().Add(Core::MakeDelegate(this, &R::Up));
        c->GetMouseUpOutsideEvent().Add(Core::MakeDelegate(this, &R::UpOutside));
        c->GetClickEvent().Add(Core::MakeDelegate(this, &R::Click));
        c->GetReleaseOutsideEvent().Add(Core::MakeDelegate(this, &R::ReleaseOutside));
        c->GetUpdateEvent().Add(Core::MakeDelegate(this, &R::Updated));
    }

    void Init(Control) { Write("init"); }
    void Destroyed(Control) { Write("destroy"); }
    void Enter(Control) { Write("enter"); }
    void Leave(Control) { Write("leave"); }
    void Down(Control, const Core::Vector2&, Core::Input::Key) { Write("down"); }
    void DownOutside(Control, const Core::Vector2&, Core::Input::Key) { Write("downOutside"); }
    void Up(Control, const Core::Vector2&, Core::Input::Key) { Write("up"); }
    void UpOutside(Control, const Core::Vector2&, Core::Input::Key) { Write("upOutside"); }
    void Click(Control, const Core::Vector2&, Core::Input::Key) { Write("click"); }
    void ReleaseOutside(Control, const Core::Vector2&, Core::Input::Key) { Write("releaseOutside"); }
    void Updated(Control, const float&) { Write("update"); }

private:
    void Write(const char* what) { m_log->push_back(m_name + "." + what); }
    Log* m_log;
    std::string m_name;
};

class ControlTest : public TestSupport::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        TestSupport::ResetFrameworkState();
    }
    void TearDown() override {
        TestSupport::ResetFrameworkState();
        DeviceTest::TearDown();
    }

    // Starts a frame with this input and reads it through the input manager.
    void BeginFrame(const Platform::FrameInput& input = {}) {
        engine.Script(1) = input;
        engine.BeginFrame();
        Core::CInputManager::Instance().Update();
    }
    // One frame of a control tree: its input pass, then its update pass.
    void Frame(const Core::THolder<Core::UI::CControlBase>& root, const Platform::FrameInput& input = {},
               float dt = 0.1f) {
        BeginFrame(input);
        root->HandleInput(Core::CInputManager::Instance().GetMousePos());
        root->UpdateTree(dt);
    }
    static Platform::FrameInput At(float x, float y) { return Platform::FrameInput().Mouse(x, y); }

    // A control with a hit box centred at (x, y).
    static Core::THolder<Core::UI::CControlBase> MakeControl(float x = 50, float y = 50, float size = 20) {
        Core::THolder<Core::UI::CControlBase> control(new Core::UI::CControlBase);
        control->AddChild(Box::Create(x, y, size, size));
        return control;
    }

    EventRecorder& Record(const Core::THolder<Core::UI::CControlBase>& control, const std::string& name) {
        recorders.push_back(std::make_unique<EventRecorder>(&log, name));
        recorders.back()->Attach(control);
        return *recorders.back();
    }

    Log log;
    std::vector<std::unique_ptr<EventRecorder>> recorders;
};

}  // namespace CoreTest
