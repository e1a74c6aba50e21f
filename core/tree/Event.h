#pragma once
// Events: ordered lists of delegate holders, embedded by value in their
// owners. Invoke calls every handler once, in the order added, and stays
// valid while handlers add, remove or clear handlers of the same event.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/tree/Delegate.h"

namespace Core {

template <class R, class... A>
class CEvent {
public:
    using Delegate = IDelegate<R, A...>;
    using Handler = THolder<Delegate>;

    // Appends a handler; an empty holder is ignored. No duplicate check.
    CEvent& Add(Handler handler) {
        if (handler) m_handlers.push_back({std::move(handler), ++m_lastId});
        return *this;
    }

    // Removes the first handler equal to `handler`.
    CEvent& Remove(Handler handler) {
        for (std::size_t i = 0; i < m_handlers.size(); ++i) {
            if (m_handlers[i].delegate->Equals(handler)) {
                m_handlers.erase(m_handlers.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        return *this;
    }

    void Clear() { m_handlers.clear(); }
    int GetCount() const { return static_cast<int>(m_handlers.size()); }
    bool IsEmpty() const { return m_handlers.empty(); }

    // Returns the last handler's result, or R() for an empty event.
    R Invoke(A... args) {
        if (m_handlers.empty()) return R();
        std::size_t pos = 0;
        for (;;) {
            // The current handler stays alive through its call even if it is removed.
            Entry current = m_handlers[pos];
            bool last = pos + 1 == m_handlers.size();
            if (last) return current.delegate->Invoke(args...);
            std::uint32_t nextId = m_handlers[pos + 1].id;
            if constexpr (std::is_void_v<R>) {
                current.delegate->Invoke(args...);
            } else {
                (void)current.delegate->Invoke(args...);
            }
            // Continue after the current handler; if it was removed, with the
            // one that followed it, and stop when that one is gone too.
            std::size_t found;
            if (Find(current.id, pos, found)) pos = found + 1;
            else if (Find(nextId, pos, found)) pos = found;
            else return R();
            if (pos >= m_handlers.size()) return R();
        }
    }

private:
    struct Entry {
        Handler delegate;
        std::uint32_t id;
    };

    // Entries only move towards the front, so the search starts at `hint` and goes down.
    bool Find(std::uint32_t id, std::size_t hint, std::size_t& at) const {
        if (hint >= m_handlers.size()) hint = m_handlers.empty() ? 0 : m_handlers.size() - 1;
        for (std::size_t i = hint + 1; i-- > 0;) {
            if (i < m_handlers.size() && m_handlers[i].id == id) {
                at = i;
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> m_handlers;
    std::uint32_t m_lastId = 0;
};

template <class R>
using CEvent0 = CEvent<R>;
template <class R, class A1>
using CEvent1 = CEvent<R, A1>;
template <class R, class A1, class A2>
using CEvent2 = CEvent<R, A1, A2>;
template <class R, class A1, class A2, class A3>
using CEvent3 = CEvent<R, A1, A2, A3>;

}  // namespace Core
