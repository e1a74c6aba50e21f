/*
 * Minimal screens and animations for the game's screen flow. A trophy pop-up holds a frame sprite
 * and two empty labels, and an animation owns one pop-up and starts playing it as soon as it is
 * built. The confirm dialog answers Yes on its first update and destroys itself. The pause and
 * splash screens add nothing to the base screen. The container template builds any type through
 * that type's static Create.
 */
#pragma once
// TEMPORARY: stands in for the scene classes that have not landed yet; it
// goes once the scene-data placeholders exist.

#include "core/anim/Animation.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/tree/ContainerR.h"
#include "core/UI/DialogScreen.h"
#include "core/UI/ScreenBase.h"

namespace Anims {

class CTrophyPopUp : public Core::CAnimation {
public:
    CTrophyPopUp() {
        m_frame = Core::CSprite::Create(nullptr, 2, 0xFFFFFFFF);
        m_frame->SetScale(230, 102);
        AddChild(m_frame);
        m_name = Core::CLabel::CreateEmpty();
        AddChild(m_name);
        m_reward = Core::CLabel::CreateEmpty();
        AddChild(m_reward);
    }
    Core::THolder<Core::CLabel> GetRewardLabel() { return m_reward; }
    Core::THolder<Core::CLabel> GetNameLabel() { return m_name; }
    Core::THolder<Core::CSprite> GetFrame() { return m_frame; }

private:
    Core::THolder<Core::CLabel> m_reward, m_name;
    Core::THolder<Core::CSprite> m_frame;
};

class CTrophyPopUpAnim : public Core::CAnimation {
public:
    static Core::THolder<CTrophyPopUpAnim> Create() {
        Core::THolder<CTrophyPopUpAnim> a(new CTrophyPopUpAnim());
        a->OnCreate();
        return a;
    }
    CTrophyPopUpAnim() {
        m_popUp = new CTrophyPopUp();
        AddChild(m_popUp);
        // The play range spans the whole length, 0 to 6, and playback starts in the constructor,
        // before Create calls OnCreate.
        SetLength(6);
        SetRangeStart(0);
        SetRangeEnd(6);
        Play();
    }
    Core::THolder<CTrophyPopUp> GetPopUp() { return m_popUp; }

private:
    Core::THolder<CTrophyPopUp> m_popUp;
};

}  // namespace Anims

class CConfirmScreen : public Core::UI::CDialogScreen<Core::UI::DialogResult> {
public:
    CConfirmScreen() {
        m_label = Core::CLabel::CreateEmpty();
        AddChild(m_label);
    }
    Core::THolder<Core::CLabel> GetTextLabel() { return m_label; }
    void Update(const float& dt) override {
        // The base update runs on every call, but the flag makes the answer and Destroy happen
        // only once, even if Update is called again.
        Core::UI::CScreenBase::Update(dt);
        if (m_answered) return;
        m_answered = true;
        SetResult(Core::UI::ResultYes);
        Destroy();
    }

private:
    bool m_answered = false;
    Core::THolder<Core::CLabel> m_label;
};

class CPauseScreen : public Core::UI::CScreenBase {};

class CSplashScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CSplashScreen> Create() { return Core::THolder<CSplashScreen>(new CSplashScreen()); }
};

namespace Core {
// Works for any T whose static Create returns something a THolder<CContainer> can be built from.
template <class T>
class ContainerRImplement : public IContainerR {
public:
    THolder<CContainer> Create() override { return THolder<CContainer>(T::Create()); }
};
}  // namespace Core
