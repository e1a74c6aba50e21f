#pragma once
// CScene: a render list. Drawables are kept in ascending layer, equal layers
// in the order they entered; Render draws them front to back.

#include <vector>

#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/tree/RefCount.h"

namespace Core {

class CDrawableBase;

class CScene : public CRefCount {
public:
    static THolder<CScene> Create();

    CScene();
    ~CScene() override;

    void Add(THolder<CDrawableBase> drawable);
    void Remove(THolder<CDrawableBase> drawable);
    // Moves the drawable behind the other entries of its (new) layer.
    void Reorder(THolder<CDrawableBase> drawable);
    // Every drawable leaves with no scene and its visible flag unchanged.
    void Clear();
    void Render();
    Rect GetBounds();

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    const std::vector<THolder<CDrawableBase>>& GetDrawables() const { return m_drawables; }

private:
    bool m_enabled = true;
    std::vector<THolder<CDrawableBase>> m_drawables;
};

}  // namespace Core
