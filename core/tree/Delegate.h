#pragma once
// Delegates: reference-counted objects that bind one member function to one
// owner. A delegate does not keep its owner alive; whoever subscribes
// removes its handlers (with a freshly made, equal delegate) before it goes.

#include <cstring>
#include <utility>

#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"

namespace Core {

template <class R, class... A>
class IDelegate : public CRefCount {
public:
    virtual R Invoke(A... args) = 0;
    // True for a delegate bound to the same owner and the same member function.
    virtual bool Equals(THolder<IDelegate> other) = 0;
    virtual const void* GetOwner() const = 0;
    virtual const void* GetMethod() const = 0;
    virtual int GetMethodSize() const = 0;
};

template <class R>
using IDelegate0 = IDelegate<R>;
template <class R, class A1>
using IDelegate1 = IDelegate<R, A1>;
template <class R, class A1, class A2>
using IDelegate2 = IDelegate<R, A1, A2>;
template <class R, class A1, class A2, class A3>
using IDelegate3 = IDelegate<R, A1, A2, A3>;

template <class Owner, class R, class... A>
class CMethodDelegate : public IDelegate<R, A...> {
public:
    using Method = R (Owner::*)(A...);

    CMethodDelegate(Owner* owner, Method method) : m_owner(owner), m_method(method) {}

    R Invoke(A... args) override { return (m_owner->*m_method)(std::forward<A>(args)...); }

    bool Equals(THolder<IDelegate<R, A...>> other) override {
        if (!other) return false;
        if (other->GetOwner() != GetOwner() || other->GetMethodSize() != GetMethodSize()) return false;
        return std::memcmp(other->GetMethod(), GetMethod(), sizeof(Method)) == 0;
    }
    const void* GetOwner() const override { return m_owner; }
    const void* GetMethod() const override { return &m_method; }
    int GetMethodSize() const override { return static_cast<int>(sizeof(Method)); }

private:
    Owner* m_owner;
    Method m_method;
};

template <class Owner, class R>
using CMethodDelegate0 = CMethodDelegate<Owner, R>;
template <class Owner, class R, class A1>
using CMethodDelegate1 = CMethodDelegate<Owner, R, A1>;
template <class Owner, class R, class A1, class A2>
using CMethodDelegate2 = CMethodDelegate<Owner, R, A1, A2>;
template <class Owner, class R, class A1, class A2, class A3>
using CMethodDelegate3 = CMethodDelegate<Owner, R, A1, A2, A3>;

// Binds `method` to `owner`; the holder returned holds the only reference.
// The owner may be of a class derived from the method's class.
template <class Object, class Owner, class R, class... A>
THolder<IDelegate<R, A...>> MakeDelegate(Object* owner, R (Owner::*method)(A...)) {
    return THolder<IDelegate<R, A...>>(new CMethodDelegate<Owner, R, A...>(static_cast<Owner*>(owner), method));
}

}  // namespace Core
