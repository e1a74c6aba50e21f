#pragma once
// ContainerRImplement<X>: the scene factory of one class X. It holds nothing
// but its count; Create makes a new X through X's static Create and hands
// it back as a container holder, keeping no reference to it.

#include "core/tree/Container.h"
#include "core/tree/ContainerR.h"
#include "core/tree/Holder.h"

namespace Core {

template <class X>
class ContainerRImplement : public IContainerR {
public:
    // A new factory of X, held by the one reference of the result.
    static THolder<IContainerR> Make() { return THolder<IContainerR>(new ContainerRImplement<X>()); }

    THolder<CContainer> Create() override {
        THolder<X> made = X::Create();
        THolder<CContainer> converted = made;
        return converted;
    }
};

}  // namespace Core
