#pragma once
// CSliderPuzzleItem: one block of the slider puzzle in play: its scene, its
// current cell (the cell of its mask's top-left corner) and its mask. Its
// record is looked up in the level's table each time it is read.

#include <cstdint>
#include <vector>

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "game/data/minigames/SliderPuzzleLevelInfo.h"

class CSliderPuzzleItem : public Core::CRefCount {
public:
    // The block `record` of level `level`, at its start cell.
    CSliderPuzzleItem(Core::THolder<Core::CContainer> scene, int32_t level, int32_t record);

    const CSliderItemInfo& GetInfo() const;
    int32_t GetWidth() const { return GetInfo().Size.First; }
    int32_t GetHeight() const { return GetInfo().Size.Second; }
    Core::THolder<Core::CContainer> GetScene() const { return m_scene; }
    // On its target cell, or a block without one.
    bool IsAtTarget() const;
    // The mask entry of cell (i, j) of the block.
    int32_t MaskAt(int32_t i, int32_t j) const { return m_mask[static_cast<std::size_t>(i + GetWidth() * j)]; }

    float Column = 0;
    float Row = 0;

private:
    Core::THolder<Core::CContainer> m_scene;
    std::vector<int32_t> m_mask;
    int32_t m_level;
    int32_t m_record;
};
