/*
 * Builds a particle effect whose life time equals the flight time and subscribes to its finished
 * event. It puts the effect into the parent and wraps it in a flight along the given path, with
 * do-nothing strategies for the rest. Update steps both the flight and the effect. The finished
 * handler marks the action done and hides the effect.
 */
#include "core/particles/FlyParticle2Action.h"

#include "core/tree/Delegate.h"
#include "core/paths/DoNothingStrategy.h"

namespace Core {

CFlyParticle2Action::CFlyParticle2Action(THolder<CContainer> parent, std::string effectName,
                                         THolder<DoBaseStrategy<Vector2>> path, int layer, float time)
    : m_effect(CParticle2::Create(effectName, time)) {
    m_effect->GetFinishedEvent().Add(MakeDelegate(this, &CFlyParticle2Action::OnParticleFinished));
    m_effect->SetLayer(layer);
    if (parent) parent->AddChild(m_effect);
    m_fly = CFlyAction::Create(m_effect, time, std::move(path), MakeDoNothingStrategy<Vector2>(),
                               MakeDoNothingStrategy<float>(), MakeDoNothingStrategy<float>(), false);
}

CFlyParticle2Action::~CFlyParticle2Action() {
    // The flight goes first. The subscription is then removed while the effect is still held, and
    // the effect goes last.
    m_fly = nullptr;
    Unsubscribe();
    m_effect = nullptr;
}

THolder<CFlyParticle2Action> CFlyParticle2Action::Create(THolder<CContainer> parent, std::string effectName,
                                                         THolder<DoBaseStrategy<Vector2>> path, int layer,
                                                         float time) {
    return THolder<CFlyParticle2Action>(
        new CFlyParticle2Action(std::move(parent), std::move(effectName), std::move(path), layer, time));
}

void CFlyParticle2Action::Update(const float& dt) {
    // The flight moves the effect before the effect takes its own step.
    if (m_fly) m_fly->Update(dt);
    if (m_effect) m_effect->Update(dt);
}

void CFlyParticle2Action::Stop() {
    Unsubscribe();
    CActionBase::Stop();
}

void CFlyParticle2Action::OnParticleFinished(CParticle2* effect) {
    SetFinished();
    if (effect) effect->SetVisible(false);
}

void CFlyParticle2Action::Unsubscribe() {
    if (m_effect) m_effect->GetFinishedEvent().Remove(MakeDelegate(this, &CFlyParticle2Action::OnParticleFinished));
}

}  // namespace Core
