#pragma once
// Poses one transform node from key frames: on every update it finds the
// two keys around the animation's progress and writes the linear blend
// into the node's position, scale, angle and alpha.

#include <list>
#include <utility>

#include "core/anim/AnimKeyStrategy.h"
#include "core/anim/DoBaseStrategy.h"
#include "core/tree/Holder.h"
#include "core/anim/TransformKey.h"
#include "core/tree/TransformParent.h"
#include "core/anim/Updateble.h"

namespace Core {

class CKeyAnimator : public IUpdateble {
public:
    using Keys = std::list<std::pair<float, CTransformKey>>;
    using Strategy = CAnimKeyStrategy<CTransformKey, Loki::Int2Type<0>, DoBaseStrategy<CTransformKey>>;

    static THolder<CKeyAnimator> Create(THolder<CTransformParent> target, const Keys& keys);

    CKeyAnimator(THolder<CTransformParent> target, const Keys& keys);

    void Update(const float& t) override;

    const THolder<CTransformParent>& GetTarget() const { return m_target; }

private:
    THolder<CTransformParent> m_target;
    Strategy m_strategy;  // held by value; its own count is unused
};

// Appends the key (time, pose) without colour: how every scene build writes
// the key list of one child.
void AddTransformKey(CKeyAnimator::Keys& keys, float time, float x, float y, float scaleX, float scaleY,
                     float angle, float alpha);

}  // namespace Core
