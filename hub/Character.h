#pragma once
// CCharacter: a story character as the dialog player puts it on the dialog
// view: a full-figure picture, an eye part laid over the face and an
// invisible speech place from which the character's words come. The
// characters themselves are generated scene classes
// (anims/rooms/Characters.scene), made by name through the folder
// Anims::Characters; they hold no state and nothing in them moves.

#include "core/tree/Container.h"
#include "core/tree/Holder.h"

class CCharacter : public Core::CContainer {
public:
    // The part the dialog player shows (alpha 1) while the character looks
    // at the player and hides (alpha 0) while it looks away.
    virtual Core::THolder<Core::CComponent> GetEyes() = 0;
    // The invisible anchor on which the dialog balloon's tail lands.
    virtual Core::THolder<Core::CComponent> GetSpeechPlace() = 0;
};
