#pragma once
// IContainerR: the factory of one scene class. Screens are opened from such
// factories and tool tips are built from them; Create hands back a new,
// constructed instance holding the only reference.

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"

namespace Core {

class IContainerR : public CRefCount {
public:
    // Hand-written screen classes come back without their OnCreate having
    // run; generated scene classes run it inside their own creation.
    virtual THolder<CContainer> Create() = 0;
};

}  // namespace Core
