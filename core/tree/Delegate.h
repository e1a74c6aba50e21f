#pragma once
// Delegates: reference-counted objects that bind one member function to one
// owner. A delegate does not keep its owner alive, but it holds the owner's
// life token when the owner is a shared object: once the owner is gone the
// delegate does nothing (and returns R()), so a handler its owner forgot to
// take back never calls freed memory. Subscribers still remove their
// handlers (with a freshly made, equal delegate) when they stop listening.

#include <cstring>
#include <type_traits>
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
    // False once the owner is gone; an owner that is no shared object counts as alive.
    virtual bool IsOwnerAlive() const = 0;
    // The owner's life token, or null when the owner is no shared object.
    virtual const CLifeToken* GetOwnerLife() const = 0;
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

    // `life` is the owner's token, or null for an owner that is no shared object.
    CMethodDelegate(Owner* owner, Method method, THolder<CLifeToken> life = nullptr)
        : m_owner(owner), m_method(method), m_life(std::move(life)) {}

    R Invoke(A... args) override {
        if (!IsOwnerAlive()) {
            if constexpr (std::is_void_v<R>) return;
            else return R();
        }
        return (m_owner->*m_method)(std::forward<A>(args)...);
    }

    // A new object at a gone owner's address has another token, so removing
    // its handler never takes a stale one left by the old object.
    bool Equals(THolder<IDelegate<R, A...>> other) override {
        if (!other) return false;
        if (other->GetOwner() != GetOwner() || other->GetMethodSize() != GetMethodSize()) return false;
        if (other->GetOwnerLife() && m_life && other->GetOwnerLife() != m_life.Get()) return false;
        return std::memcmp(other->GetMethod(), GetMethod(), sizeof(Method)) == 0;
    }
    bool IsOwnerAlive() const override { return !m_life || m_life->IsAlive(); }
    const CLifeToken* GetOwnerLife() const override { return m_life.Get(); }
    const void* GetOwner() const override { return m_owner; }
    const void* GetMethod() const override { return &m_method; }
    int GetMethodSize() const override { return static_cast<int>(sizeof(Method)); }

private:
    Owner* m_owner;
    Method m_method;
    THolder<CLifeToken> m_life;
};

template <class Owner, class R>
using CMethodDelegate0 = CMethodDelegate<Owner, R>;
template <class Owner, class R, class A1>
using CMethodDelegate1 = CMethodDelegate<Owner, R, A1>;
template <class Owner, class R, class A1, class A2>
using CMethodDelegate2 = CMethodDelegate<Owner, R, A1, A2>;
template <class Owner, class R, class A1, class A2, class A3>
using CMethodDelegate3 = CMethodDelegate<Owner, R, A1, A2, A3>;

// The life token of a shared object, null for anything else.
template <class Object>
THolder<CLifeToken> LifeTokenOf(Object* object) {
    if constexpr (std::is_base_of_v<CRefCount, Object>) {
        if (object) return THolder<CLifeToken>(static_cast<const CRefCount*>(object)->GetLifeToken());
    }
    return nullptr;
}

// Binds `method` to `owner`; the holder returned holds the only reference.
// The owner may be of a class derived from the method's class; its life is
// followed when either class is a shared object.
template <class Object, class Owner, class R, class... A>
THolder<IDelegate<R, A...>> MakeDelegate(Object* owner, R (Owner::*method)(A...)) {
    Owner* bound = static_cast<Owner*>(owner);
    THolder<CLifeToken> life = LifeTokenOf(owner);
    if (!life) life = LifeTokenOf(bound);
    return THolder<IDelegate<R, A...>>(new CMethodDelegate<Owner, R, A...>(bound, method, std::move(life)));
}

}  // namespace Core
