#pragma once
// CShopperCardSlot: one card place of the level's card row: where it is,
// on which layer, and the card it shows, if any.

#include <cstdint>

#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "game/cards/ShopperCard.h"

class CShopperCardSlot : public Core::CRefCount {
public:
    CShopperCardSlot(float x, float y, std::int32_t layer) : m_x(x), m_y(y), m_layer(layer) {}

    // Stores the card and puts its view on the place's layer.
    void SetCard(Core::THolder<CShopperCard> card);
    Core::THolder<CShopperCard> GetCard() const { return m_card; }
    bool IsEmpty() const { return !m_card; }
    // The card's view leaves the tree and the place is free again.
    void Clear();

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    std::int32_t GetLayer() const { return m_layer; }

private:
    Core::THolder<CShopperCard> m_card;
    float m_x;
    float m_y;
    std::int32_t m_layer;
};
