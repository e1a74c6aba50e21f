#pragma once
// The path of a channel that is not animated: it never produces a value.

#include "core/anim/DoBaseStrategy.h"
#include "core/tree/Holder.h"

namespace Core {

template <class T>
class DoNothingStrategy : public DoBaseStrategy<T> {
public:
    bool Calculate(T&, const float&) override { return false; }
};

template <class T>
THolder<DoBaseStrategy<T>> MakeDoNothingStrategy() {
    return THolder<DoBaseStrategy<T>>(new DoNothingStrategy<T>());
}

}  // namespace Core
