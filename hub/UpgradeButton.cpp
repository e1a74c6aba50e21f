/*
 * Hover and init pass straight to the button; presses and releases pass only while the stage is
 * purchasable.
 */
#include "hub/UpgradeButton.h"

void CUpgradeButton::Init() { CButton::Init(); }

void CUpgradeButton::OnMouseEnter() { CButton::OnMouseEnter(); }

void CUpgradeButton::OnMouseLeave() { CButton::OnMouseLeave(); }

void CUpgradeButton::OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) {
    if (m_purchasable) CButton::OnMouseDown(mouse, key);
}

// A press made while purchasable gets no release, and so no click, if the flag is cleared before
// the mouse goes up.
void CUpgradeButton::OnMouseUp(const Core::Vector2& mouse, Core::Input::Key key) {
    if (m_purchasable) CButton::OnMouseUp(mouse, key);
}
