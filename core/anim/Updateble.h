#pragma once
// An animator: poses something from an animation's progress (0 to 1).
// The count is a virtual base so an animator class may add other counted
// bases without growing a second count.

#include "core/tree/RefCount.h"

namespace Core {

class IUpdateble : public virtual CRefCount {
public:
    virtual void Update(const float& t) = 0;
};

}  // namespace Core
