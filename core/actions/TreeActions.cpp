/*
 * Factories and Start bodies for the tree actions. Each factory stores the holders it is given.
 * Each Start applies its one change, drops those holders so the finished action no longer keeps
 * the tree objects alive, then finishes.
 */
#include "core/actions/TreeActions.h"

namespace Core {

THolder<CAddComponentAction> CAddComponentAction::Create(THolder<CComponent> child, THolder<CContainer> container) {
    THolder<CAddComponentAction> action(new CAddComponentAction);
    action->m_child = std::move(child);
    action->m_container = std::move(container);
    return action;
}

void CAddComponentAction::Start() {
    if (m_container) {
        m_container->AddChild(m_child);
        m_child = nullptr;
        m_container = nullptr;
    }
    // It finishes whether or not a container was given, so a sequence never stalls here.
    SetFinished();
}

THolder<CRemoveComponentAction> CRemoveComponentAction::Create(THolder<CComponent> child,
                                                               THolder<CContainer> container, bool destroy) {
    THolder<CRemoveComponentAction> action(new CRemoveComponentAction);
    action->m_child = std::move(child);
    action->m_container = std::move(container);
    action->m_destroy = destroy;
    return action;
}

void CRemoveComponentAction::Start() {
    if (m_container) {
        m_container->RemoveChild(m_child);
        // Destroy runs after the removal, on the child the action still holds.
        if (m_destroy) m_child->Destroy();
        m_child = nullptr;
        m_container = nullptr;
    }
    SetFinished();
}

THolder<CSetVisibleAction> CSetVisibleAction::Create(THolder<CComponent> component, bool visible) {
    THolder<CSetVisibleAction> action(new CSetVisibleAction);
    action->m_component = std::move(component);
    action->m_visible = visible;
    return action;
}

void CSetVisibleAction::Start() {
    // The component must be set, because Start uses it without a check.
    m_component->SetVisible(m_visible);
    m_component = nullptr;
    SetFinished();
}

}  // namespace Core
