/*
 * Implements the container that keeps each child's parent, transform parent, scene and absolute
 * layer consistent with its own: AddChild and RemoveChild set and undo them, the setters push
 * changes down the subtree, and Destroy and DestroyChildren break the links. Clone builds a new
 * container and fills it through CopyFrom and AddChild.
 */
#include "core/tree/Container.h"

#include <algorithm>

#include "core/tree/Scene.h"

namespace Core {

THolder<CContainer> CContainer::Create() { return THolder<CContainer>(new CContainer); }

CContainer::CContainer() = default;
CContainer::~CContainer() = default;

void CContainer::AddChild(THolder<CComponent> child) {
    if (!child) return;
    if (child->m_parent) {
        THolder<CContainer> oldParent = child->m_parent;
        // Leaving the old parent first subtracts its layer; re-adding a child already here moves
        // it to the end.
        oldParent->RemoveChild(child);
    }
    m_children.push_back(child);
    child->m_parent = THolder<CContainer>(this);
    // Layers are absolute: with this at 10, a child at 2 becomes 12, and RemoveChild subtracts 10
    // again.
    child->SetLayer(child->m_layer + m_layer);
    child->SetTransformParent(THolder<CTransformParent>(this));
    child->SetScene(m_scene);
}

void CContainer::RemoveChild(THolder<CComponent> child) {
    if (!child) return;
    std::erase(m_children, child);
    child->m_parent = nullptr;
    child->SetTransformParent(nullptr);
    child->SetScene(nullptr);
    child->SetLayer(child->m_layer - m_layer);
}

void CContainer::Destroy() {
    THolder<CComponent> self(this);
    CComponent::Destroy();
    SetScene(nullptr);
    std::vector<THolder<CComponent>> children;
    // Emptying m_children first and nulling each child's parent keeps the child's Destroy from
    // calling RemoveChild on this; the local vector holds the children until the end.
    children.swap(m_children);
    for (auto& child : children) {
        child->DropTransformParent();
        child->m_parent = nullptr;
        child->Destroy();
    }
    DropTransformParent();
    children.clear();
}

void CContainer::DestroyChildren() {
    std::vector<THolder<CComponent>> children;
    children.swap(m_children);
    for (auto& child : children) {
        child->m_parent = nullptr;
        child->Destroy();
    }
}

void CContainer::CopyFrom(THolder<CContainer> other) {
    if (!other) return;
    m_secondName = other->m_secondName;
    m_name = other->m_name;
    DestroyChildren();
    // Cloning may not change other's list, but a copy keeps the walk safe if it does.
    std::vector<THolder<CComponent>> source = other->m_children;
    // Clones go through AddChild, so they take this container's layer, scene and transform parent.
    for (auto& child : source) AddChild(child->Clone());
}

THolder<CComponent> CContainer::Clone() {
    THolder<CContainer> copy = Create();
    copy->CopyFrom(THolder<CContainer>(this));
    copy->CopyTransform(THolder<CTransformParent>(this));
    return copy;
}

bool CContainer::HitTest(const Vector2& point) {
    for (auto& child : m_children)
        if (child->HitTest(point)) return true;
    return false;
}

void CContainer::ExtendBounds(Rect& bounds) {
    for (auto& child : m_children) child->ExtendBounds(bounds);
}

void CContainer::ExtendHitBounds(Rect& bounds) {
    for (auto& child : m_children) child->ExtendHitBounds(bounds);
}

Rect CContainer::GetBounds() {
    // Without children there is nothing to extend, so the bounds come from the position alone.
    if (m_children.empty()) {
        Vector2 p = GetPosition();
        return Rect(p.x, p.y, p.x, p.y);
    }
    Rect bounds = Rect::EmptyBounds();
    ExtendBounds(bounds);
    return bounds;
}

void CContainer::SetScene(THolder<CScene> scene) {
    m_scene = std::move(scene);
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->SetScene(m_scene);
}

void CContainer::SetVisible(bool visible) {
    if (visible != m_visible) NoteSubtreeChange();
    m_visible = visible;
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->SetVisible(visible);
}

void CContainer::SetLayer(int layer) {
    int old = m_layer;
    m_layer = layer;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        CComponent* child = m_children[i].Get();
        // Each child keeps its offset: old 10, new 20, a child at 12 becomes 22.
        child->SetLayer(layer + child->m_layer - old);
    }
}

}  // namespace Core
