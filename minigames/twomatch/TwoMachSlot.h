#pragma once
// CTwoMachSlot: one chip of the two-match game, on the board or as an
// order picture: its scene, its board cell and its kind. A used chip has
// left the board and no longer counts as any kind.

#include <cstdint>

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

class CTwoMachSlot : public Core::CRefCount {
public:
    CTwoMachSlot(Core::THolder<Core::CContainer> animation, Core::Vector2 position, int32_t column, int32_t row,
                 int32_t kind);

    Core::THolder<Core::CContainer> GetAnimation() const { return m_animation; }
    // Highlighted: half transparent.
    void Select();
    void Deselect();
    // The chip vanishes: its scene leaves the tree.
    void MarkUsed();
    // One step left, right, up or down; never diagonal, never the chip itself.
    bool IsNeighbour(int32_t column, int32_t row) const;
    // -1 once used.
    int32_t GetKind() const { return m_used ? -1 : m_kind; }
    bool IsUsed() const { return m_used; }
    bool IsSelected() const { return m_isSelected; }
    void MoveDown(int32_t rows) { m_row += rows; }
    int32_t GetColumn() const { return m_column; }
    int32_t GetRow() const { return m_row; }

private:
    Core::THolder<Core::CContainer> m_animation;
    int32_t m_column;
    int32_t m_row;
    bool m_isSelected = false;
    bool m_used = false;
    int32_t m_kind;
};
