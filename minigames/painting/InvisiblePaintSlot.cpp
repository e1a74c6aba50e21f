/*
 * Holds one slot's scene and the overlay shown on it. The constructor places the scene, and
 * SetOverlay destroys any previous overlay before storing and attaching the new one. Paint and
 * Clear switch the state between painted and empty, and the destructor clears.
 */
#include "minigames/painting/InvisiblePaintSlot.h"

#include "anims/minigames3/InvisiblePaint.h"

CInvisiblePaintSlot::CInvisiblePaintSlot(Core::THolder<Core::CContainer> animation, Core::Vector2 position,
                                         int32_t first, int32_t second)
    : m_animation(std::move(animation)), m_position(position), m_first(first), m_second(second) {
    m_animation->SetPosition(position);
}

CInvisiblePaintSlot::~CInvisiblePaintSlot() { Clear(); }

void CInvisiblePaintSlot::SetOverlay(Core::THolder<Core::CContainer> overlay) {
    if (m_overlay) m_overlay->Destroy();
    m_overlay = std::move(overlay);
    if (m_overlay) m_animation->AddChild(m_overlay);
}

void CInvisiblePaintSlot::Paint() {
    SetOverlay(Anims::CInvisiblePaintCorrectCell::Create());
    m_state = kPainted;
}

void CInvisiblePaintSlot::Clear() {
    m_state = kEmpty;
    if (m_overlay) m_overlay->Destroy();
}

Core::THolder<Core::CComponent> CInvisiblePaintSlot::GetPicture() const {
    const auto& children = m_animation->GetChildren();
    // An empty holder when the scene has no children.
    return children.empty() ? Core::THolder<Core::CComponent>() : children.front();
}
