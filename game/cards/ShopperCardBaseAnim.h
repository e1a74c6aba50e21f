#pragma once
// CShopperCardBaseAnim: what a shopper card asks of its view. The view
// shows the card's caption, and folds flat or unfolds again when the card
// row takes the card away or shows it; a view that does not fold keeps the
// empty segments of this base.

#include "core/anim/Animation.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/tree/Holder.h"

class CShopperCardBaseAnim : public Core::CAnimation {
public:
    // The label that shows the card's caption.
    virtual Core::THolder<Core::CLabel> GetCaptionLabel() = 0;
    virtual void PlayFold() {}
    virtual void PlayUnfold() {}
    // The picture the card row lights while the mouse is over the card;
    // empty for a view that has none, which is then not highlighted.
    virtual Core::THolder<Core::CSprite> GetHighlight() { return {}; }
};
