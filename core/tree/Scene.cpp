#include "core/tree/Scene.h"

#include <algorithm>

#include "core/tree/DrawableBase.h"

namespace Core {

THolder<CScene> CScene::Create() { return THolder<CScene>(new CScene); }

CScene::CScene() = default;
CScene::~CScene() = default;

void CScene::Add(THolder<CDrawableBase> drawable) {
    if (!drawable) return;
    int layer = drawable->GetLayer();
    // Scene builds add in layer order, so appending is the common case.
    if (m_drawables.empty() || layer >= m_drawables.back()->GetLayer()) {
        m_drawables.push_back(std::move(drawable));
        return;
    }
    auto at = std::find_if(m_drawables.begin(), m_drawables.end(),
                           [layer](const THolder<CDrawableBase>& d) { return d->GetLayer() > layer; });
    m_drawables.insert(at, std::move(drawable));
}

void CScene::Remove(THolder<CDrawableBase> drawable) { std::erase(m_drawables, drawable); }

void CScene::Reorder(THolder<CDrawableBase> drawable) {
    Remove(drawable);
    Add(drawable);
}

void CScene::Clear() {
    THolder<CScene> self(this);
    while (!m_drawables.empty()) {
        THolder<CDrawableBase> first = m_drawables.front();
        first->SetScene(nullptr);
        // A drawable that does not name this scene would not leave by itself.
        if (!m_drawables.empty() && m_drawables.front() == first) m_drawables.erase(m_drawables.begin());
    }
}

namespace {

// Drawables lie scattered on the heap, and each one's pose and picture fill
// a few cache lines: asking for them two drawables ahead has them in the
// cache by the time they are drawn. A hint only; it never faults.
constexpr std::size_t PrefetchAhead = 2;
constexpr std::size_t PrefetchBytes = 256;

void PrefetchObject(const void* object) {
    const char* bytes = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < PrefetchBytes; offset += 64) __builtin_prefetch(bytes + offset);
}

}  // namespace

void CScene::Render() {
    for (std::size_t i = 0; i < m_drawables.size(); ++i) {
        if (i + PrefetchAhead < m_drawables.size()) PrefetchObject(m_drawables[i + PrefetchAhead].Get());
        THolder<CDrawableBase> d = m_drawables[i];
        d->Render();
    }
}

Rect CScene::GetBounds() {
    if (m_drawables.empty()) return Rect();
    Rect bounds = Rect::EmptyBounds();
    for (std::size_t i = 0; i < m_drawables.size(); ++i) m_drawables[i]->ExtendBounds(bounds);
    return bounds;
}

}  // namespace Core
