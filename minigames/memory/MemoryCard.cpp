/*
 * Builds and tears down one memory card's container. SetCover and SetFace each store their part
 * and append it to the container, so the child order follows the order of calls. The destructor
 * destroys the stored parts, then hides and destroys the container.
 */
#include "minigames/memory/MemoryCard.h"

CMemoryCard::CMemoryCard(int32_t picture) : m_container(Core::CContainer::Create()), m_picture(picture) {}

CMemoryCard::~CMemoryCard() {
    if (m_face) m_face->Destroy();
    if (m_cover) m_cover->Destroy();
    m_container->SetVisible(false);
    m_container->Destroy();
}

void CMemoryCard::SetCover(Core::THolder<Anims::CcellCoverAnim> cover) {
    m_cover = std::move(cover);
    m_container->AddChild(m_cover);
}

void CMemoryCard::SetFace(Core::THolder<Core::CContainer> face) {
    m_face = std::move(face);
    m_container->AddChild(m_face);
}

void CMemoryCard::SetPosition(const Core::Vector2& position) { m_container->SetPosition(position); }

bool CMemoryCard::HitTest(const Core::Vector2& point) {
    Core::THolder<Core::CSprite> back = m_cover ? m_cover->GetBack() : nullptr;
    // A card with no cover, or a cover with no back sprite, is never hit.
    return back && back->HitTest(point);
}

void CMemoryCard::SetCoverVisible(bool visible) {
    if (m_cover) m_cover->SetVisible(visible);
}
