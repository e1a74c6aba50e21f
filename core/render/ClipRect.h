#pragma once
// CClipRect: a drawable that draws nothing. When the render list reaches it,
// it sets the engine's clipping to its own box on screen, which holds for
// everything drawn after it until another clip rectangle changes it. A box
// covering the whole screen, or a zero scale, switches clipping off.

#include "core/tree/DrawableBase.h"

namespace Core {

class CClipRect : public CDrawableBase {
public:
    static THolder<CClipRect> Create();

    void CopyFrom(THolder<CClipRect> other);

    void Render() override;
    // Never hit, so it never takes a click meant for what it clips.
    bool HitTest(const Vector2&) override { return false; }
    void ExtendHitBounds(Rect&) override {}
    THolder<CComponent> Clone() override;

private:
    CClipRect() = default;
};

}  // namespace Core
