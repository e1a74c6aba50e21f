#pragma once
// The slider puzzle: blocks of one or more cells in a box;
// dragging the mouse 50 pixels over a block pushes it one cell into free
// cells. Solved when every block with a target stands on it; then the 2 x 2
// key is dragged rightwards out of the box, which completes the game (at
// once at the exit, else 3 s later while the key slides out by itself).
// The core reads the mouse itself every frame; it takes no clicks.

#include <cstdint>
#include <vector>

#include "anims/minigames2/Slider.h"
#include "game/data/minigames/SliderPuzzleLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/slider/SliderPuzzleItem.h"

class CSliderPuzzleMinigameCore : public CMiniGameCoreBase {
public:
    using Item = Core::THolder<CSliderPuzzleItem>;

    static constexpr float kStepDistance = 50;
    static constexpr float kReleaseDistance = 10;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kEndWaitSeconds = 3.0f;
    static constexpr float kSlideOutSeconds = 1.5f;

    explicit CSliderPuzzleMinigameCore(int32_t level);

    void Update(float dt) override;
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2) override {}
    // The key's exit.
    void OnComplete() override;
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CSliderPuzzleLevelInfo* GetLevelInfo();
    Core::Vector2 CellToPosition(float column, float row) const;
    int32_t CellIndex(float column, float row) const;
    void MarkItem(const Item& item);
    void UnmarkItem(const Item& item);
    // Whether the (unmarked) block fits the grid at the cell over free cells.
    bool CanPlace(float column, float row, const Item& item) const;
    // One cell along (dx, dy) when the cells there are free.
    void TryMove(const Item& item, int32_t dx, int32_t dy);
    // The first block whose scene is under the window point, or none.
    Item FindItemAt(Core::Vector2 point) const;
    // The first block of 2 x 2 cells.
    Item FindKeyItem() const;
    bool IsSolved() const;
    void CheckComplete();

    const std::vector<Item>& GetItems() const { return m_items; }
    const std::vector<int32_t>& GetGrid() const { return m_grid; }
    Core::THolder<Anims::CslidingBoxAnim> GetBox() const { return m_box; }
    // Where the key leaves the box, in the grid place's coordinates.
    Core::Vector2 GetExitPoint() const;
    float GetKeyDragDistance() const { return m_keyDragDistance; }

private:
    // Marks (or frees) the block's occupied cells that lie on the grid.
    void Paint(const Item& item, bool mark);

    std::vector<Item> m_items;
    std::vector<int32_t> m_grid;
    int32_t m_columns = 0;
    int32_t m_rows = 0;
    Core::Vector2 m_pressPosition;
    Core::Vector2 m_lastMouse;
    bool m_buttonHeld = false;
    Item m_selected;
    Core::THolder<Anims::CslidingBoxAnim> m_box;
    bool m_keyReleased = false;
    bool m_movesAllowed = true;
    bool m_keyDragAllowed = true;
    float m_keyDragDistance = 0;
};
