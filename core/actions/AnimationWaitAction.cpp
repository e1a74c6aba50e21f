/*
 * Builds and runs the animation-wait action. The factories store either an animation or a getter,
 * plus the play settings. Start fetches and shows the animation, then either hands it to the start
 * delegates or plays it with those settings. Update finishes the action once the animation stops
 * playing.
 */
#include "core/actions/AnimationWaitAction.h"

namespace Core {

THolder<CAnimationWaitAction> CAnimationWaitAction::Create(THolder<CAnimation> animation,
                                                           const THolder<StartDelegate>& onStart,
                                                           bool destroyOnStop, bool pingPong, float speedFactor) {
    THolder<CAnimationWaitAction> action(new CAnimationWaitAction);
    action->m_animation = std::move(animation);
    action->m_onStart.Add(onStart);
    action->m_destroyOnStop = destroyOnStop;
    action->m_pingPong = pingPong;
    action->m_speedFactor = speedFactor;
    return action;
}

THolder<CAnimationWaitAction> CAnimationWaitAction::CreateFromGetter(const THolder<Getter>& getter,
                                                                     const THolder<StartDelegate>& onStart,
                                                                     bool destroyOnStop, bool pingPong,
                                                                     float speedFactor) {
    // The animation stays empty until Start asks the getter for it.
    THolder<CAnimationWaitAction> action = Create(nullptr, onStart, destroyOnStop, pingPong, speedFactor);
    action->m_getter.Add(getter);
    return action;
}

void CAnimationWaitAction::Start() {
    if (!m_getter.IsEmpty()) m_animation = m_getter.Invoke();
    m_animation->SetVisible(true);
    // With start delegates, ping-pong, speed and destroy-on-stop are left unset, and Play is not
    // called here.
    if (!m_onStart.IsEmpty()) {
        m_onStart.Invoke();
        return;
    }
    m_animation->SetPingPong(m_pingPong);
    // The factor scales the current speed: speed 2 with factor 0.5 plays at 1.
    m_animation->SetSpeed(m_animation->GetSpeed() * m_speedFactor);
    m_animation->SetDestroyOnStop(m_destroyOnStop);
    m_animation->Play();
}

void CAnimationWaitAction::Update(const float&) {
    if (!m_animation || !m_animation->IsPlaying()) SetFinished();
}

}  // namespace Core
