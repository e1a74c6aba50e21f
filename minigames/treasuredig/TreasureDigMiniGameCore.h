#pragma once
// The treasure-dig game: a board of closed sand cells with
// jellyfish under some of them, laid out at the first dig away from that
// cell's row and column. The shovel opens a cell (its number counts the
// jellyfish around it; a cell with none opens its neighbours in a chain),
// the flag marks one. Every safe cell open and every jellyfish flagged wins;
// a dug jellyfish shows, the screen flashes, a shock pop-up follows and the
// level fails two seconds later. While the mouse is over the play area the
// game shows its own cursor for the active tool.

#include <cstdint>
#include <vector>

#include "anims/minigames1/TreasureDig.h"
#include "game/data/minigames/TreasureDigLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/treasuredig/TreasureDigSlot.h"

class CTreasureDigMiniGameCore : public CMiniGameCoreBase {
public:
    using Slot = Core::THolder<CTreasureDigSlot>;
    enum CursorKind : int32_t { ShovelCursor = 0, FlagCursor = 1, StandardCursor = 2 };
    static constexpr int32_t kJellyfish = 9;
    // One decoration scene per level.
    static constexpr int32_t kLevelScenes = 8;

    // Sets the effects volume and takes the player's own cursor away while
    // the game runs.
    explicit CTreasureDigMiniGameCore(int32_t level);
    // Gives the cursor back when the game is left before it ended.
    ~CTreasureDigMiniGameCore() override;

    // The tool cursor over the play area, the hover highlight and the
    // right button's flag.
    void Update(float dt) override;
    // A new layout; a failure already on its way still comes.
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    // A cell digs or flags by the active tool; elsewhere a tool icon switches.
    void OnClick(Core::Vector2 position) override;
    void OnComplete() override;
    CRewardInfo GetReward() override;
    void OnSkip() override { RestoreCursor(); }

    // Null when the level cannot be played.
    const CTreasureDigLevelInfo* GetLevelInfo();
    Slot FindSlotAt(Core::Vector2 window) const;
    Slot FindSlot(int32_t column, int32_t row) const;
    void PlaceJellyfish(int32_t firstColumn, int32_t firstRow);
    void ComputeNumbers();
    void FloodOpen(const Slot& slot);
    // True when the cell opened showing a number.
    bool DigSlot(const Slot& slot);
    void CheckComplete();
    void ShowJellyfishShock();
    void SetFailed() { SetState(Lost); }
    void SetCursorKind(int32_t kind);
    // Gives the player's cursor and the system pointer back; from then on the
    // game leaves the cursor alone.
    void RestoreCursor();
    void OnToolClick(Core::Vector2 window);

    int32_t GetValue(int32_t column, int32_t row) const {
        return m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    }
    const std::vector<Slot>& GetSlots() const { return m_slots; }
    Slot GetHovered() const { return m_hovered; }
    Core::Vector2 GetOrigin() const { return m_origin; }
    float GetCellSize() const { return m_cellSize; }
    bool IsShovelMode() const { return m_shovelMode; }
    int32_t GetCursorKind() const { return m_cursorKind; }
    int32_t GetOpenedCount() const { return m_openedCount; }
    Core::THolder<Anims::CTreasureDigShovel> GetShovelIcon() const { return m_shovelIcon; }
    Core::THolder<Anims::CTreasureDigFlagBig> GetFlagIcon() const { return m_flagIcon; }
    Core::THolder<Anims::CTreasureDigFlash> GetFlash() const { return m_flash; }

private:
    void BuildCells();
    void BuildTools();
    void HighlightSlot();
    void UnhighlightSlot();
    void RunFlash();

    std::vector<std::vector<int32_t>> m_grid;  // [column][row]
    int32_t m_columns = 0;
    int32_t m_rows = 0;
    Core::Vector2 m_origin;
    Core::THolder<Anims::CTreasureDigFlagBig> m_flagIcon;
    Core::THolder<Anims::CTreasureDigShovel> m_shovelIcon;
    std::vector<Slot> m_slots;  // row by row
    Slot m_hovered;
    int32_t m_jellyfishCount = 0;
    int32_t m_openedCount = 0;
    bool m_placementPending = true;
    bool m_shovelMode = false;
    bool m_failed = false;
    Core::THolder<Anims::CTreasureDigAnim> m_scene;
    float m_cellSize = 0;
    Core::Vector2 m_cellScale;
    Core::THolder<Anims::CTreasureDigFlash> m_flash;
    bool m_savedOwnCursor = false;
    int32_t m_cursorKind = ShovelCursor;
    int32_t m_chosenTool = ShovelCursor;
    bool m_cursorControl = true;
};
