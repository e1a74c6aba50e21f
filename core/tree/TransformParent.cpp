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
}

void CTransformParent::SetTransform(const Vector2& position, const Vector2& scale, float angle, float alpha) {
    SetTransform(position.x, position.y, scale.x, scale.y, angle, alpha);
}

void CTransformParent::SetScale(float scaleX, float scaleY) {
    m_scale = {scaleX, scaleY};
    m_dirty = true;
}

void CTransformParent::SetAngle(float radians) {
    m_angle = radians;
    m_dirty = true;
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
    m_transformParent = std::move(parent);
    Invalidate();
    m_dirty = true;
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
    // A stamp that cannot match makes this node's next staleness test fail;
    // the version step tells the nodes below that this one changed.
    if (m_transformParent) m_parentStamp = m_transformParent->m_version - 1;
    ++m_version;
}

void CTransformParent::UpdateLocalMatrix() {
    m_dirty = false;
    Invalidate();
    float c = std::cos(m_angle), s = std::sin(m_angle);
    m_local.m00 = m_scale.x * c;
    m_local.m01 = m_scale.x * s;
    m_local.m10 = -m_scale.y * s;
    m_local.m11 = m_scale.y * c;
}

bool CTransformParent::IsWorldMatrixStale() {
    if (m_dirty) UpdateLocalMatrix();
    CTransformParent* parent = m_transformParent.Get();
    if (!parent) return false;
    // Ask the chain above first: that may rebuild a dirty matrix up there and
    // move its version, which the comparison below must see.
    bool above = parent->IsWorldMatrixStale();
    return above || parent->m_version + parent->m_parentStamp != m_parentStamp;
}

void CTransformParent::UpdateWorldMatrix() {
    if (!IsWorldMatrixStale()) return;
    CTransformParent* parent = m_transformParent.Get();
    if (m_translateOnly) {
        const Matrix3& pw = parent->GetWorldMatrix();
        m_world = m_local;
        m_world.m20 += pw.m20;
        m_world.m21 += pw.m21;
        m_worldAlpha = m_alpha;
    } else {
        Matrix3::Multiply(m_world, m_local, parent->GetWorldMatrix());
        m_worldAlpha = parent->GetWorldAlpha() * m_alpha;
    }
    m_parentStamp = parent->m_version + parent->m_parentStamp;
}

const Matrix3& CTransformParent::GetWorldMatrix() {
    if (m_transformParent) {
        UpdateWorldMatrix();
        return m_world;
    }
    if (m_dirty) UpdateLocalMatrix();
    return m_local;
}

const Matrix3& CTransformParent::GetWorldMatrixAndAlpha(float& worldAlpha) {
    if (m_transformParent) {
        UpdateWorldMatrix();
        worldAlpha = m_worldAlpha;
        return m_world;
    }
    if (m_dirty) UpdateLocalMatrix();
    worldAlpha = m_alpha;
    return m_local;
}

const float& CTransformParent::GetWorldAlpha() {
    if (!m_transformParent) return m_alpha;
    UpdateWorldMatrix();
    return m_worldAlpha;
}

Vector2 CTransformParent::WorldToLocal(Vector2 p) {
    Matrix3 inverse;
    // A node that cannot be inverted (zero scale) has no inside: the point stays as it was.
    if (!Matrix3::Inverse(inverse, GetWorldMatrix())) return p;
    return inverse.Transform(p);
}

}  // namespace Core
