#pragma once
// The corner blocks game: a 448-pixel board of blocks, each
// showing one of up to four jellyfish. The player presses on a block and
// drags to another; a net stretches over the rectangle between them. When
// the four corners of a rectangle at least 2 x 2 show one jellyfish they
// flash, and the release catches every block under the net: each gets a new
// random jellyfish and keeps a faint marker. Won when every block has been
// caught. The core reads the mouse itself in Update.

#include <cstdint>
#include <vector>

#include "anims/minigames3/CornerBlocks.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/data/minigames/CornerBlocksLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/cornerblocks/CornerBlockSlot.h"

class CCornerBlocksMiniGameCore : public CMiniGameCoreBase {
public:
    using Slot = Core::THolder<CCornerBlockSlot>;
    struct Cell {
        int32_t column = 0;
        int32_t row = 0;
        bool operator==(const Cell&) const = default;
    };

    static constexpr float kBoardSize = 448;
    static constexpr int kNetLayer = 20;
    static constexpr float kFlashSeconds = 0.2f;

    // Reads the board's size and kind count from the level.
    explicit CCornerBlocksMiniGameCore(int32_t level);

    // The press, hold and release of the gesture.
    void Update(float dt) override;
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2) override {}
    // Won: state 1 and the input locked, at once.
    void OnComplete() override;
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CCornerBlocksLevelInfo* GetLevelInfo();
    void CreateSlots();
    // A kind drawn evenly from 0 to the level's count - 1.
    int32_t NewKind();
    Slot FindSlotAtPoint(Core::Vector2 point);
    Slot FindSlotAt(int32_t column, int32_t row);
    static Cell GetCellDistance(Cell a, Cell b);
    bool CornersMatch();
    void FlashCorners();
    void FlashBlock(const Slot& block);
    void CatchNet();
    void CheckComplete();

    const std::vector<Slot>& GetSlots() const { return m_slots; }
    Core::THolder<Anims::CCornerBlocksNet> GetNet() const { return m_net; }
    Core::THolder<Anims::CCornerBlocksAnim> GetBackground() const { return m_background; }
    float GetCellSize() const { return m_cellSize; }
    Core::Vector2 GetOrigin() const { return m_origin; }

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    Core::Vector2 m_origin{0, 0};  // centre of cell (0, 0)
    int32_t m_kindCount = 0;
    std::vector<Slot> m_slots;  // row by row
    bool m_heldLastFrame = false;
    float m_cellSize = 0;
    Slot m_anchor;  // where the press began
    Core::THolder<Anims::CCornerBlocksNet> m_net;
    // The cells of the net's last update; kept over a reset.
    Cell m_currentCell;
    Cell m_anchorCell;
    Core::THolder<Anims::CCornerBlocksAnim> m_background;
};
