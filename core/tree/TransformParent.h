#pragma once
// CTransformParent: the 2D pose of every node on screen (position, scale,
// angle, alpha), optionally relative to a transform parent. Local and world
// matrices are cached and rebuilt lazily; version counters let a node see
// that something above it moved, and one change counter shared by all nodes
// lets a node that was brought up to date since the last change anywhere
// answer without walking up the tree at all.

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
    // Brings the chain above and then this node up to date, each node once.
    void UpdateWorldMatrix();
    void UpdateLocalMatrix();
    void Invalidate();

    Vector2 WorldToLocal(Vector2 p);
    Vector2 LocalToWorld(Vector2 p) { return GetWorldMatrix().Transform(p); }

    // Change stamps for answers cached about a whole subtree (hit tests). A
    // change that can alter such an answer (pose, parent, visibility,
    // children) marks the node and every node above it with the current
    // stamp. TakeChangeStamp closes the current stamp: an answer computed
    // after it stays true while its subtree's stamp is not above it.
    static unsigned long long TakeChangeStamp() { return s_stamp++; }
    unsigned long long GetSubtreeChangeStamp() const { return m_subtreeStamp; }
    void NoteSubtreeChange();

protected:
    // Drops the transform parent (tree teardown); the nodes below, and the
    // subtree it leaves, see the change.
    void DropTransformParent();

private:
    friend class CContainer;

    // Marks the node's own pose changed without counting a change: used when
    // a rebuild the change counter already knows about is carried out.
    void StepVersion();
    void RebuildLocalMatrix();
    // The node's world pose once it is up to date (a root's is its local one).
    const Matrix3& CurrentWorld() const { return m_transformParent ? m_world : m_local; }
    float CurrentWorldAlpha() const { return m_transformParent ? m_worldAlpha : m_alpha; }

    // Counts every change to any node's pose or parent. A node whose
    // m_upToDateAt equals it has nothing to check.
    static inline unsigned long long s_changes = 1;
    static inline unsigned long long s_stamp = 1;

    bool m_translateOnly = false;
    bool m_dirty = true;
    float m_angle = 0;
    Vector2 m_scale{1, 1};
    THolder<CTransformParent> m_transformParent;
    Matrix3 m_local;
    Matrix3 m_world;
    float m_alpha = 1;
    float m_worldAlpha = 1;
    // Steps whenever this node's world pose may have moved; a child keeps the
    // parent's version it was built against.
    unsigned m_version = 0;
    unsigned m_parentVersion = 0;
    bool m_worldStale = true;
    unsigned long long m_upToDateAt = 0;
    // A new node counts as changed.
    unsigned long long m_subtreeStamp = s_stamp;
};

}  // namespace Core
