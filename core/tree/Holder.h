#pragma once
// THolder<T>: the one-pointer owner of a reference-counted object. It takes
// a reference when it starts pointing at an object and gives it back when it
// stops. Operations that may keep an object take a holder by value, so the
// caller's copy keeps the object alive for the whole call.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "core/tree/RefCount.h"

namespace Core {

template <class T>
class THolder {
public:
    using element_type = T;

    THolder() noexcept = default;
    THolder(std::nullptr_t) noexcept {}
    THolder(T* p) : m_p(p) {
        if (m_p) m_p->AddRef();
    }
    THolder(const THolder& other) : m_p(other.m_p) {
        if (m_p) m_p->AddRef();
    }
    THolder(THolder&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }

    // Up-conversion: the pointer is converted (adjusted for later or virtual
    // bases) and one reference taken.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    THolder(const THolder<U>& other) : m_p(other.Get()) {
        if (m_p) m_p->AddRef();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    THolder(THolder<U>&& other) noexcept : m_p(other.Detach()) {}

    ~THolder() {
        if (m_p) m_p->Release();
    }

    // The new object is referenced before the old one is released, so
    // self-assignment and assignment from the last owner are safe.
    THolder& operator=(const THolder& other) {
        Reset(other.m_p);
        return *this;
    }
    THolder& operator=(THolder&& other) noexcept {
        if (this == &other) return *this;
        T* old = m_p;
        m_p = other.m_p;
        other.m_p = nullptr;
        if (old) old->Release();
        return *this;
    }
    THolder& operator=(T* p) {
        Reset(p);
        return *this;
    }
    THolder& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    void Reset(T* p = nullptr) {
        if (p) p->AddRef();
        T* old = m_p;
        m_p = p;
        if (old) old->Release();
    }

    // Gives up the pointer without releasing it (the caller takes the reference over).
    T* Detach() noexcept {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

    T* Get() const noexcept { return m_p; }
    T* operator->() const noexcept { return m_p; }
    T& operator*() const noexcept { return *m_p; }
    bool IsValid() const noexcept { return m_p != nullptr; }
    explicit operator bool() const noexcept { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

template <class T, class U>
bool operator==(const THolder<T>& a, const THolder<U>& b) noexcept {
    return a.Get() == b.Get();
}
template <class T, class U>
bool operator==(const THolder<T>& a, const U* b) noexcept {
    return a.Get() == b;
}
template <class T>
bool operator==(const THolder<T>& a, std::nullptr_t) noexcept {
    return a.Get() == nullptr;
}

// A holder of T when the object is a T, else an empty holder.
template <class T, class U>
THolder<T> HolderDynamicCast(const THolder<U>& from) {
    return THolder<T>(dynamic_cast<T*>(from.Get()));
}

// A down-cast the caller knows to hold.
template <class T, class U>
THolder<T> HolderStaticCast(const THolder<U>& from) {
    return THolder<T>(static_cast<T*>(from.Get()));
}

}  // namespace Core
