#pragma once
// CSpecialShopperCard: the card of special-task and shop levels. It behaves
// as a regular card, but its view is a scroll that shows at once.

#include "game/cards/ShopperCard.h"

class CSpecialShopperCard : public CShopperCard {
public:
    using CShopperCard::CShopperCard;

    // Adds the special view to the parent as it is built: no layer, no
    // segment, no fade.
    void CreateView(Core::THolder<Core::CContainer> parent) override;
};
