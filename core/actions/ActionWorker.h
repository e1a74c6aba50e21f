#pragma once
// CActionWorker runs actions side by side (RunAction) or one after another
// (QueueAction chains each new action behind the last queued one) and
// advances them once per frame. It is a second base of the sound system, of
// every screen and of many game objects, so it has no virtual operations.

#include "core/actions/ActionBase.h"
#include "core/tree/Holder.h"

namespace Core {

class CActionWorker {
public:
    using ActionList = CActionBase::ActionList;

    CActionWorker() = default;
    // Stops the running actions exactly as Clear does.
    ~CActionWorker();
    CActionWorker(const CActionWorker&) = delete;
    CActionWorker& operator=(const CActionWorker&) = delete;

    // Starts the action now, beside everything already running.
    THolder<CActionBase> RunAction(THolder<CActionBase> action);
    // Starts the action when the last queued one has finished; at once, inside
    // this call, when there is none.
    THolder<CActionBase> QueueAction(THolder<CActionBase> action);
    // One pass with the frame time: removes finished actions (starting their
    // follow-ups) and updates the others, in the order they were started.
    void Update(const float& dt);
    // Stops every running action; no follow-up starts.
    void Clear();

    const ActionList& GetActions() const { return m_running; }
    // The last queued action, or empty once it has finished or can never start.
    THolder<CActionBase> GetLastAction();
    // Runs each follow-up in list order.
    void StartFollowUps(const ActionList& followUps);

private:
    // What happened to the worker while a pass was calling into an action.
    struct Pass {
        Pass* outer = nullptr;
        bool cleared = false;
        bool destroyed = false;
        const CActionBase* removing = nullptr;  // the finished action being stopped and removed
    };
    static bool PassMustEnd(const Pass& pass) { return pass.cleared || pass.destroyed; }
    // Starts the action and appends it; false when its Start destroyed the worker.
    bool Launch(const THolder<CActionBase>& action);
    static bool IsBeingRemoved(const Pass* chain, const CActionBase* action);

    THolder<CActionBase> m_lastQueued;
    ActionList m_running;
    Pass* m_pass = nullptr;
};

}  // namespace Core
