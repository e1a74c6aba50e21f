#pragma once
// CPuzzleButtonParent: the puzzles-menu button. After every hover change
// its hover look is locked for 0.2 seconds on the button's own worker, so a
// mouse that flickers across the edge does not restart the look each frame;
// a change that comes while locked is skipped, and the button keeps its
// look until the next change after the lock. Its hover fires no events.

#include "core/actions/ActionWorker.h"
#include "core/UI/Button.h"

class CPuzzleButtonParent : public Core::UI::CButton, public Core::CActionWorker {
public:
    // Seconds the hover look stays locked after a change.
    static constexpr float HoverLockTime = 0.2f;

    // The control's update, then the button's worker.
    void Update(const float& dt) override;
    // The hover sound; unless locked, the hover-in look and the lock.
    void OnMouseEnter() override;
    // Unless locked, the hover-out look and the lock.
    void OnMouseLeave() override;

    // Locks the hover look and queues its release after HoverLockTime.
    void StartHoverLock();
    void SetHoverLock(bool locked) { m_hoverLock = locked; }
    bool IsHoverLocked() const { return m_hoverLock; }

private:
    bool m_hoverLock = false;
};
