/*
 * Projects layout places and sizes onto components along the trait's direction from its origin;
 * fading to alpha 0 also hides a component.
 */
#include "core/UI/LayoutAnimTrait.h"

namespace Core {

float LayoutAnimTrait::GetSize(const THolder<CComponent>& item) const {
    const Rect bounds = item->GetBounds();
    // Direction (1, 0) gives the width, (0, 1) the height.
    return bounds.GetWidth() * direction.x + bounds.GetHeight() * direction.y;
}

void LayoutAnimTrait::SetPosition(const THolder<CComponent>& item, float place) const {
    item->SetPosition(place * direction.x + origin.x, place * direction.y + origin.y);
}

void LayoutAnimTrait::SetAlpha(const THolder<CComponent>& item, float alpha) const {
    item->SetAlpha(alpha);
    if (alpha == 0)
        item->SetVisible(false);
    else if (!item->IsVisible())
        item->SetVisible(true);
}

}  // namespace Core
