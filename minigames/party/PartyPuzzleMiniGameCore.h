#pragma once
// The party game: a grid of slots on the table and square
// chips in heaps around it, each edge white or black, wild chips fitting
// anything. The player drags chips into the slots; two chips side by side
// whose touching edges differ are both tinted red. Won when every slot
// holds an untinted chip; the host then waits a second.

#include <cstdint>
#include <vector>

#include "anims/minigames2/Party.h"
#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/tree/Vector2.h"
#include "game/data/minigames/PartyPuzzleLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/party/PartyChip.h"
#include "minigames/party/PartySlot.h"

class CPartyPuzzleMiniGameCore : public CMiniGameCoreBase {
public:
    using Chip = Core::THolder<CPartyChip>;
    using Slot = Core::THolder<CPartySlot>;
    struct Area {
        int32_t minX, maxX, minY, maxY;
    };

    // There is a level picture for levels 0 to 7.
    static constexpr int32_t kLevels = 8;
    static constexpr float kPitch = 96;
    static constexpr float kSnapDistance = 44;
    static constexpr float kChipHalf = 48;
    static constexpr int kScatterTries = 1000;
    static constexpr int kDraggedLayer = 131;
    static constexpr int kDroppedLayer = 130;
    static constexpr int kFlyingLayer = 129;
    static constexpr float kFlySeconds = 0.15f;
    static constexpr float kCompleteWait = 1.0f;

    explicit CPartyPuzzleMiniGameCore(int32_t level);

    // The chips' shadow moves and drags, in the chips' order.
    void Update(float dt) override;
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2) override {}
    // Locks the input; the host waits a second before it shows the win.
    void OnComplete() override;
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CPartyPuzzleLevelInfo* GetLevelInfo();
    // (column, row) of a cell index.
    Core::Vector2 GetCellPosition(int index) const;
    void CreateSlots();
    void CreateChips();
    // A point of the area where a chip overlaps no chip laid before it (the
    // last try when none is found).
    Core::Vector2 FindFreeChipPosition(int area);
    Chip FindChip(CDragable* scene);
    Slot FindSlotNear(Core::Vector2 position, float maxDistance);
    Slot FindSlotOfChip(const Chip& chip);
    // The slot entry (possibly empty) one cell away in `direction`, or none
    // off the grid.
    Slot GetNeighbourSlot(const Slot& slot, Core::Vector2 direction);
    // Tints both chips and returns true when they clash on that side.
    bool CheckSide(const Slot& slot, const Slot& neighbour, int side);
    void UpdateConflicts();
    void CheckComplete();
    void OnChipDragStart(CDragable* scene);
    void OnChipDragEnd(CDragable* scene);

    // One entry per grid cell, empty for a cell without a slot.
    const std::vector<Slot>& GetSlots() const { return m_slots; }
    const std::vector<Chip>& GetChips() const { return m_chips; }
    const std::vector<Area>& GetAreas() const { return m_areas; }
    Core::THolder<Anims::CPartPuzzleBoxAnim> GetBox() const { return m_box; }

private:
    std::vector<Slot> m_slots;
    std::vector<Chip> m_chips;
    std::vector<Area> m_areas;
    Core::THolder<Anims::CPartPuzzleBoxAnim> m_box;
    int32_t m_width = 0;
    int32_t m_height = 0;
};
