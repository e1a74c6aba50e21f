/*
 * Holds one chip's scene node, board cell and kind, and shows selection as half transparency.
 */
#include "minigames/twomatch/TwoMachSlot.h"

#include <cstdlib>

CTwoMachSlot::CTwoMachSlot(Core::THolder<Core::CContainer> animation, Core::Vector2 position, int32_t column,
                           int32_t row, int32_t kind)
    : m_animation(std::move(animation)), m_column(column), m_row(row), m_kind(kind) {
    m_animation->SetPosition(position);
}

void CTwoMachSlot::Select() {
    m_isSelected = true;
    m_animation->SetAlpha(0.5f);
}

void CTwoMachSlot::Deselect() {
    m_isSelected = false;
    m_animation->SetAlpha(1.0f);
}

void CTwoMachSlot::MarkUsed() {
    // Without a scene there is nothing to destroy, and the chip stays unused.
    if (!m_animation) return;
    m_used = true;
    m_animation->Destroy();
}

bool CTwoMachSlot::IsNeighbour(int32_t column, int32_t row) const {
    // Distance in whole steps must be exactly 1: from (2,3), (2,4) gives 1, (3,4) gives 2 and
    // (2,3) itself gives 0.
    return std::abs(column - m_column) + std::abs(row - m_row) == 1;
}
