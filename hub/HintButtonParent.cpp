/*
 * Makes each button's tip from a shared slot of callbacks and routes hover and text changes
 * through it. Each step checks the slot's callback and the tip, so an empty slot or a missing tip
 * does nothing.
 */
#include "hub/HintButtonParent.h"

#include "anims/hud/PopUps.h"

CTipSlot& CHintButtonParent::HintTipSlot() {
    // Built on first use and shared by every button; only the callbacks are shared, and each
    // button makes its own tip.
    static CTipSlot slot = [] {
        using Anims::CHintToolTip;
        CTipSlot hint = MakeTipSlot<CHintToolTip>(&CHintToolTip::PlayAppear, &CHintToolTip::PlayDisappear);
        hint.textLabel = TipPart<CHintToolTip, Core::CLabel>(&CHintToolTip::GetLabel);
        return hint;
    }();
    return slot;
}

void CHintButtonParent::Init() {
    CButton::Init();
    AttachTip(HintTipSlot(), TipWrapWidth);
}

void CHintButtonParent::OnMouseEnter() {
    CButton::OnMouseEnter();
    ShowTip(HintTipSlot());
}

void CHintButtonParent::OnMouseLeave() {
    CButton::OnMouseLeave();
    HideTip(HintTipSlot());
}

void CHintButtonParent::SetHintPosition(const Core::Vector2& position) {
    m_tipPosition = position;
    if (m_tip) m_tip->SetPosition(position);
}

void CHintButtonParent::SetHintText(std::wstring text) {
    m_tipText = std::move(text);
    if (auto label = TipLabel(HintTipSlot())) label->SetText(m_tipText);
}

void CHintButtonParent::AttachTip(const CTipSlot& slot, float wrapWidth) {
    if (!slot.create) return;
    Core::THolder<Core::CAnimation> tip = slot.create();
    if (!tip) return;
    m_tip = tip;
    // A width of 0 or less leaves the label's own wrapping as it is.
    if (wrapWidth > 0)
        if (auto label = TipLabel(slot)) label->SetWrapWidth(wrapWidth);
    AddChild(tip);
}

void CHintButtonParent::ShowTip(const CTipSlot& slot) {
    // m_tipEnabled starts false, so no tip shows until the owner calls SetHintEnabled(true).
    if (m_tipEnabled && m_tip && slot.show) slot.show(*m_tip);
}

void CHintButtonParent::HideTip(const CTipSlot& slot) {
    if (m_tipEnabled && m_tip && slot.hide) slot.hide(*m_tip);
}

Core::THolder<Core::CLabel> CHintButtonParent::TipLabel(const CTipSlot& slot) {
    if (!m_tip || !slot.textLabel) return nullptr;
    return slot.textLabel(*m_tip);
}
