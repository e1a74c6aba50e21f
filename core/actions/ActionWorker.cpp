#include "core/actions/ActionWorker.h"

#include <utility>

namespace Core {

namespace {

// Restores the worker's pass chain on every way out of a pass, unless the
// worker was destroyed meanwhile.
template <class Pass>
class PassScope {
public:
    PassScope(Pass*& slot, Pass& pass) : m_slot(slot), m_pass(pass) {
        pass.outer = slot;
        slot = &pass;
    }
    ~PassScope() {
        if (!m_pass.destroyed) m_slot = m_pass.outer;
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    Pass*& m_slot;
    Pass& m_pass;
};

}  // namespace

CActionWorker::~CActionWorker() {
    for (Pass* pass = m_pass; pass; pass = pass->outer) pass->destroyed = true;
    Clear();
}

THolder<CActionBase> CActionWorker::RunAction(THolder<CActionBase> action) {
    Launch(action);
    return action;
}

bool CActionWorker::Launch(const THolder<CActionBase>& action) {
    action->m_started = true;
    action->m_abandoned = false;
    Pass guard;
    {
        PassScope<Pass> scope(m_pass, guard);
        // Not in the list yet while Start runs: what Start runs lands before it.
        action->Start();
    }
    if (guard.destroyed) return false;
    m_running.push_back(action);
    return true;
}

THolder<CActionBase> CActionWorker::QueueAction(THolder<CActionBase> action) {
    THolder<CActionBase> last = GetLastAction();
    if (last) last->AddNext(action);
    else if (!Launch(action)) return action;
    m_lastQueued = action;
    return action;
}

THolder<CActionBase> CActionWorker::GetLastAction() {
    if (m_lastQueued && (m_lastQueued->IsFinished() || m_lastQueued->IsAbandoned())) m_lastQueued = nullptr;
    return m_lastQueued;
}

void CActionWorker::StartFollowUps(const ActionList& followUps) {
    // A copy, so a Start that changes the list cannot upset the walk.
    ActionList toStart = followUps;
    Pass* pass = m_pass;
    for (auto& next : toStart) {
        if (!Launch(next)) return;
        // Cleared by that Start: nothing more may start in this pass.
        if (pass && PassMustEnd(*pass)) return;
    }
}

void CActionWorker::Update(const float& dt) {
    Pass pass;
    PassScope<Pass> scope(m_pass, pass);
    // The end is looked up afresh at every step, so actions appended during
    // the pass are visited in it too.
    auto it = m_running.begin();
    while (it != m_running.end()) {
        THolder<CActionBase> action = *it;
        if (action->IsFinished()) {
            // A Clear from inside its Stop or its follow-ups' Starts must not
            // stop it a second time.
            pass.removing = action.Get();
            action->Stop();
            if (PassMustEnd(pass)) return;
            StartFollowUps(action->GetNextActions());
            if (PassMustEnd(pass)) return;
            pass.removing = nullptr;
            it = m_running.erase(it);
        } else {
            ++it;
            action->Update(dt);
            if (PassMustEnd(pass)) return;
        }
    }
}

bool CActionWorker::IsBeingRemoved(const Pass* chain, const CActionBase* action) {
    for (const Pass* pass = chain; pass; pass = pass->outer)
        if (pass->removing == action) return true;
    return false;
}

void CActionWorker::Clear() {
    for (Pass* pass = m_pass; pass; pass = pass->outer) pass->cleared = true;
    Pass guard;
    PassScope<Pass> scope(m_pass, guard);
    // Stops come in list order; actions that a Stop runs are stopped too. The
    // list is taken out first so a Clear from inside a Stop stays safe.
    while (!m_running.empty()) {
        ActionList stopping;
        stopping.swap(m_running);
        for (auto& action : stopping) {
            THolder<CActionBase> keep = action;
            if (!IsBeingRemoved(&guard, keep.Get())) keep->Stop();
        }
        // A Stop that released the worker's owner: nothing of it is left to touch.
        if (guard.destroyed) return;
    }
    m_lastQueued = nullptr;
}

}  // namespace Core
