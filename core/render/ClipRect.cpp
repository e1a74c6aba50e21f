/*
 * Sets the engine's clipping when the node renders: its unit box is carried through the world
 * matrix and its screen bounds become the clip rectangle, while a box that covers the whole screen
 * or a zero scale switches clipping off. CopyFrom and Clone carry over transform, visibility and
 * layer.
 */
#include "core/render/ClipRect.h"

#include <algorithm>

#include "core/render/Device.h"

namespace Core {

THolder<CClipRect> CClipRect::Create() { return THolder<CClipRect>(new CClipRect); }

void CClipRect::CopyFrom(THolder<CClipRect> other) {
    if (!other) return;
    CopyTransform(other);
    SetVisible(other->IsVisible());
    SetLayer(other->GetLayer());
}

THolder<CComponent> CClipRect::Clone() {
    THolder<CClipRect> copy = Create();
    copy->CopyFrom(THolder<CClipRect>(this));
    return copy;
}

void CClipRect::Render() {
    CDevice& device = CDevice::Instance();
    Platform::IEngine* engine = device.GetEngine();
    if (!engine) return;
    const Matrix3& m = GetWorldMatrix();
    // Two opposite corners only: exact for a box that is not rotated.
    Vector2 a = m.Transform({-0.5f, -0.5f});
    Vector2 b = m.Transform({0.5f, 0.5f});
    float minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    float minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    bool wholeScreen = minX <= 0 && minY <= 0 && maxX >= static_cast<float>(device.GetScreenWidth()) &&
                       maxY >= static_cast<float>(device.GetScreenHeight());
    if (wholeScreen || GetScale().x == 0 || GetScale().y == 0) {
        // All zeros is the value passed for no clipping, the same value the device sets after each
        // layer.
        engine->SetClipping(0, 0, 0, 0);
        return;
    }
    // Bounds are truncated to int; e.g. x from 10.7 to 50.2 clips at x 10 with width 39.
    engine->SetClipping(static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX - minX),
                        static_cast<int>(maxY - minY));
}

}  // namespace Core
