#pragma once
// CLockMapButton: the lock on a closed room of the rooms map. Its tool tip
// tells how many gems the room requires; a tip that would reach past the
// middle of the map (x 512 of the button's parent) is moved left so that
// its right edge stays there.

#include <string>

#include "hub/HintButtonParent.h"

class CLockMapButton : public CHintButtonParent {
public:
    // The tip's right edge stays at this x of the button's parent.
    static constexpr float TipRightEdge = 512.0f;

    // The slot of the lock tip (the generated lock button tip).
    static CTipSlot& LockTipSlot();

    // The control's Init, then the lock tip (no wrap width).
    void Init() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    // Stored; the text of the tip's number label when the tip exists.
    void SetHintText(std::wstring text);
};
