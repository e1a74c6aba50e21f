/*
 * Drives the button's own worker from Update, so the hover lock that OnMouseEnter and OnMouseLeave
 * start is released by a queued action after HoverLockTime.
 */
#include "hub/PuzzleButtonParent.h"

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"

void CPuzzleButtonParent::Update(const float& dt) {
    Core::THolder<CPuzzleButtonParent> self(this);
    CButton::Update(dt);
    CActionWorker::Update(dt);
}

void CPuzzleButtonParent::OnMouseEnter() {
    // The sound plays on every entry, even while the look is locked.
    PlayHoverSound();
    if (m_hoverLock) return;
    AnimateHoverIn();
    StartHoverLock();
}

void CPuzzleButtonParent::OnMouseLeave() {
    if (m_hoverLock) return;
    AnimateHoverOut();
    StartHoverLock();
}

void CPuzzleButtonParent::StartHoverLock() {
    m_hoverLock = true;
    Core::THolder<Core::CActionBase> wait = QueueAction(Core::CWaitAction::Create(HoverLockTime));
    // The release is chained after the wait and clears the lock through SetHoverLock(false).
    wait->AddNext(Core::CreateExecuteAction<bool>(Core::MakeDelegate(this, &CPuzzleButtonParent::SetHoverLock), false));
}
