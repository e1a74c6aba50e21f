#pragma once
// LayoutAnimTrait: how CLayout1D maps a place along its axis onto a
// component. The axis is a direction from an origin; an item's size is its
// bounds measured along that direction, and alpha 0 also hides the item so
// that it stops drawing and taking the mouse.

#include "core/tree/Component.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

namespace Core {

struct LayoutAnimTrait {
    Vector2 direction{1, 0};
    Vector2 origin{400, 300};

    float GetSize(const THolder<CComponent>& item) const;
    void SetPosition(const THolder<CComponent>& item, float place) const;
    void SetAlpha(const THolder<CComponent>& item, float alpha) const;
};

}  // namespace Core
