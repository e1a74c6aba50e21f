/*
 * Gives the map's buy button one shared buy-gems tip slot: the tip is attached at Init, shown on
 * mouse enter and hidden on mouse leave, and PlayPriceWarning can play the tip's price animation
 * on demand.
 */
#include "hub/HintMapButton.h"

#include "anims/map/MapToolTips.h"

CTipSlot& CHintMapButton::BuyTipSlot() {
    // The lambda runs once, on the first call, and the slot is shared by every button of this
    // class; it binds show, hide and the price-animation getter of the tip type.
    static CTipSlot slot = [] {
        using Anims::CBuyBtnToolTip;
        CTipSlot buy = MakeTipSlot<CBuyBtnToolTip>(&CBuyBtnToolTip::PlayShow, &CBuyBtnToolTip::PlayHide);
        buy.priceAnimation = TipPart<CBuyBtnToolTip, Core::CAnimation>(&CBuyBtnToolTip::GetWrongLabel);
        return buy;
    }();
    return slot;
}

void CHintMapButton::Init() {
    CButton::Init();
    AttachTip(BuyTipSlot(), 0);
}

void CHintMapButton::OnMouseEnter() {
    CButton::OnMouseEnter();
    ShowTip(BuyTipSlot());
}

void CHintMapButton::OnMouseLeave() {
    CButton::OnMouseLeave();
    HideTip(BuyTipSlot());
}

void CHintMapButton::PlayPriceWarning() {
    const CTipSlot& slot = BuyTipSlot();
    // There is nothing to play without an attached tip or a price-animation getter.
    if (!m_tip || !slot.priceAnimation) return;
    if (Core::THolder<Core::CAnimation> warning = slot.priceAnimation(*m_tip)) warning->Play();
}
