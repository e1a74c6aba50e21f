/*
 * Ties a slider piece's scene to its record in the level's slider table. The constructor copies
 * the start cell and shape; IsAtTarget compares the piece's cell with the target. GetInfo uses
 * at(), which throws on a bad level or record index.
 */
#include "minigames/slider/SliderPuzzleItem.h"

#include "game/data/GameData.h"

CSliderPuzzleItem::CSliderPuzzleItem(Core::THolder<Core::CContainer> scene, int32_t level, int32_t record)
    : m_scene(std::move(scene)), m_level(level), m_record(record) {
    const CSliderItemInfo& info = GetInfo();
    Column = static_cast<float>(info.StartCell.First);
    Row = static_cast<float>(info.StartCell.Second);
    m_mask = info.Shape;
}

const CSliderItemInfo& CSliderPuzzleItem::GetInfo() const {
    return CGameData::Instance()
        .MiniGameTables.SliderPuzzle.at(static_cast<std::size_t>(m_level))
        .Pieces.at(static_cast<std::size_t>(m_record));
}

bool CSliderPuzzleItem::IsAtTarget() const {
    const COptionalRange& target = GetInfo().TargetCell;
    // A target of (-1, -1) means any cell counts as the target.
    if (target.First == -1 && target.Second == -1) return true;
    return Column == static_cast<float>(target.First) && Row == static_cast<float>(target.Second);
}
