/*
 * Turns each screen-change request into a transition action and queues it on this worker. The
 * action's first steps have already run inside its Create. The shorthand requests only fill in
 * empty screens, owners or flags for SwitchTo and SwitchToNew.
 */
#include "game/transitions/TransitionQueue.h"

CTransitionQueue& CTransitionQueue::Instance() {
    // This is a function-local static, made on first use and shared by every caller.
    static CTransitionQueue queue;
    return queue;
}

void CTransitionQueue::SwitchTo(Screen leave, Screen show, Effect effect, bool destroyLeft, bool hideShown) {
    QueueAction(CTransitionAction::Create(std::move(leave), std::move(show), std::move(effect), destroyLeft,
                                          hideShown));
}

void CTransitionQueue::SwitchToNew(Screen leave, Factory factory, Screen owner, Effect effect, bool destroyLeft) {
    QueueAction(CTransitionAction::CreateWithFactory(std::move(leave), std::move(factory), std::move(owner),
                                                     std::move(effect), destroyLeft));
}

void CTransitionQueue::Close(Screen screen, Effect effect, bool destroy) {
    // An empty screen to show makes the action finish right after the out phase, without hiding
    // any other screen first.
    SwitchTo(std::move(screen), nullptr, std::move(effect), destroy, false);
}

void CTransitionQueue::ReplaceWithNew(Screen leave, Factory factory, Effect effect, bool destroyLeft) {
    SwitchToNew(std::move(leave), std::move(factory), nullptr, std::move(effect), destroyLeft);
}

void CTransitionQueue::OpenNew(Factory factory, Effect effect) {
    // With no screen to leave, the action's Begin goes straight to OnOutFinished, which makes the
    // screen from the factory. That is why the screen exists when this call returns.
    SwitchToNew(nullptr, std::move(factory), nullptr, std::move(effect), false);
}

void CTransitionQueue::OpenNewOwned(Factory factory, Screen owner, Effect effect) {
    SwitchToNew(nullptr, std::move(factory), std::move(owner), std::move(effect), false);
}
