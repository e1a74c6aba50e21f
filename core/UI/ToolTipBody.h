#pragma once
// The body of a tool tip: a container with a pointer mark, the point of the
// body that is to touch the pointer.

#include "core/tree/Container.h"
#include "core/tree/Holder.h"

namespace Core::UI {

class CToolTipBody : public CContainer {
public:
    virtual THolder<CComponent> GetPointerMark() = 0;
};

}  // namespace Core::UI
