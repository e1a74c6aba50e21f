#pragma once
// Actions that wait: for a time, for a worker to fall idle, or for an
// object to be gone. Each finishes in an Update, so the action after it
// starts one worker pass later.

#include "core/actions/ActionBase.h"
#include "core/tree/Delegate.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"

namespace Core {

class CActionWorker;

class CWaitAction : public CActionBase {
public:
    static THolder<CWaitAction> Create(float seconds);
    void Update(const float& dt) override;
    float GetRemaining() const { return m_remaining; }

private:
    explicit CWaitAction(float seconds) : m_remaining(seconds) {}
    float m_remaining;
};

// Finishes once the worker runs nothing but (possibly) this action. The
// caller keeps the worker alive while the action runs.
class CActionsWaitAction : public CActionBase {
public:
    static THolder<CActionsWaitAction> Create(CActionWorker* worker);
    void Update(const float& dt) override;
    void Stop() override { m_worker = nullptr; }

private:
    explicit CActionsWaitAction(CActionWorker* worker) : m_worker(worker) {}
    CActionWorker* m_worker;
};

// Asks its getter every update; an empty answer (or no getter) finishes it.
class CInstanceExistsWaitAction : public CActionBase {
public:
    using Getter = IDelegate0<THolder<CRefCount>>;
    static THolder<CInstanceExistsWaitAction> Create(const THolder<Getter>& getter);
    void Update(const float& dt) override;

private:
    CEvent0<THolder<CRefCount>> m_getter;
};

}  // namespace Core
