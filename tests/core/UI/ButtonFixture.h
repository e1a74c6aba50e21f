#pragma once
// Buttons on a headless device with a recording sound library: a button
// that writes its looks into the test's log, and a fixture that also logs
// each click with its position and key.

#include <string>

#include "ControlFixture.h"
#include "core/sound/GameSound.h"
#include "core/UI/Button.h"
#include "support/FakeSoundLibrary.h"

namespace CoreTest {

// Writes "look.<name>" for every look it is asked to play.
template <class Base>
class LookRecorder : public Base {
public:
    void AnimateHoverIn() override { Write("hoverIn"); }
    void AnimateHoverOut() override { Write("hoverOut"); }
    void AnimatePressIn() override { Write("pressIn"); }
    void AnimatePressOut() override { Write("pressOut"); }
    void AnimateDisabled() override { Write("disabled"); }

    Log* looks = nullptr;

protected:
    void Write(const char* what) {
        if (looks) looks->push_back(std::string("look.") + what);
    }
};

class ButtonTest : public ControlTest {
protected:
    // A looks-recording control of class T with a 20 x 20 hit box centred at (50, 50).
    template <class T>
    Core::THolder<T> Make() {
        Core::THolder<T> control(new T);
        control->looks = &log;
        control->AddChild(Box::Create(50, 50, 20, 20));
        return control;
    }

    // Logs "click x,y key" for each click event of the control.
    void RecordClicks(const Core::THolder<Core::UI::CControlBase>& control) {
        control->GetClickEvent().Add(Core::MakeDelegate(this, &ButtonTest::OnClickEvent));
    }
    void OnClickEvent(Core::THolder<Core::UI::CControlBase>, const Core::Vector2& at, Core::Input::Key key) {
        log.push_back("click " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) +
                      " " + std::to_string(key));
    }

    // How many times the sound system was asked to play the name.
    int Plays(const std::string& name) {
        return static_cast<int>(Core::CGameSound::Instance().GetChannels(name).size());
    }
    int KeyHandlers() { return Core::CInputManager::Instance().GetKeyEvent().GetCount(); }

private:
    TestSupport::FakeSoundScope m_sound;

protected:
    TestSupport::FakeSoundLibrary* sound = &m_sound.Fake();
};

}  // namespace CoreTest
