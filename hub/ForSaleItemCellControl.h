#pragma once
// CForSaleItemCellControl: the inventory row of an item the player may
// sell: its name, "rare item" after the name of an item worth 100 or
// more, a dotted leader, and the price with a coin.

#include "anims/hud/ItemCells.h"
#include "core/tree/Holder.h"

class CForSaleItemCellControl : public Anims::CForSaleItemCell {
public:
    // Items worth this much or more are shown as rare.
    static constexpr int RareValue = 100;

    static Core::THolder<CForSaleItemCellControl> Create();

    // Name and price; the rare-item label (or nothing) and the leader follow the name.
    void SetItem(const CItemCellInfo& item) override;
    // Fires the rest event when the mouse rests on the name.
    void OnMouseRest() override;
};
