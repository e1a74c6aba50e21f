#pragma once
// CTaggedContainer<Base, int>: a control that carries one integer tag. The
// code that creates a set of like controls stores each one's number in Tag
// at once; the one handler subscribed to all of them converts the event's
// sender back to the tagged type and reads the number, so it knows which
// control spoke. Used over Core::UI::CButton (the mini-game level buttons,
// the upgrade item buttons and the upgrade panel's stage buttons) and over
// Core::UI::CControlBase (the wallpaper icons), so both come with it.

#include "core/UI/Button.h"
#include "core/UI/ControlBase.h"

template <class Base, class TagType>
class CTaggedContainer : public Base {
public:
    // Written by the creator, read by the owner's handlers; 0 until written.
    TagType Tag{};
};
