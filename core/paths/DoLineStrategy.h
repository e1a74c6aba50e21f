/*
 * Linear interpolation between two values of any type that can be scaled by a float and added,
 * created through Create or the free MakeLineStrategy helper.
 */
#pragma once
// A straight path from one value to another: (1 - t) from + t to.

#include "core/anim/DoBaseStrategy.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

namespace Core {

template <class T>
class DoLineStrategy : public DoBaseStrategy<T> {
public:
    DoLineStrategy(const T& from, const T& to) : m_from(from), m_to(to) {}

    static THolder<DoBaseStrategy<T>> Create(const T& from, const T& to) {
        return THolder<DoBaseStrategy<T>>(new DoLineStrategy(from, to));
    }

    bool Calculate(T& out, const float& t) override {
        // t = 0 gives from and t = 1 gives to; t outside [0, 1] extrapolates past the ends.
        out = m_from * (1 - t) + m_to * t;
        return true;
    }

private:
    T m_from;
    T m_to;
};

template <class T>
THolder<DoBaseStrategy<T>> MakeLineStrategy(const T& from, const T& to) {
    return DoLineStrategy<T>::Create(from, to);
}

}  // namespace Core
