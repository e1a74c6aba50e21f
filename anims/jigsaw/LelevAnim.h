#pragma once
// CLelevAnim: a scene that hands a list of its parts to a mini-game (the
// jigsaw levels hand over their pieces, the spot-the-difference pictures
// their differences). Each derived scene fills its list while it builds,
// in creation order; every entry is also one of its children.

#include "anims/SceneBuild.h"
#include "core/tree/Container.h"

class CLelevAnim : public Core::CContainer {
public:
    // The part list, read in place while the caller holds the scene.
    virtual Anims::PartList& GetParts() = 0;
};
