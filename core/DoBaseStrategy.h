#pragma once
// DoBaseStrategy<T>: a path that turns a normalised time into a value (a
// position or scale, an angle or alpha, a key pose). A path may decline to
// produce a value; that is how a channel of a flight is left alone.

#include "core/RefCount.h"

namespace Core {

template <class T>
class DoBaseStrategy : public CRefCount {
public:
    // Writes the value at t into out and returns true, or returns false and
    // leaves out untouched.
    virtual bool Calculate(T* /*out*/, const float* /*t*/) { return false; }
};

}  // namespace Core
