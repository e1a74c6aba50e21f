/*
 * Holds the card shown at one place and keeps its view on the place's layer; Clear destroys that
 * view before releasing the card.
 */
#include "hub/cards/ShopperCardSlot.h"

void CShopperCardSlot::SetCard(Core::THolder<CShopperCard> card) {
    m_card = std::move(card);
    if (!m_card) return;
    if (Core::THolder<CShopperCardBaseAnim> view = m_card->GetView()) view->SetLayer(m_layer);
}

void CShopperCardSlot::Clear() {
    if (m_card) {
        if (Core::THolder<CShopperCardBaseAnim> view = m_card->GetView()) view->Destroy();
    }
    m_card = nullptr;
}
