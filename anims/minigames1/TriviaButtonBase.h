#pragma once
// CTriviaButtonBase: the button under a trivia question. The trivia game
// disables it while no answer is marked, and the disabled look must stay
// when the mouse moves off; so leaving plays the hover-out look only while
// the owner has set LeaveAnimation, and always tells the mouse-leave event.

#include "core/UI/Button.h"

class CTriviaButtonBase : public Core::UI::CButton {
public:
    void OnMouseLeave() override;

    // Whether leaving plays the hover-out look; written by the owner.
    bool LeaveAnimation = false;
};
