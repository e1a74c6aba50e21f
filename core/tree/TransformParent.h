#pragma once
// CTransformParent: the 2D pose of every node on screen (position, scale,
// angle, alpha), optionally relative to a transform parent. Local and world
// matrices are cached and rebuilt lazily; version counters let a node see
// that something above it changed without walking the tree on every change.

#include "core/tree/Holder.h"
#include "core/tree/Matrix3.h"
#include "core/tree/Rect.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

namespace Core {

class CContainer;

class CTransformParent : public CRefCount {
public:
    CTransformParent() = default;
    ~CTransformParent() override = default;

    virtual void SetSourceRect(const Rect&) {}
    virtual Rect GetSourceRect() { return Rect(); }

    // These mark the local matrix for a rebuild.
    void SetTransform(float x, float y, float scaleX, float scaleY, float angle, float alpha);
    void SetTransform(const Vector2& position, const Vector2& scale, float angle, float alpha);
    void SetScale(float scaleX, float scaleY);
    void SetScale(const Vector2& scale) { SetScale(scale.x, scale.y); }
    void SetAngle(float radians);

    // These invalidate at once and keep the rebuild mark as it is.
    void SetPosition(const Vector2& p) { SetPosition(p.x, p.y); }
    void SetPosition(float x, float y);
    void SetX(float x);
    void SetY(float y);
    void SetAlpha(float alpha);

    Vector2 GetPosition() const { return {m_local.m20, m_local.m21}; }
    const Vector2& GetScale() const { return m_scale; }
    float GetAngle() const { return m_angle; }
    float GetAlpha() const { return m_alpha; }

    void SetTransformParent(THolder<CTransformParent> parent);
    const THolder<CTransformParent>& GetTransformParent() const { return m_transformParent; }
    // Copies alpha, the local matrix as stored, angle and scale.
    void CopyTransform(THolder<CTransformParent> other);

    void SetTranslateOnly(bool on) { m_translateOnly = on; Invalidate(); }

    const Matrix3& GetWorldMatrix();
    const float& GetWorldAlpha();
    // Both at once, for drawing: the chain above is checked once, not twice.
    const Matrix3& GetWorldMatrixAndAlpha(float& worldAlpha);
    void UpdateWorldMatrix();
    bool IsWorldMatrixStale();
    void UpdateLocalMatrix();
    void Invalidate();

    Vector2 WorldToLocal(Vector2 p);
    Vector2 LocalToWorld(Vector2 p) { return GetWorldMatrix().Transform(p); }

protected:
    // Drops the transform parent without touching the versions (tree teardown).
    void DropTransformParent() { m_transformParent = nullptr; }

private:
    friend class CContainer;

    bool m_translateOnly = false;
    bool m_dirty = true;
    float m_angle = 0;
    Vector2 m_scale{1, 1};
    THolder<CTransformParent> m_transformParent;
    Matrix3 m_local;
    Matrix3 m_world;
    float m_alpha = 1;
    float m_worldAlpha = 1;
    int m_version = 0;
    int m_parentStamp = 0;
};

}  // namespace Core
