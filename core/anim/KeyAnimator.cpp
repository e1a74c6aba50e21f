/*
 * Builds the key strategy once from the key list. Then, on each update, it reads the node's
 * current pose, lets the strategy replace it and writes the result back.
 */
#include "core/anim/KeyAnimator.h"

namespace Core {

THolder<CKeyAnimator> CKeyAnimator::Create(THolder<CTransformParent> target, const Keys& keys) {
    return THolder<CKeyAnimator>(new CKeyAnimator(target, keys));
}

CKeyAnimator::CKeyAnimator(THolder<CTransformParent> target, const Keys& keys) : m_target(target) {
    m_strategy.SetKeys(keys);
}

void CKeyAnimator::Update(const float& t) {
    if (!m_target.IsValid()) return;
    CTransformParent& node = *m_target;
    const Vector2 position = node.GetPosition();
    const Vector2 scale = node.GetScale();
    // Seeding the pose from the node lets the strategy skip the write when the final key already
    // matches it.
    CTransformKey pose(position.x, position.y, scale.x, scale.y, node.GetAngle(), node.GetWorldAlpha());
    if (!m_strategy.Calculate(pose, t)) return;
    // Colour is never applied to the node.
    node.SetTransform(Vector2(pose.x, pose.y), pose.scale, pose.angle, pose.alpha);
}

void AddTransformKey(CKeyAnimator::Keys& keys, float time, float x, float y, float scaleX, float scaleY,
                     float angle, float alpha) {
    // Keys added here keep hasColour false, so their colour never takes part in blending or
    // comparison.
    keys.emplace_back(time, CTransformKey(x, y, scaleX, scaleY, angle, alpha));
}

}  // namespace Core
