#include "anims/minigames1/TriviaButtonBase.h"

void CTriviaButtonBase::OnMouseLeave() {
    if (LeaveAnimation) AnimateHoverOut();
    // The control's own leave (tool tip, event), not the button's, which
    // would always play the hover-out look.
    Core::UI::CControlBase::OnMouseLeave();
}
