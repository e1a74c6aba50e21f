#pragma once
// CTreasureDigSlot: one cell of the treasure-dig board: its closed-cell
// scene, what stands on it (a flag or the jellyfish, a number) and three
// flags. What lies under the cell and when it opens is the core's to say;
// the cell only changes its own look.

#include <cstdint>
#include <utility>

#include "core/render/Sprite.h"
#include "core/anim/Animation.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

class CTreasureDigSlot : public Core::CRefCount {
public:
    CTreasureDigSlot(Core::THolder<Core::CAnimation> cell, Core::Vector2 position, int32_t column, int32_t row);
    ~CTreasureDigSlot() override;

    Core::THolder<Core::CAnimation> GetCell() const { return m_cell; }
    std::pair<int32_t, int32_t> GetCellIndex() const { return {m_column, m_row}; }
    // The closed-cell frame, the cell scene's first child.
    Core::THolder<Core::CSprite> GetCellSprite() const;
    bool IsOpened() const { return m_opened; }
    bool IsFlagged() const { return m_flagged; }
    bool IsFloodable() const { return m_floodable; }
    void SetFloodable(bool floodable) { m_floodable = floodable; }

    // Plants a new flag on a closed cell, or takes the standing one away.
    void ToggleFlag();
    void Unflag();
    void ShowJellyfish();
    // The empty cell goes on top of the closed one, for good.
    void Open();
    void SetOverlay(Core::THolder<Core::CContainer> overlay);
    void SetNumber(Core::THolder<Core::CContainer> number);
    Core::THolder<Core::CContainer> GetOverlay() const { return m_overlay; }
    Core::THolder<Core::CContainer> GetNumber() const { return m_number; }
    void DestroyParts();

private:
    // Replaces what `held` holds by `part`, the old one leaving the tree.
    void Attach(Core::THolder<Core::CContainer>& held, Core::THolder<Core::CContainer> part);

    Core::THolder<Core::CAnimation> m_cell;
    Core::THolder<Core::CContainer> m_overlay;
    Core::THolder<Core::CContainer> m_number;
    Core::Vector2 m_position;
    int32_t m_column;
    int32_t m_row;
    bool m_opened = false;
    bool m_floodable = true;
    bool m_flagged = false;
};
