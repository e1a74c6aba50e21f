/*
 * Keeps a check box's flag, its mark and its checked event in step. The button's release reaches
 * OnClick through the base's mouse-up, so the flag flips there, and SetEnabled picks one of three
 * poses.
 */
#include "core/UI/CheckBox.h"

#include "core/sound/SoundActions.h"

namespace Core::UI {

void CCheckBox::UpdateCheckMark() {
    if (THolder<CComponent> mark = GetCheckMark()) mark->SetVisible(m_checked);
    // The event fires even when there is no mark part, and on every flip, whoever caused it.
    m_checkedEvent.Invoke(THolder<CControlBase>(this));
}

THolder<CComponent> CCheckBox::GetCheckMark() { return nullptr; }

void CCheckBox::SetChecked(bool checked) {
    if (checked == m_checked) return;
    m_checked = checked;
    UpdateCheckMark();
}

void CCheckBox::Init() {
    CButton::Init();
    // Runs the overridden SetEnabled again so the pose matches the flag once init is done.
    SetEnabled(IsEnabled());
}

void CCheckBox::OnMouseDown(const Vector2& mouse, Input::Key key) {
    PlaySound(m_checkSound, false, 0.0f);
    CButton::OnMouseDown(mouse, key);
}

void CCheckBox::OnClick(const Vector2& mouse, Input::Key key) {
    // The holder keeps the check box alive while checked-event handlers run.
    THolder<CCheckBox> self(this);
    m_checked = !m_checked;
    UpdateCheckMark();
    // The button's OnClick is empty; the click event itself comes later from the button's
    // countdown.
    CButton::OnClick(mouse, key);
}

void CCheckBox::SetEnabled(bool enabled) {
    // Not the button's: that would reset the timeline to its first pose.
    CControlBase::SetEnabled(enabled);
    if (enabled) AnimateHoverOut();
    else if (m_checked) ShowDisabledChecked();
    else ShowDisabledUnchecked();
}

}  // namespace Core::UI
