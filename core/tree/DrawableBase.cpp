/*
 * Keeps a drawable in its scene's render list exactly while it is visible and has a scene, and
 * answers bounds and hit tests from its unit quad under the world matrix. SetVisible does all
 * adding and removing. SetScene, SetLayer and Destroy route through it or check the same two
 * conditions.
 */
#include "core/tree/DrawableBase.h"

#include "core/tree/Scene.h"

namespace Core {

void CDrawableBase::SetVisible(bool visible) {
    // The early return keeps a visible drawable from being added to the list twice.
    if (visible == m_visible) return;
    NoteSubtreeChange();
    m_visible = visible;
    if (!m_scene) return;
    if (visible) m_scene->Add(THolder<CDrawableBase>(this));
    else m_scene->Remove(THolder<CDrawableBase>(this));
}

void CDrawableBase::SetScene(THolder<CScene> scene) {
    // The old scene's list may hold the last reference.
    THolder<CDrawableBase> self(this);
    bool visible = m_visible;
    // Hiding leaves the old list and re-showing enters the new one, keeping the flag as it was.
    SetVisible(false);
    m_scene = std::move(scene);
    SetVisible(visible);
}

void CDrawableBase::SetLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = layer;
    // Reorder re-adds the drawable, so it is called only when the drawable is already listed.
    if (m_scene && m_visible) m_scene->Reorder(THolder<CDrawableBase>(this));
}

void CDrawableBase::Destroy() {
    THolder<CDrawableBase> self(this);
    CComponent::Destroy();
    SetVisible(false);
    m_scene = nullptr;
}

void CDrawableBase::ExtendBounds(Rect& bounds) {
    const Matrix3& m = GetWorldMatrix();
    // The four corners of the quad are extended into the bounds. For example, scale 2 at (10, 10)
    // with no rotation gives 9 to 11 on each axis.
    bounds.Extend(m.Transform({-0.5f, -0.5f}));
    bounds.Extend(m.Transform({0.5f, -0.5f}));
    bounds.Extend(m.Transform({0.5f, 0.5f}));
    bounds.Extend(m.Transform({-0.5f, 0.5f}));
}

Rect CDrawableBase::GetBounds() {
    Rect bounds = Rect::EmptyBounds();
    ExtendBounds(bounds);
    return bounds;
}

bool CDrawableBase::HitTest(const Vector2& point) {
    Matrix3 inverse;
    // A quad squashed to nothing (zero scale) has no inside.
    if (!Matrix3::Inverse(inverse, GetWorldMatrix())) return false;
    Vector2 p = inverse.Transform(point);
    // Points on the edge count as inside.
    return p.x >= -0.5f && p.x <= 0.5f && p.y >= -0.5f && p.y <= 0.5f;
}

}  // namespace Core
