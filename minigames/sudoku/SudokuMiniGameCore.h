#pragma once
// The sudoku, laid out as a newspaper page: an article whose
// texts follow the level, and a 9 x 9 board of cells, some holding the
// level's given digits. A click on a free cell opens the number picker over
// it; after every change the whole board is examined: a digit repeated in
// its row, column or 3 x 3 box shows red, and a full board without a repeat
// is won. No timer, no failure.

#include <cstdint>
#include <utility>
#include <vector>

#include "anims/minigames1/Sudoku.h"
#include "core/UI/ScreenBase.h"
#include "game/data/minigames/SudokuLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/sudoku/SudokuNumbersScreen.h"
#include "minigames/sudoku/SudokuSlot.h"

class CSudokuMiniGameCore : public CMiniGameCoreBase {
public:
    using Slot = Core::THolder<CSudokuSlot>;
    using SlotList = std::vector<Slot>;

    static constexpr int32_t kCells = 81;
    // A click this close to a cell's position opens it.
    static constexpr float kCellRadius = 30.0f;
    // The gap between two 3 x 3 boxes.
    static constexpr float kBoxGap = 3.0f;

    // The owner screen opens the pickers. It owns the core and outlives it,
    // so the core keeps it without a reference (both ways would leak both).
    CSudokuMiniGameCore(int32_t level, Core::THolder<Core::UI::CScreenBase> owner);
    // Takes its handler off a picker still open.
    ~CSudokuMiniGameCore() override;

    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2 position) override;
    void OnComplete() override {}
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CSudokuLevelInfo* GetLevelInfo();
    void SetupArticleTexts();
    void CreateCells();
    // The first slot, in index order, whose cell lies within the radius of
    // the point (root coordinates); none when no cell does.
    Slot FindSlotAt(Core::Vector2 point, float radius);
    // The destroy event of a picker: its value goes into its cell.
    void OnNumberChosen(Core::THolder<Core::UI::CControlBase> picker);
    // Marks repeats red and sets state 1 on a full board without one.
    bool CheckBoard();
    SlotList CollectRowMatches(int32_t digit, int32_t index);
    SlotList CollectColumnMatches(int32_t digit, int32_t index);
    SlotList CollectBoxMatches(int32_t digit, int32_t index);
    void MarkConflicts(const SlotList& slots);
    // (column, row) of a cell index, and back.
    std::pair<int32_t, int32_t> IndexToCell(int32_t index) const;
    int32_t CellToIndex(int32_t column, int32_t row) const;

    const SlotList& GetSlots() const { return m_slots; }
    Core::Vector2 GetBoardOrigin() const { return m_boardOrigin; }
    Core::THolder<Anims::CsudokuWallpaperAnim> GetWallpaper() const { return m_wallpaper; }
    Core::THolder<Anims::CSudokuArticle1> GetArticle() const { return m_article; }
    // The picker while it is open.
    Core::THolder<CSudokuNumbersScreen> GetOpenPicker() const { return m_picker; }

private:
    // The filled slots among the cells whose value is the digit, in the cells' order.
    SlotList CollectMatches(int32_t digit, const std::vector<int32_t>& cells);

    Core::Vector2 m_boardOrigin;
    int32_t m_columns = 9;
    int32_t m_rows = 9;
    int32_t m_boxWidth = 3;
    int32_t m_boxHeight = 3;
    std::vector<int32_t> m_givenDigits;
    std::vector<int32_t> m_givenFlags;
    SlotList m_slots;
    Core::UI::CScreenBase* m_owner;
    Core::THolder<Anims::CsudokuWallpaperAnim> m_wallpaper;
    Core::THolder<Anims::CSudokuArticle1> m_article;
    Core::THolder<CSudokuNumbersScreen> m_picker;
};
