#pragma once
// CContainer: a component with an ordered list of children. It keeps its
// children's parent link, transform parent, scene and (absolute) layer in
// step with its own; drawing never walks it.

#include <string>
#include <vector>

#include "core/tree/Component.h"

namespace Core {

class CContainer : public CComponent {
public:
    static THolder<CContainer> Create();

    CContainer();
    ~CContainer() override;

    // Appends a child, taking it from its current parent first.
    void AddChild(THolder<CComponent> child);
    virtual void RemoveChild(THolder<CComponent> child);
    // For subclasses that show one of several steps.
    virtual void ApplyStep(bool) {}

    // Destroys every child and empties the list.
    void DestroyChildren();
    // Takes other's names and clones of its children (not its transform).
    void CopyFrom(THolder<CContainer> other);

    const std::vector<THolder<CComponent>>& GetChildren() const { return m_children; }
    const std::wstring& GetSecondName() const { return m_secondName; }

    bool HitTest(const Vector2& point) override;
    // Breaks the links of the whole subtree so that its last holders free it.
    void Destroy() override;
    Rect GetBounds() override;
    void ExtendBounds(Rect& bounds) override;
    void ExtendHitBounds(Rect& bounds) override;
    THolder<CComponent> Clone() override;
    void SetScene(THolder<CScene> scene) override;
    void SetVisible(bool visible) override;
    void SetLayer(int layer) override;

protected:
    std::wstring m_secondName;
    std::vector<THolder<CComponent>> m_children;
    int m_stepCount = 0;
    int m_currentStep = -1;  // no step shown yet
};

}  // namespace Core
