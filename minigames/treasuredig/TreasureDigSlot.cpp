/*
 * Each cell's look lives in its cell scene. The closed frame is its first child; flags, the
 * jellyfish and numbers are added as further children. The overlay and the number each hold at
 * most one part, Attach destroys the earlier part before adding the new one, and the destructor
 * destroys both.
 */
#include "minigames/treasuredig/TreasureDigSlot.h"

#include "anims/minigames1/TreasureDig.h"

CTreasureDigSlot::CTreasureDigSlot(Core::THolder<Core::CAnimation> cell, Core::Vector2 position, int32_t column,
                                   int32_t row)
    : m_cell(std::move(cell)), m_position(position), m_column(column), m_row(row) {
    m_cell->SetPosition(position);
}

CTreasureDigSlot::~CTreasureDigSlot() { DestroyParts(); }

Core::THolder<Core::CSprite> CTreasureDigSlot::GetCellSprite() const {
    const auto& children = m_cell->GetChildren();
    // A cell scene with no children gives null instead of a cast.
    return children.empty() ? nullptr : Core::HolderDynamicCast<Core::CSprite>(children.front());
}

void CTreasureDigSlot::ToggleFlag() {
    // After Open or ShowJellyfish the toggle does nothing, so an opened cell never gets a flag.
    if (m_opened) return;
    if (m_flagged) {
        Unflag();
        return;
    }
    Core::THolder<Anims::CTreasureDigFlag> flag = Anims::CTreasureDigFlag::Create();
    flag->SetLayer(2);
    // The flag takes the overlay's place, and Attach destroys whatever overlay stood there.
    SetOverlay(flag);
    flag->PlayAppear();
    m_flagged = true;
}

void CTreasureDigSlot::Unflag() {
    if (!m_flagged) return;
    m_flagged = false;
    m_overlay->Destroy();
}

void CTreasureDigSlot::ShowJellyfish() {
    SetOverlay(Anims::CTreasureDigMeduse::Create());
    // Marking the cell opened makes later ToggleFlag calls do nothing.
    m_opened = true;
}

void CTreasureDigSlot::Open() {
    // The empty cell is added straight to the scene, not through Attach, so DestroyParts never
    // removes it.
    m_cell->AddChild(Anims::CTreasureDigEmptyCell::Create());
    m_opened = true;
}

void CTreasureDigSlot::SetOverlay(Core::THolder<Core::CContainer> overlay) { Attach(m_overlay, std::move(overlay)); }

void CTreasureDigSlot::SetNumber(Core::THolder<Core::CContainer> number) { Attach(m_number, std::move(number)); }

void CTreasureDigSlot::Attach(Core::THolder<Core::CContainer>& held, Core::THolder<Core::CContainer> part) {
    if (held) held->Destroy();
    held = std::move(part);
    m_cell->AddChild(held);
}

void CTreasureDigSlot::DestroyParts() {
    if (m_overlay) m_overlay->Destroy();
    if (m_number) m_number->Destroy();
}
