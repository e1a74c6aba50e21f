#pragma once
// A drawable that draws nothing and is hit inside its box: the scale is its
// size and the position its centre.

#include "core/tree/DrawableBase.h"
#include "core/tree/Holder.h"

namespace GameTest {

class HitBox : public Core::CDrawableBase {
public:
    static Core::THolder<HitBox> Create(float x, float y, float w, float h) {
        Core::THolder<HitBox> box(new HitBox);
        box->SetPosition(x, y);
        box->SetScale(w, h);
        return box;
    }
    void Render() override {}
    Core::THolder<Core::CComponent> Clone() override { return Create(0, 0, 1, 1); }
};

}  // namespace GameTest
