#pragma once
// CActionBase: anything that takes time (a wait, a fade, a flight, a screen
// showing itself) is an action that a CActionWorker starts once, updates once
// per frame until the action marks itself finished, and then stops. Actions
// chained behind it wait in its follow-up list and start when it is removed.

#include <cstdint>
#include <list>

#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"

namespace Core {

class CActionWorker;

class CActionBase : public CRefCount {
public:
    using ActionList = std::list<THolder<CActionBase>>;

    CActionBase() = default;
    // Releasing the follow-ups frees a chain that has not started yet.
    ~CActionBase() override = default;
    CActionBase(const CActionBase&) = delete;
    CActionBase& operator=(const CActionBase&) = delete;

    // Called once, when a worker runs the action.
    virtual void Start() {}
    // Called by the worker when it removes the action, or when the worker is
    // cleared; derived actions release and undo here what must not outlive them.
    virtual void Stop() {}
    virtual void OnAbort() {}
    virtual void Notify(std::int32_t /*value*/) {}
    // Called once per worker pass while running and not finished.
    virtual void Update(const float& /*dt*/) {}
    // Finishes the action and drops its follow-ups, so nothing starts after it.
    // Stop comes from the worker at its next visit.
    virtual void Abort();

    bool IsFinished() const { return m_finished; }

    // Appends an action to start when this one is removed; starts nothing.
    THolder<CActionBase> AddNext(THolder<CActionBase> next);
    const ActionList& GetNextActions() const { return m_next; }

    // True for an action that was waiting behind an aborted one and was
    // dropped with it: it will never start unless someone runs it again.
    bool IsAbandoned() const { return m_abandoned; }

protected:
    void SetFinished() { m_finished = true; }

private:
    friend class CActionWorker;

    bool m_finished = false;
    bool m_started = false;
    bool m_abandoned = false;
    ActionList m_next;
};

}  // namespace Core
