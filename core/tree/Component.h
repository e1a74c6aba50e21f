#pragma once
// CComponent: the abstract node of the scene tree. A transform node with a
// parent container, a scene (the render list its drawables use), an
// absolute drawing layer and a visible flag. Nodes live on the heap under
// holders; the tree is kept alive by its own links until Destroy of its root.

#include <string>

#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/tree/TransformParent.h"
#include "core/tree/Vector2.h"

namespace Core {

class CContainer;
class CScene;

class CComponent : public CTransformParent {
public:
    CComponent();
    ~CComponent() override;

    virtual bool HitTest(const Vector2& point) = 0;
    // Leaves the parent container.
    virtual void Destroy();
    virtual Rect GetBounds() = 0;
    // The creation hook: run once, right after construction, through
    // RunOnCreate (never call it directly).
    virtual void OnCreate() {}
    // Grows `bounds` by the node's extent on screen.
    virtual void ExtendBounds(Rect& bounds) = 0;
    // Grows `bounds` by every point HitTest can accept: the extent on screen,
    // unless the node tests against something else.
    virtual void ExtendHitBounds(Rect& bounds) { ExtendBounds(bounds); }
    virtual THolder<CComponent> Clone() = 0;
    virtual void SetScene(THolder<CScene> scene);
    virtual void SetVisible(bool visible);
    virtual void SetLayer(int layer);

    void SetName(const std::wstring& name) { m_name = name; }
    const std::wstring& GetName() const { return m_name; }
    THolder<CScene> GetScene() const;
    THolder<CContainer> GetParent() const;
    // True when the node is `root` or lies in its subtree.
    bool IsWithin(const CComponent* root) const;
    int GetLayer() const { return m_layer; }
    bool IsVisible() const { return m_visible; }

    // Runs OnCreate the first time only. A generated class's Create runs it,
    // and opening a screen runs it for an object that has not had it yet, so
    // a screen made by a factory is never created twice.
    void RunOnCreate();
    bool HasRunOnCreate() const { return m_onCreateRun; }

protected:
    std::wstring m_name;
    THolder<CContainer> m_parent;
    THolder<CScene> m_scene;
    int m_layer = 0;
    bool m_visible = true;

private:
    bool m_onCreateRun = false;

    friend class CContainer;
};

}  // namespace Core
