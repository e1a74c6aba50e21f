#pragma once
// CHintMapButton: the rooms map's buy-gems button. Its tool tip is the
// map's buy-gems offer, whose price animation warns the player who tries to
// buy without the money for it.

#include "hub/HintButtonParent.h"

class CHintMapButton : public CHintButtonParent {
public:
    // The slot of the buy-gems tip (the generated buy button tip).
    static CTipSlot& BuyTipSlot();

    // The control's Init, then the buy-gems tip (no wrap width).
    void Init() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    // Plays the tip's price animation from its start.
    void PlayPriceWarning();
};
