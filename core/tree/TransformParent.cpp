#include "core/tree/TransformParent.h"

#include <cmath>

namespace Core {

void CTransformParent::SetTransform(float x, float y, float scaleX, float scaleY, float angle, float alpha) {
    m_local.m20 = x;
    m_local.m21 = y;
    m_scale = {scaleX, scaleY};
    m_angle = angle;
    m_alpha = alpha;
    m_dirty = true;
    ++s_changes;
    NoteSubtreeChange();
}

void CTransformParent::SetTransform(const Vector2& position, const Vector2& scale, float angle, float alpha) {
    SetTransform(position.x, position.y, scale.x, scale.y, angle, alpha);
}

void CTransformParent::SetScale(float scaleX, float scaleY) {
    m_scale = {scaleX, scaleY};
    m_dirty = true;
    ++s_changes;
    NoteSubtreeChange();
}

void CTransformParent::SetAngle(float radians) {
    m_angle = radians;
    m_dirty = true;
    ++s_changes;
    NoteSubtreeChange();
}

void CTransformParent::SetPosition(float x, float y) {
    m_local.m20 = x;
    m_local.m21 = y;
    Invalidate();
}

void CTransformParent::SetX(float x) {
    m_local.m20 = x;
    Invalidate();
}

void CTransformParent::SetY(float y) {
    m_local.m21 = y;
    Invalidate();
}

void CTransformParent::SetAlpha(float alpha) {
    m_alpha = alpha;
    Invalidate();
}

void CTransformParent::SetTransformParent(THolder<CTransformParent> parent) {
    // The subtree left behind loses this node.
    if (m_transformParent) m_transformParent->NoteSubtreeChange();
    m_transformParent = std::move(parent);
    // Marked from the new parent up: this node may already carry the
    // current stamp, which would end the walk below it.
    if (m_transformParent) m_transformParent->NoteSubtreeChange();
    Invalidate();
    m_dirty = true;
}

void CTransformParent::DropTransformParent() {
    if (m_transformParent) m_transformParent->NoteSubtreeChange();
    m_transformParent = nullptr;
    Invalidate();
}

void CTransformParent::NoteSubtreeChange() {
    // Every node above a marked one is marked too, so the walk stops at the first.
    for (CTransformParent* node = this; node && node->m_subtreeStamp != s_stamp; node = node->m_transformParent.Get())
        node->m_subtreeStamp = s_stamp;
}

void CTransformParent::CopyTransform(THolder<CTransformParent> other) {
    if (!other) return;
    m_alpha = other->m_alpha;
    m_local = other->m_local;
    m_angle = other->m_angle;
    m_scale = other->m_scale;
    Invalidate();
}

void CTransformParent::Invalidate() {
    StepVersion();
    ++s_changes;
    NoteSubtreeChange();
}

void CTransformParent::StepVersion() {
    // The node's own pose changed: its world pose must be rebuilt, and the
    // version step tells the nodes below.
    m_worldStale = true;
    ++m_version;
}

void CTransformParent::UpdateLocalMatrix() {
    RebuildLocalMatrix();
    ++s_changes;
    NoteSubtreeChange();
}

void CTransformParent::RebuildLocalMatrix() {
    // The change that marked the matrix was counted when it was made.
    m_dirty = false;
    StepVersion();
    float c = std::cos(m_angle), s = std::sin(m_angle);
    m_local.m00 = m_scale.x * c;
    m_local.m01 = m_scale.x * s;
    m_local.m10 = -m_scale.y * s;
    m_local.m11 = m_scale.y * c;
}

void CTransformParent::UpdateWorldMatrix() {
    // Nothing anywhere has changed since this node was last brought up to date.
    if (m_upToDateAt == s_changes) return;
    if (m_dirty) RebuildLocalMatrix();
    CTransformParent* parent = m_transformParent.Get();
    if (parent) {
        // The parent first: its rebuild may move the version compared below.
        parent->UpdateWorldMatrix();
        if (m_worldStale || parent->m_version != m_parentVersion) {
            const Matrix3& parentWorld = parent->CurrentWorld();
            if (m_translateOnly) {
                m_world = m_local;
                m_world.m20 += parentWorld.m20;
                m_world.m21 += parentWorld.m21;
                m_worldAlpha = m_alpha;
            } else {
                Matrix3::Multiply(m_world, m_local, parentWorld);
                m_worldAlpha = parent->CurrentWorldAlpha() * m_alpha;
            }
            m_parentVersion = parent->m_version;
            // The world pose moved: the nodes below must see it.
            ++m_version;
        }
    }
    m_worldStale = false;
    m_upToDateAt = s_changes;
}

const Matrix3& CTransformParent::GetWorldMatrix() {
    UpdateWorldMatrix();
    return CurrentWorld();
}

const Matrix3& CTransformParent::GetWorldMatrixAndAlpha(float& worldAlpha) {
    UpdateWorldMatrix();
    worldAlpha = CurrentWorldAlpha();
    return CurrentWorld();
}

const float& CTransformParent::GetWorldAlpha() {
    UpdateWorldMatrix();
    return m_transformParent ? m_worldAlpha : m_alpha;
}

Vector2 CTransformParent::WorldToLocal(Vector2 p) {
    Matrix3 inverse;
    // A node that cannot be inverted (zero scale) has no inside: the point stays as it was.
    if (!Matrix3::Inverse(inverse, GetWorldMatrix())) return p;
    return inverse.Transform(p);
}

}  // namespace Core
