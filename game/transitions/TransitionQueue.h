#pragma once
// CTransitionQueue: the one queue through which a screen gives way to
// another. Every request becomes a transition action whose first steps
// happen at once (the screen left is disabled, its out phase set up); the
// animated part waits until the transition before it has finished, so two
// screen changes never animate together. The application updates the queue
// once per frame after the screen manager, only while the game runs.

#include "core/actions/ActionWorker.h"
#include "game/transitions/TransitionAction.h"

class CTransitionQueue : public Core::CActionWorker {
public:
    using Screen = CTransitionAction::Screen;
    using Factory = CTransitionAction::Factory;
    using Effect = CTransitionAction::Effect;

    static CTransitionQueue& Instance();

    // Leaves one screen for another existing one (either may be empty).
    void SwitchTo(Screen leave, Screen show, Effect effect, bool destroyLeft, bool hideShown);
    // Leaves a screen for a new one of the factory's class, made as the
    // owner's child when an owner is given.
    void SwitchToNew(Screen leave, Factory factory, Screen owner, Effect effect, bool destroyLeft);
    // Leaves a screen and shows nothing.
    void Close(Screen screen, Effect effect, bool destroy);
    // Replaces a full screen by a new top-level one.
    void ReplaceWithNew(Screen leave, Factory factory, Effect effect, bool destroyLeft);
    // Opens a new top-level screen; it exists when the call returns.
    void OpenNew(Factory factory, Effect effect);
    void OpenNewOwned(Factory factory, Screen owner, Effect effect);

    // Update (once per frame) and Clear (every transition stopped, those
    // waiting dropped) are the worker's own.

private:
    CTransitionQueue() = default;
};
