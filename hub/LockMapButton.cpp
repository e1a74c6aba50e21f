/*
 * Gives the map's lock buttons one shared lock tip that shows the hint text, and shifts the tip
 * left when the button stands too close to TipRightEdge.
 */
#include "hub/LockMapButton.h"

#include "anims/map/MapToolTips.h"

CTipSlot& CLockMapButton::LockTipSlot() {
    static CTipSlot slot = [] {
        using Anims::CLockBtnToolTip;
        CTipSlot lock = MakeTipSlot<CLockBtnToolTip>(&CLockBtnToolTip::PlayShow, &CLockBtnToolTip::PlayHide);
        lock.textLabel = TipPart<CLockBtnToolTip, Core::CLabel>(&CLockBtnToolTip::GetPriceLabel);
        return lock;
    }();
    return slot;
}

void CLockMapButton::Init() {
    CButton::Init();
    AttachTip(LockTipSlot(), 0);
}

void CLockMapButton::OnMouseEnter() {
    CButton::OnMouseEnter();
    if (!m_tipEnabled || !m_tip) return;
    // Only the right side is kept in: nothing moves a tip near the left edge.
    float halfWidth = m_tip->GetBounds().GetWidth() / 2;
    // For example, a 200-pixel tip has a half width of 100, so a button 60 pixels left of the edge
    // puts the tip at x = 60 − 100 = −40.
    float room = TipRightEdge - GetPosition().x;
    if (room < halfWidth) m_tip->SetX(room - halfWidth);
    ShowTip(LockTipSlot());
}

void CLockMapButton::OnMouseLeave() {
    CButton::OnMouseLeave();
    HideTip(LockTipSlot());
}

void CLockMapButton::SetHintText(std::wstring text) {
    // The text is kept on the button and also set on the tip's label when the slot gives one.
    m_tipText = std::move(text);
    if (auto label = TipLabel(LockTipSlot())) label->SetText(m_tipText);
}
