#include "game/transitions/TransitionAction.h"

#include "core/UI/CreateScreen.h"
#include "platform/DebugSink.h"

CTransitionAction::CTransitionAction(Screen leave, Screen show, Screen owner, Factory factory, Effect effect,
                                     bool destroyLeft, bool hideShown)
    : m_leave(std::move(leave)), m_show(std::move(show)), m_owner(std::move(owner)), m_factory(std::move(factory)),
      m_effect(std::move(effect)), m_destroyLeft(destroyLeft), m_hideShown(hideShown) {}

Core::THolder<CTransitionAction> CTransitionAction::Create(Screen leave, Screen show, Effect effect,
                                                           bool destroyLeft, bool hideShown) {
    return Started(new CTransitionAction(std::move(leave), std::move(show), nullptr, nullptr, std::move(effect),
                                         destroyLeft, hideShown));
}

Core::THolder<CTransitionAction> CTransitionAction::CreateWithFactory(Screen leave, Factory factory, Screen owner,
                                                                      Effect effect, bool destroyLeft) {
    return Started(new CTransitionAction(std::move(leave), nullptr, std::move(owner), std::move(factory),
                                         std::move(effect), destroyLeft, false));
}

Core::THolder<CTransitionAction> CTransitionAction::Started(CTransitionAction* made) {
    // Held before the first steps run, since the effect may call back at once.
    Core::THolder<CTransitionAction> action(made);
    action->Begin();
    return action;
}

CTransitionAction::~CTransitionAction() {
    // A transition dropped while it waited in the queue has already started
    // its out phase: its effect is stopped too, so no cover stays behind.
    Stop();
}

void CTransitionAction::Begin() {
    if (!m_leave && !m_show && !m_factory) {
        // Nothing to leave or show: it must not hold up the requests after it.
        Platform::DebugOutput("CTransitionQueue: a transition without screens or factory is skipped\n");
        SetFinished();
        return;
    }
    if (m_effect) {
        m_effect->GetInFinishedEvent().Add(Core::MakeDelegate(this, &CTransitionAction::OnInFinished));
        m_effect->GetOutFinishedEvent().Add(Core::MakeDelegate(this, &CTransitionAction::OnOutFinished));
    } else {
        Platform::DebugOutput("CTransitionQueue: a transition without an effect switches the screens at once\n");
    }
    if (m_leave) {
        m_leave->SetEnabled(false);
        if (m_show) {
            if (m_hideShown) m_show->SetAlpha(0);
            m_show->SetEnabled(false);
        }
        if (m_effect) m_effect->PlayOut(m_leave);
        else OnOutFinished();
    } else {
        OnOutFinished();
    }
}

void CTransitionAction::OnOutFinished() {
    // Destroying a screen or making one may run handlers that clear the queue.
    Screen leave = m_leave;
    if (leave && m_destroyLeft) {
        leave->FireHidden();
        leave->Destroy();
    }
    CreateNewScreen();
    Screen show = m_show;
    if (!show) {
        SetFinished();
        return;
    }
    if (m_hideShown) show->SetAlpha(1);
    show->SetEnabled(false);
    Effect effect = m_effect;
    if (effect) effect->PlayIn(show);
    else OnInFinished();
}

void CTransitionAction::CreateNewScreen() {
    if (m_show || !m_factory) return;
    m_show = m_owner ? Core::UI::CreateChildScreen(m_factory, m_owner) : Core::UI::CreateScreen(m_factory);
    if (!m_show) Platform::DebugOutput("CTransitionQueue: the factory made no screen to show\n");
}

void CTransitionAction::OnInFinished() {
    Screen show = m_show;
    // A screen closed before its fade-in ended is never shown: its shown
    // handlers would start their work on a tree already taken apart.
    if (show && !show->IsClosing()) {
        show->SetEnabled(true);
        show->FireShown();
    }
    SetFinished();
}

void CTransitionAction::Start() {
    if (m_leave && !IsFinished()) m_leave->SetEnabled(false);
}

void CTransitionAction::Update(const float& dt) {
    if (IsFinished() || !m_effect) return;
    // Held for the call: a callback of the effect may stop this transition.
    Effect effect = m_effect;
    effect->Update(dt);
}

void CTransitionAction::Stop() {
    if (m_effect) m_effect->Stop();
    ReleaseAll();
}

void CTransitionAction::ReleaseAll() {
    if (m_effect) {
        // The effect may outlive the transition in its maker's hands; its
        // callbacks must not reach a transition that is gone.
        m_effect->GetInFinishedEvent().Remove(Core::MakeDelegate(this, &CTransitionAction::OnInFinished));
        m_effect->GetOutFinishedEvent().Remove(Core::MakeDelegate(this, &CTransitionAction::OnOutFinished));
    }
    m_effect = nullptr;
    m_show = nullptr;
    m_owner = nullptr;
    m_leave = nullptr;
    m_factory = nullptr;
}
