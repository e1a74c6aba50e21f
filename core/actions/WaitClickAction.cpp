/*
 * Subscribes OnClick to the control's click event in Start and removes it in OnClick or Stop,
 * whichever comes first.
 */
#include "core/actions/WaitClickAction.h"

#include "core/UI/ControlBase.h"

namespace Core {

THolder<CWaitClickAction> CWaitClickAction::Create(THolder<UI::CControlBase> control) {
    THolder<CWaitClickAction> action(new CWaitClickAction);
    action->m_control = std::move(control);
    return action;
}

void CWaitClickAction::Start() { m_control->GetClickEvent().Add(MakeDelegate(this, &CWaitClickAction::OnClick)); }

void CWaitClickAction::OnClick(THolder<UI::CControlBase>, const Vector2&, Input::Key) {
    SetFinished();
    Unsubscribe();
}

void CWaitClickAction::Stop() { Unsubscribe(); }

void CWaitClickAction::Unsubscribe() {
    if (!m_control) return;
    // Emptying m_control first makes a second Unsubscribe return early. The local holder keeps the
    // control alive through Remove.
    THolder<UI::CControlBase> control = std::move(m_control);
    control->GetClickEvent().Remove(MakeDelegate(this, &CWaitClickAction::OnClick));
}

}  // namespace Core
