#pragma once
// CPipeItemBaseAnim: a piece of the pipes puzzle, a drag piece that can
// light up along its pipe. The pipes core keeps its pieces by this class
// and lights every piece of a solved board through PlayHighlight; each
// piece's look plays its own glow.

#include "game/objects/Dragable.h"

class CPipeItemBaseAnim : public CDragable {
public:
    // Plays the piece's glow once; a piece without one shows nothing new.
    virtual void PlayHighlight() {}
};
