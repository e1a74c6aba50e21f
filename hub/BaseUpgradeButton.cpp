/*
 * Dims a button the player can't pay for to half alpha, lights it fully only while hovered, and
 * restores full alpha when it becomes affordable. A disabled button's alpha is left alone on
 * hover.
 */
#include "hub/BaseUpgradeButton.h"

void CBaseUpgradeButton::OnMouseEnter() {
    if (!m_affordable && IsEnabled()) SetAlpha(1.0f);
    CButton::OnMouseEnter();
}

void CBaseUpgradeButton::OnMouseLeave() {
    if (!m_affordable && IsEnabled()) SetAlpha(DimAlpha);
    CButton::OnMouseLeave();
}

void CBaseUpgradeButton::SetEnabled(bool enabled) { CButton::SetEnabled(enabled); }

Core::THolder<Core::CComponent> CBaseUpgradeButton::GetFocusPlace() { return nullptr; }

void CBaseUpgradeButton::SetAffordable(bool affordable) {
    m_affordable = affordable;
    SetAlpha(affordable ? 1.0f : DimAlpha);
}
