/*
 * Ties an action's life to a CParticle2. The constructor subscribes to the effect's finished
 * event, and Update forwards each step because the effect is stepped by its owner, not the tree.
 * When the event fires, the handler marks the action finished and destroys the effect. Stop and
 * the destructor unsubscribe so the effect no longer calls back into the action.
 */
#include "core/particles/PlayParticle2Action.h"

#include "core/tree/Delegate.h"

namespace Core {

CPlayParticle2Action::CPlayParticle2Action(THolder<CParticle2> effect) : m_effect(std::move(effect)) {
    if (m_effect) m_effect->GetFinishedEvent().Add(MakeDelegate(this, &CPlayParticle2Action::OnParticleFinished));
}

CPlayParticle2Action::~CPlayParticle2Action() {
    Unsubscribe();
    // Unsubscribe reads m_effect, so it must run before the holder is released.
    m_effect = nullptr;
}

THolder<CPlayParticle2Action> CPlayParticle2Action::Create(THolder<CContainer> parent, std::string effectName,
                                                           Vector2 position, int layer, float lifeTime) {
    THolder<CPlayParticle2Action> action(new CPlayParticle2Action(CParticle2::Create(effectName, lifeTime)));
    const THolder<CParticle2>& effect = action->m_effect;
    effect->SetLayer(layer);
    effect->SetPosition(position);
    // With a null parent the effect is set up but not placed in any tree.
    if (parent) parent->AddChild(effect);
    return action;
}

THolder<CPlayParticle2Action> CPlayParticle2Action::CreateFromParticle(THolder<CParticle2> effect) {
    return THolder<CPlayParticle2Action>(new CPlayParticle2Action(std::move(effect)));
}

void CPlayParticle2Action::Update(const float& dt) {
    if (m_effect) m_effect->Update(dt);
}

void CPlayParticle2Action::Stop() {
    Unsubscribe();
    CActionBase::Stop();
}

void CPlayParticle2Action::OnParticleFinished(CParticle2* effect) {
    // The action is marked finished before the effect that raised the event is destroyed.
    SetFinished();
    if (effect) effect->Destroy();
}

void CPlayParticle2Action::Unsubscribe() {
    if (m_effect) m_effect->GetFinishedEvent().Remove(MakeDelegate(this, &CPlayParticle2Action::OnParticleFinished));
}

}  // namespace Core
