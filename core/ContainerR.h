#pragma once
// IContainerR: the factory of one scene class. Screens are opened from such
// factories and tool tips are built from them; Create hands back a new,
// constructed instance holding the only reference.

#include "core/Container.h"
#include "core/Holder.h"
#include "core/RefCount.h"

namespace Core {

class IContainerR : public CRefCount {
public:
    // Hand-written screen classes come back without their OnCreate having
    // run; generated scene classes run it inside their own creation.
    virtual THolder<CContainer> Create() = 0;
};

}  // namespace Core
