#include "core/actions/ActionBase.h"

#include <vector>

namespace Core {

void CActionBase::Abort() {
    m_finished = true;
    OnAbort();
    // Mark the whole waiting chain before letting it go, so a worker that
    // still remembers one of them as its last queued action stops waiting on it.
    std::vector<CActionBase*> pending;
    for (const auto& next : m_next)
        if (next) pending.push_back(next.Get());
    while (!pending.empty()) {
        CActionBase* action = pending.back();
        pending.pop_back();
        if (action->m_abandoned || action->m_started) continue;
        action->m_abandoned = true;
        for (const auto& next : action->m_next)
            if (next) pending.push_back(next.Get());
    }
    ActionList dropped;
    dropped.swap(m_next);
}

THolder<CActionBase> CActionBase::AddNext(THolder<CActionBase> next) {
    m_next.push_back(next);
    return next;
}

}  // namespace Core
