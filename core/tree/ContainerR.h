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
    // Generated scene classes run OnCreate inside their own Create; a
    // hand-written screen's Create only constructs, and opening the screen
    // runs it (Core::CComponent::RunOnCreate runs it once either way).
    virtual THolder<CContainer> Create() = 0;
};

}  // namespace Core
