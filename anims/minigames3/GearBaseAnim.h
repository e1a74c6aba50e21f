#pragma once
// CGearBaseAnim: a gear of the gears puzzle, a drag piece that can turn.
// The gears core makes gears by name and turns them without knowing their
// looks, so every gear look answers PlayRotation here.

#include "game/objects/Dragable.h"

class CGearBaseAnim : public CDragable {
public:
    // Starts turning the gear without end, one turn per second of its
    // timeline; the caller sets the direction by the speed's sign after
    // this call, and Stop halts it where it stands.
    virtual void PlayRotation() = 0;
};
