#pragma once
// CFlyAction moves one node over a fixed time: position, scale, angle and
// alpha each follow their own path, with an optional ease-in-out. A channel
// whose path produces nothing is left alone, so other code may drive it.

#include "core/actions/ActionBase.h"
#include "core/anim/DoBaseStrategy.h"
#include "core/tree/Holder.h"
#include "core/tree/TransformParent.h"
#include "core/tree/Vector2.h"

namespace Core {

class CFlyAction : public CActionBase {
public:
    using PointPath = THolder<DoBaseStrategy<Vector2>>;
    using ValuePath = THolder<DoBaseStrategy<float>>;

    static THolder<CFlyAction> Create(THolder<CTransformParent> node, float duration, PointPath positionPath,
                                      PointPath scalePath, ValuePath anglePath, ValuePath alphaPath, bool smooth);

    void Start() override {}
    // Drops the node, so a finished or cleared flight no longer keeps it alive.
    void Stop() override;
    void Update(const float& dt) override;

    void SetPositionPath(PointPath path) { m_positionPath = std::move(path); }
    void SetScalePath(PointPath path) { m_scalePath = std::move(path); }
    void SetAnglePath(ValuePath path) { m_anglePath = std::move(path); }
    void SetAlphaPath(ValuePath path) { m_alphaPath = std::move(path); }

    const THolder<CTransformParent>& GetNode() const { return m_node; }
    float GetDuration() const { return m_duration; }
    // Whether the progress eases in and out rather than running linearly.
    bool IsSmooth() const { return m_smooth; }

protected:
    CFlyAction(THolder<CTransformParent> node, float duration, PointPath positionPath, PointPath scalePath,
               ValuePath anglePath, ValuePath alphaPath, bool smooth);

    void SetNode(THolder<CTransformParent> node) { m_node = std::move(node); }

private:
    bool m_smooth;
    float m_duration;
    float m_elapsed = 0;
    PointPath m_positionPath;
    PointPath m_scalePath;
    ValuePath m_anglePath;
    ValuePath m_alphaPath;
    THolder<CTransformParent> m_node;
};

// Single-channel flights; the other channels get do-nothing paths.
THolder<CFlyAction> CreateMoveAction(THolder<CTransformParent> node, float duration, CFlyAction::PointPath path,
                                     bool smooth);
THolder<CFlyAction> CreateScaleAction(THolder<CTransformParent> node, float duration, CFlyAction::PointPath path,
                                      bool smooth);
THolder<CFlyAction> CreateRotateAction(THolder<CTransformParent> node, float duration, CFlyAction::ValuePath path,
                                       bool smooth);
THolder<CFlyAction> CreateFadeAction(THolder<CTransformParent> node, float duration, CFlyAction::ValuePath path,
                                     bool smooth);

}  // namespace Core
