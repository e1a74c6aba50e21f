#pragma once
// Actions that call delegates: on their first update they invoke every
// delegate in order (with the stored arguments) and finish.

#include <type_traits>

#include "core/actions/ActionBase.h"
#include "core/tree/Delegate.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"

namespace Core {

class CExecuteAction : public CActionBase {
public:
    using Delegate = IDelegate0<void>;
    explicit CExecuteAction(const THolder<Delegate>& delegate) { m_delegates.Add(delegate); }
    void Update(const float&) override {
        if (IsFinished()) return;
        SetFinished();
        m_delegates.Invoke();
    }

private:
    CEvent0<void> m_delegates;
};

template <class T>
class CExecuteAction1 : public CActionBase {
public:
    using Delegate = IDelegate1<void, T>;
    CExecuteAction1(const THolder<Delegate>& delegate, T argument) : m_argument(std::move(argument)) {
        m_delegates.Add(delegate);
    }
    void Update(const float&) override {
        if (IsFinished()) return;
        SetFinished();
        m_delegates.Invoke(m_argument);
    }

private:
    T m_argument;
    CEvent1<void, T> m_delegates;
};

template <class T1, class T2>
class CExecuteAction2 : public CActionBase {
public:
    using Delegate = IDelegate2<void, T1, T2>;
    CExecuteAction2(const THolder<Delegate>& delegate, T1 first, T2 second)
        : m_first(std::move(first)), m_second(std::move(second)) {
        m_delegates.Add(delegate);
    }
    void Update(const float&) override {
        if (IsFinished()) return;
        SetFinished();
        m_delegates.Invoke(m_first, m_second);
    }

private:
    T1 m_first;
    T2 m_second;
    CEvent2<void, T1, T2> m_delegates;
};

// An empty delegate gives an action that calls nothing.
inline THolder<CExecuteAction> CreateExecuteAction(const THolder<IDelegate0<void>>& delegate) {
    return THolder<CExecuteAction>(new CExecuteAction(delegate));
}

// The argument types come from the delegate (or are named, as in
// CreateExecuteAction<bool>(delegate, true)); the values convert to them.
template <class T>
THolder<CExecuteAction1<T>> CreateExecuteAction(const THolder<IDelegate1<void, T>>& delegate,
                                                std::type_identity_t<T> argument) {
    return THolder<CExecuteAction1<T>>(new CExecuteAction1<T>(delegate, std::move(argument)));
}

template <class T1, class T2>
THolder<CExecuteAction2<T1, T2>> CreateExecuteAction(const THolder<IDelegate2<void, T1, T2>>& delegate,
                                                     std::type_identity_t<T1> first,
                                                     std::type_identity_t<T2> second) {
    return THolder<CExecuteAction2<T1, T2>>(
        new CExecuteAction2<T1, T2>(delegate, std::move(first), std::move(second)));
}

}  // namespace Core
