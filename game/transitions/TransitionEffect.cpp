/*
 * Gives every effect its phase endings: the actions that end a phase run as execute actions on the
 * effect's own worker. They invoke the in or out event, and Stop clears the worker, so queued
 * endings never fire.
 */
#include "game/transitions/TransitionEffect.h"

#include "core/actions/ExecuteAction.h"

void CTransitionEffect::Update(const float& dt) { Core::CActionWorker::Update(dt); }

void CTransitionEffect::FireInFinished() {
    // A callback may drop the last outside reference to the effect.
    Core::THolder<CTransitionEffect> self(this);
    m_inFinished.Invoke();
}

void CTransitionEffect::FireOutFinished() {
    Core::THolder<CTransitionEffect> self(this);
    m_outFinished.Invoke();
}

void CTransitionEffect::Stop() { Clear(); }

Core::THolder<Core::CActionBase> CTransitionEffect::MakeFireInFinishedAction() {
    return Core::CreateExecuteAction(Core::MakeDelegate(this, &CTransitionEffect::FireInFinished));
}

Core::THolder<Core::CActionBase> CTransitionEffect::MakeFireOutFinishedAction() {
    return Core::CreateExecuteAction(Core::MakeDelegate(this, &CTransitionEffect::FireOutFinished));
}
