#pragma once
// The base of the strategies that turn a normalised time into a value of
// type T. A strategy may decline to produce one (Calculate returns false
// and leaves out untouched), which leaves its channel alone.

#include "core/tree/RefCount.h"

namespace Core {

template <typename T>
class DoBaseStrategy : public CRefCount {
public:
    virtual bool Calculate(T& out, const float& t) {
        (void)out;
        (void)t;
        return false;
    }
};

}  // namespace Core
