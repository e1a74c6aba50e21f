#pragma once
// A drawable that draws nothing, to point at: the unit quad, so its scale
// is its size and its position its centre.

#include "core/tree/DrawableBase.h"
#include "core/tree/Holder.h"

namespace TestSupport {

class Box : public Core::CDrawableBase {
public:
    static Core::THolder<Box> Create(float x, float y, float w, float h) {
        Core::THolder<Box> box(new Box);
        box->SetPosition(x, y);
        box->SetScale(w, h);
        return box;
    }
    void Render() override {}
    Core::THolder<Core::CComponent> Clone() override { return Create(0, 0, 1, 1); }
};

}  // namespace TestSupport
