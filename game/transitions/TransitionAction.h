#pragma once
// CTransitionAction: one screen change, as the transition queue runs it. It
// leaves a screen (disables it and, when asked, hides and destroys it after
// the out phase), shows another (an existing screen, or one made from a
// screen class's factory after the out phase) and plays its effect between
// them. Its first steps happen when it is made, at the request; the effect's
// phases advance only while the action runs in the queue.

#include "core/actions/ActionBase.h"
#include "core/tree/ContainerR.h"
#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"
#include "game/transitions/TransitionEffect.h"

class CTransitionAction : public Core::CActionBase {
public:
    using Screen = Core::THolder<Core::UI::CScreenBase>;
    using Factory = Core::THolder<Core::IContainerR>;
    using Effect = Core::THolder<CTransitionEffect>;

    // Leaves one screen for another existing one. With hideShown the shown
    // screen stays invisible until the out phase is over.
    static Core::THolder<CTransitionAction> Create(Screen leave, Screen show, Effect effect, bool destroyLeft,
                                                   bool hideShown);
    // Leaves a screen for a new one made from the factory after the out
    // phase, as the owner's child when an owner is given.
    static Core::THolder<CTransitionAction> CreateWithFactory(Screen leave, Factory factory, Screen owner,
                                                              Effect effect, bool destroyLeft);
    // Stops a transition that the queue dropped before it ran.
    ~CTransitionAction() override;

    // When its turn comes: the screen to leave is disabled again, since a
    // transition before it may have shown (and enabled) that same screen.
    void Start() override;
    // Advances the effect while the transition is not over.
    void Update(const float& dt) override;
    // Stops the effect (a fade's cover goes) and lets go of everything.
    void Stop() override;

    // The effect's callbacks.
    void OnOutFinished();
    void OnInFinished();

    const Screen& GetScreenToLeave() const { return m_leave; }
    const Screen& GetScreenToShow() const { return m_show; }

private:
    CTransitionAction(Screen leave, Screen show, Screen owner, Factory factory, Effect effect, bool destroyLeft,
                      bool hideShown);
    static Core::THolder<CTransitionAction> Started(CTransitionAction* made);

    // The steps taken at the request: subscribe to the effect, disable the
    // screens and start the out phase.
    void Begin();
    // Makes the screen to show from the factory when there is none yet.
    void CreateNewScreen();
    void ReleaseAll();

    Screen m_leave;
    Screen m_show;
    Screen m_owner;
    Factory m_factory;
    Effect m_effect;
    bool m_destroyLeft = false;
    bool m_hideShown = false;
};
