#pragma once
// The invisible painting, a nonogram: the numbers above each
// column and left of each row are the runs of painted cells of a hidden
// picture. A press and release toggles a cell; dragging along the pressed
// cell's row or column paints and never erases. A line's numbers turn red
// when it holds more painted cells than they call for, and grey, with a
// short flash, when its cells form exactly their runs. Won when the painted
// grid is the hidden picture.
//
// Grids are indexed [column][row]. Clues are aligned to the end: a line's
// last run at the highest index, unused leading entries 0.

#include <cstdint>
#include <vector>

#include "anims/minigames3/InvisiblePaint.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/data/minigames/InvisiblePaintingLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/painting/InvisiblePaintSlot.h"

class CInvisiblePaintingMiniGameCore : public CMiniGameCoreBase {
public:
    using Slot = Core::THolder<CInvisiblePaintSlot>;
    using Grid = std::vector<std::vector<int32_t>>;
    enum Look { Red = 0, Plain = 1, Grey = 2 };

    static constexpr float kCellSize = 34;
    static constexpr float kFlashSeconds = 0.3f;
    static constexpr float kFlashBackSeconds = 0.2f;

    explicit CInvisiblePaintingMiniGameCore(int32_t level);

    // Polls the mouse and its left button.
    void Update(float dt) override;
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2) override {}
    void OnComplete() override;
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CInvisiblePaintingLevelInfo* GetLevelInfo();
    void BuildCells();
    void BuildClues();
    void BuildClueSlots();
    Slot CreateClueSlot(float x, float y, int32_t first, int32_t second, int32_t value);
    Slot FindCellAt(Core::Vector2 point) const;
    void PaintCell(const Slot& slot);
    void EraseCell(const Slot& slot);
    void UpdateLineLooks(int32_t column, int32_t row);
    void CheckColumnRuns(int32_t column);
    void CheckRowRuns(int32_t row);
    void SetColumnLook(int32_t column, Look look);
    void SetRowLook(int32_t row, Look look);
    void FlashClue(const Slot& slot);
    void CheckSolved();

    float GetCellSize() const { return m_cellSize; }
    const Grid& GetPainted() const { return m_painted; }
    const Grid& GetColumnClues() const { return m_columnClues; }
    const Grid& GetRowClues() const { return m_rowClues; }
    const std::vector<Slot>& GetCells() const { return m_cells; }
    const std::vector<Slot>& GetColumnClueSlots() const { return m_columnClueSlots; }
    const std::vector<Slot>& GetRowClueSlots() const { return m_rowClueSlots; }

private:
    // Runs of a line against its clues, in the order given.
    bool RunsMatch(const std::vector<int32_t>& line, const std::vector<int32_t>& clues) const;

    Grid m_painted;
    Grid m_solution;
    int32_t m_columns = 0;
    int32_t m_rows = 0;
    Core::Vector2 m_origin{0, 0};
    Grid m_columnClues;
    Grid m_rowClues;
    int32_t m_maxRowClues = 0;
    int32_t m_maxColumnClues = 0;
    std::vector<Slot> m_cells;
    std::vector<Slot> m_columnClueSlots;
    std::vector<Slot> m_rowClueSlots;
    bool m_buttonWasDown = false;
    bool m_dragged = false;
    Slot m_pressedSlot;
    float m_cellSize = kCellSize;
    Core::Vector2 m_scaleVector{1, 1};
};
