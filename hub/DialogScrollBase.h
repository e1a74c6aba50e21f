#pragma once
// CDialogScrollBase: the speech scroll of the story dialogs as the dialog
// player sees it: the balloon with the spoken line, the speaker's name plate
// and the area the line's text may fill. The scroll itself is a generated
// scene class (anims/rooms/DialogScroll.scene); the player lays it out by
// these four parts, converting each to the part's own class.

#include "core/anim/Animation.h"
#include "core/tree/Holder.h"

class CDialogScrollBase : public Core::CAnimation {
public:
    // The Core::CLabel that shows the line.
    virtual Core::THolder<Core::CComponent> GetTextLabel() = 0;
    // The Anims::CSpeakerName plate above the balloon.
    virtual Core::THolder<Core::CComponent> GetSpeakerName() = 0;
    // The Anims::CBaloon whose tail points at the speaker.
    virtual Core::THolder<Core::CComponent> GetBaloon() = 0;
    // The invisible Anims::CPlace whose bounds are the text's area.
    virtual Core::THolder<Core::CComponent> GetTextArea() = 0;
};
