#pragma once
// CDrawableBase: a leaf that draws. Its shape is the unit quad from
// (-0.5, -0.5) to (0.5, 0.5) carried by its world matrix, so its scale is its
// size and its position its centre. While visible and in a scene it is in
// that scene's render list; the list, not the tree, is what gets drawn.

#include "core/tree/Component.h"

namespace Core {

class CDrawableBase : public CComponent {
public:
    void SetScene(THolder<CScene> scene) override;
    void SetVisible(bool visible) override;
    void SetLayer(int layer) override;
    void Destroy() override;
    bool HitTest(const Vector2& point) override;
    Rect GetBounds() override;
    void ExtendBounds(Rect& bounds) override;

    virtual void Render() = 0;
};

}  // namespace Core
