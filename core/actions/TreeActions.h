#pragma once
// Actions that change the tree as a step of a sequence: add or remove a
// component, show or hide one, destroy one. Each finishes in its Start, so
// a chain of them runs through in one worker pass.

#include "core/actions/ActionBase.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"

namespace Core {

// Nothing happens without a container.
class CAddComponentAction : public CActionBase {
public:
    static THolder<CAddComponentAction> Create(THolder<CComponent> child, THolder<CContainer> container);
    void Start() override;

private:
    THolder<CComponent> m_child;
    THolder<CContainer> m_container;
};

class CRemoveComponentAction : public CActionBase {
public:
    static THolder<CRemoveComponentAction> Create(THolder<CComponent> child, THolder<CContainer> container,
                                                  bool destroy);
    void Start() override;

private:
    THolder<CComponent> m_child;
    THolder<CContainer> m_container;
    bool m_destroy = false;
};

class CSetVisibleAction : public CActionBase {
public:
    static THolder<CSetVisibleAction> Create(THolder<CComponent> component, bool visible);
    void Start() override;

private:
    THolder<CComponent> m_component;
    bool m_visible = false;
};

// T is a holder of a component class.
template <class T>
class CDeleteAction : public CActionBase {
public:
    explicit CDeleteAction(T target) : m_target(std::move(target)) {}
    void Start() override {
        m_target->Destroy();
        m_target = nullptr;
        SetFinished();
    }

private:
    T m_target;
};

template <class T>
THolder<CDeleteAction<THolder<T>>> CreateDeleteAction(THolder<T> target) {
    return THolder<CDeleteAction<THolder<T>>>(new CDeleteAction<THolder<T>>(std::move(target)));
}

}  // namespace Core
