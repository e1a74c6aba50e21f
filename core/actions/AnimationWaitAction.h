#pragma once
// Shows an animation and waits until it no longer plays. Without start
// delegates it plays the animation itself; with them, they start it their
// own way (screens pass their show or hide operation here).

#include "core/actions/ActionBase.h"
#include "core/anim/Animation.h"
#include "core/tree/Delegate.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"

namespace Core {

class CAnimationWaitAction : public CActionBase {
public:
    using StartDelegate = IDelegate0<void>;
    using Getter = IDelegate0<THolder<CAnimation>>;

    static THolder<CAnimationWaitAction> Create(THolder<CAnimation> animation,
                                                const THolder<StartDelegate>& onStart, bool destroyOnStop,
                                                bool pingPong, float speedFactor);
    // The animation is fetched from the getter when the action starts.
    static THolder<CAnimationWaitAction> CreateFromGetter(const THolder<Getter>& getter,
                                                          const THolder<StartDelegate>& onStart,
                                                          bool destroyOnStop, bool pingPong, float speedFactor);
    void Start() override;
    void Update(const float& dt) override;

private:
    CAnimationWaitAction() = default;

    THolder<CAnimation> m_animation;
    bool m_pingPong = false;
    bool m_destroyOnStop = false;
    float m_speedFactor = 1.0f;
    CEvent0<THolder<CAnimation>> m_getter;
    CEvent0<void> m_onStart;
};

}  // namespace Core
