/*
 * Update bodies for the wait actions; each one calls SetFinished from Update once its condition
 * holds.
 */
#include "core/actions/WaitActions.h"

#include "core/actions/ActionWorker.h"

namespace Core {

THolder<CWaitAction> CWaitAction::Create(float seconds) { return THolder<CWaitAction>(new CWaitAction(seconds)); }

void CWaitAction::Update(const float& dt) {
    // The remaining time may go below zero: with 0.1 s left, a 0.16 s frame gives -0.06 and
    // finishes. A wait of 0 finishes on its first update.
    m_remaining -= dt;
    if (m_remaining <= 0) SetFinished();
}

THolder<CActionsWaitAction> CActionsWaitAction::Create(CActionWorker* worker) {
    return THolder<CActionsWaitAction>(new CActionsWaitAction(worker));
}

void CActionsWaitAction::Update(const float&) {
    if (!m_worker) return;
    const auto& actions = m_worker->GetActions();
    // Leaving itself out of the count lets the action wait for the rest of its own worker.
    if (actions.empty() || (actions.size() == 1 && actions.front() == this)) SetFinished();
}

THolder<CInstanceExistsWaitAction> CInstanceExistsWaitAction::Create(const THolder<Getter>& getter) {
    THolder<CInstanceExistsWaitAction> action(new CInstanceExistsWaitAction);
    action->m_getter.Add(getter);
    return action;
}

void CInstanceExistsWaitAction::Update(const float&) {
    if (!m_getter.Invoke()) SetFinished();
}

}  // namespace Core
