/*
 * Implements the base node's parent link, scene, layer and visibility setters, the once-only
 * creation hook and the ancestor test.
 */
#include "core/tree/Component.h"

#include "core/tree/Container.h"
#include "core/tree/Scene.h"

namespace Core {

CComponent::CComponent() = default;
CComponent::~CComponent() = default;

void CComponent::Destroy() {
    if (!m_parent) return;
    // RemoveChild clears m_parent, so the parent is reached through a local holder instead of the
    // member being reset.
    THolder<CContainer> parent = m_parent;
    parent->RemoveChild(THolder<CComponent>(this));
}

void CComponent::SetScene(THolder<CScene> scene) { m_scene = std::move(scene); }

void CComponent::SetVisible(bool visible) {
    if (visible != m_visible) NoteSubtreeChange();
    m_visible = visible;
}

void CComponent::SetLayer(int layer) { m_layer = layer; }

void CComponent::RunOnCreate() {
    if (m_onCreateRun) return;
    // Set before OnCreate so a call made from inside the hook returns at once.
    m_onCreateRun = true;
    OnCreate();
}

THolder<CScene> CComponent::GetScene() const { return m_scene; }

THolder<CContainer> CComponent::GetParent() const { return m_parent; }

bool CComponent::IsWithin(const CComponent* root) const {
    for (const CComponent* node = this; node; node = node->m_parent.Get())
        if (node == root) return true;
    return false;
}

}  // namespace Core
