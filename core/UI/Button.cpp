#include "core/UI/Button.h"

#include "core/sound/SoundActions.h"

namespace Core::UI {

namespace {

// Hot keys press and release the button as the left mouse button does.
constexpr Input::Key LeftButton = 1;

}  // namespace

CButton::CButton() = default;

void CButton::AddHotKey(Input::Key key) {
    if (m_hotKeys.empty()) AddKeyHandler(MakeDelegate(this, &CButton::OnHotKey));
    m_hotKeys.insert(key);
}

void CButton::RemoveHotKey(Input::Key key) {
    if (m_hotKeys.erase(key) == 0) return;
    if (m_hotKeys.empty()) RemoveKeyHandler(MakeDelegate(this, &CButton::OnHotKey));
}

void CButton::ClearHotKeys() {
    m_hotKeys.clear();
    RemoveKeyHandler(MakeDelegate(this, &CButton::OnHotKey));
}

void CButton::ShowPressed() { AnimatePressIn(); }

void CButton::ShowReleased() { AnimatePressOut(); }

void CButton::SetUserData(void* data) { m_userData = data; }

void* CButton::GetUserData() { return m_userData; }

void CButton::MuteSounds() {
    m_hoverSound.clear();
    m_pressSound.clear();
}

namespace {

// An empty name is a muted sound: asking for it would look for "Sounds\\.ogg".
void PlayUnlessMuted(const std::string& name) {
    if (!name.empty()) PlaySound(name, false, 0.0f);
}

}  // namespace

void CButton::PlayHoverSound() const { PlayUnlessMuted(m_hoverSound); }

void CButton::OnMouseEnter() {
    PlayHoverSound();
    AnimateHoverIn();
    CControlBase::OnMouseEnter();
}

void CButton::OnMouseLeave() {
    AnimateHoverOut();
    CControlBase::OnMouseLeave();
}

void CButton::OnMouseDown(const Vector2& mouse, Input::Key key) {
    PlayUnlessMuted(m_pressSound);
    AnimatePressIn();
    CControlBase::OnMouseDown(mouse, key);
}

void CButton::OnMouseUp(const Vector2& mouse, Input::Key key) {
    THolder<CButton> self(this);
    AnimatePressOut();
    // Armed before the mouse-up event, so a handler that destroys the button
    // also drops this click.
    m_clickCountdown = ClickDelay;
    m_pendingPosition = mouse;
    m_pendingKey = key;
    CControlBase::OnMouseUp(mouse, key);
}

void CButton::OnClick(const Vector2& /*mouse*/, Input::Key /*key*/) {}

void CButton::SetEnabled(bool enabled) {
    CControlBase::SetEnabled(enabled);
    if (enabled) {
        SetProgress(0.0f);
    } else if (!HasPlainDisabledLook()) {
        AnimateDisabled();
    } else {
        SetMouseOverFlag(false);
        AnimateHoverOut();
    }
}

void CButton::UpdateTree(const float& dt) {
    THolder<CButton> self(this);
    CControlBase::UpdateTree(dt);
    if (m_clickCountdown <= 0) return;
    m_clickCountdown -= dt;
    if (m_clickCountdown > 0) return;
    m_clickCountdown = 0;
    // The base's own click: a subclass that acted at the release does not act again.
    CControlBase::OnClick(m_pendingPosition, m_pendingKey);
}

void CButton::OnDestroy() {
    CControlBase::OnDestroy();
    RemoveKeyHandler(MakeDelegate(this, &CButton::OnHotKey));
    m_clickCountdown = 0;
}

void CButton::OnHotKey(Input::Key key) {
    if (!IsEnabled() || m_hotKeys.count(key) == 0) return;
    THolder<CButton> self(this);
    OnMouseDown(Vector2(0, 0), LeftButton);
    OnMouseUp(Vector2(0, 0), LeftButton);
}

}  // namespace Core::UI
