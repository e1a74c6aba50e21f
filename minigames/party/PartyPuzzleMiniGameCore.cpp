/*
 * Runs the party board. Start reads the level, opens the box, copies the heap areas and lays out
 * the slot grid and the scattered chips. Each chip's drag start empties its slot and rechecks
 * clashes. Each drag end either leaves the chip where it fell or flies it into a free slot close
 * enough, then fills the slot, retints clashes and tests for a win. m_slots keeps one entry per
 * grid cell, with null for holes, so a cell index and its column and row convert both ways through
 * m_width.
 */
#include "minigames/party/PartyPuzzleMiniGameCore.h"

#include <algorithm>

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "game/data/GameData.h"
#include "platform/Random.h"
#include "registry/ResourceFolders.h"

namespace {

using Core::THolder;
using Action = THolder<Core::CActionBase>;

// The toggle is wrapped as an action so it runs at its place in a chain, before and after the
// flight.
Action SetDragEnabled(CDragable* piece, bool enabled) {
    return Core::CreateExecuteAction<bool>(Core::MakeDelegate(piece, &CDragable::SetDragEnabled), enabled);
}

}  // namespace

CPartyPuzzleMiniGameCore::CPartyPuzzleMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {}

const CPartyPuzzleLevelInfo* CPartyPuzzleMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.PartyPuzzle, "Party", kLevels);
}

CRewardInfo CPartyPuzzleMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

Core::Vector2 CPartyPuzzleMiniGameCore::GetCellPosition(int index) const {
    // Example: index 7 on a width-3 board gives row 2 and column 1. A zero width maps everything
    // to row 0.
    const int row = m_width > 0 ? index / m_width : 0;
    return Core::Vector2(static_cast<float>(index - m_width * row), static_cast<float>(row));
}

void CPartyPuzzleMiniGameCore::Start() {
    const CPartyPuzzleLevelInfo* level = GetLevelInfo();
    // An unplayable level leaves the game without a box, slots or chips, and the base Start is not
    // called.
    if (!level) return;
    m_width = level->BoardSize.First;
    m_height = level->BoardSize.Second;
    m_box = Anims::CPartPuzzleBoxAnim::Create();
    GetRoot()->AddChild(m_box);
    m_areas.clear();
    for (const CPartyChipAreaInfo& heap : level->StartAreas)
        m_areas.push_back({heap.Left, heap.Left + heap.Width, heap.Top, heap.Top + heap.Height});
    CreateSlots();
    CreateChips();
    CMiniGameCoreBase::Start();
}

void CPartyPuzzleMiniGameCore::CreateSlots() {
    const CPartyPuzzleLevelInfo& level = *GetLevelInfo();
    // Integer halving: a width of 5 puts the columns at -192 to 192 around the box centre, and a
    // width of 4 puts them at -192 to 96.
    const Core::Vector2 origin(-static_cast<float>(m_width / 2) * kPitch, -static_cast<float>(m_height / 2) * kPitch);
    for (std::size_t i = 0; i < level.Cells.size(); ++i) {
        if (level.Cells[i] == 0) {
            // A null entry keeps later slots at their cell index, which GetNeighbourSlot relies
            // on.
            m_slots.push_back(nullptr);
            continue;
        }
        Slot slot(new CPartySlot());
        const Core::Vector2 cell = GetCellPosition(static_cast<int>(i));
        slot->GetScene()->SetPosition(origin + Core::Vector2(kPitch * cell.x, kPitch * cell.y));
        m_box->AddChild(slot->GetScene());
        m_slots.push_back(slot);
    }
    if (THolder<Core::IContainerR> picture = Anims::PartyLevels::At(static_cast<std::size_t>(GetLevel())))
        m_box->AddChild(picture->Create());
}

void CPartyPuzzleMiniGameCore::CreateChips() {
    const CPartyPuzzleLevelInfo& level = *GetLevelInfo();
    // The level check gives at least one chip per area.
    const std::size_t perArea = level.Chips.size() / m_areas.size();
    for (const CPartyChipInfo& info : level.Chips) {
        Chip chip(new CPartyChip(info.Kind));
        const int area = static_cast<int>(std::min(m_chips.size() / perArea, m_areas.size() - 1));
        THolder<CDragable> scene = chip->GetScene();
        // m_chips does not yet hold this chip, so it is only kept clear of the chips laid before
        // it.
        scene->SetPosition(FindFreeChipPosition(area));
        m_box->AddChild(scene);
        scene->GetStartDragListeners().Add(Core::MakeDelegate(this, &CPartyPuzzleMiniGameCore::OnChipDragStart));
        scene->GetEndDragListeners().Add(Core::MakeDelegate(this, &CPartyPuzzleMiniGameCore::OnChipDragEnd));
        m_chips.push_back(chip);
    }
}

Core::Vector2 CPartyPuzzleMiniGameCore::FindFreeChipPosition(int area) {
    const Area& heap = m_areas.at(static_cast<std::size_t>(area));
    // The chips' bounds are taken into the box's coordinates, where the
    // candidate lies, whatever the box's place on the screen.
    std::vector<Core::Rect> taken;
    for (const Chip& chip : m_chips) {
        const Core::Rect world = chip->GetScene()->GetBounds();
        const Core::Vector2 low = m_box->WorldToLocal({world.minX, world.minY});
        const Core::Vector2 high = m_box->WorldToLocal({world.maxX, world.maxY});
        taken.emplace_back(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                           std::max(low.y, high.y));
    }
    Core::Vector2 point;
    for (int attempt = 0; attempt < kScatterTries; ++attempt) {
        // Rand() % span picks from minX up to but not including maxX, and likewise for y.
        point.x = static_cast<float>(heap.minX + Platform::Rand() % (heap.maxX - heap.minX));
        point.y = static_cast<float>(heap.minY + Platform::Rand() % (heap.maxY - heap.minY));
        const Core::Rect square(point.x - kChipHalf, point.y - kChipHalf, point.x + kChipHalf, point.y + kChipHalf);
        if (std::none_of(taken.begin(), taken.end(),
                         [&](const Core::Rect& chip) { return Core::Rect::Intersects(square, chip); }))
            break;
    }
    // When every try overlaps, the last candidate is returned anyway.
    return point;
}

void CPartyPuzzleMiniGameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    for (std::size_t i = 0; i < m_chips.size(); ++i) {
        // Each chip's worker runs its queued shadow moves, then its scene follows the pointer.
        const Chip chip = m_chips[i];
        chip->Update(dt);
        chip->GetScene()->UpdateDrag();
    }
}

CPartyPuzzleMiniGameCore::Chip CPartyPuzzleMiniGameCore::FindChip(CDragable* scene) {
    for (const Chip& chip : m_chips)
        if (chip->GetScene().Get() == scene) return chip;
    return nullptr;
}

CPartyPuzzleMiniGameCore::Slot CPartyPuzzleMiniGameCore::FindSlotNear(Core::Vector2 position, float maxDistance) {
    for (const Slot& slot : m_slots)
        if (slot && Core::Vector2::Distance(slot->GetScene()->GetPosition(), position) <= maxDistance) return slot;
    return nullptr;
}

CPartyPuzzleMiniGameCore::Slot CPartyPuzzleMiniGameCore::FindSlotOfChip(const Chip& chip) {
    for (const Slot& slot : m_slots)
        if (slot && slot->GetChip() == chip) return slot;
    return nullptr;
}

CPartyPuzzleMiniGameCore::Slot CPartyPuzzleMiniGameCore::GetNeighbourSlot(const Slot& slot, Core::Vector2 direction) {
    const auto found = std::find(m_slots.begin(), m_slots.end(), slot);
    const Core::Vector2 cell = GetCellPosition(static_cast<int>(found - m_slots.begin()));
    const int c = static_cast<int>(cell.x + direction.x), r = static_cast<int>(cell.y + direction.y);
    if (c < 0 || r < 0 || c >= m_width || r >= m_height) return nullptr;
    const std::size_t index = static_cast<std::size_t>(c + m_width * r);
    return index < m_slots.size() ? m_slots[index] : nullptr;
}

bool CPartyPuzzleMiniGameCore::CheckSide(const Slot& slot, const Slot& neighbour, int side) {
    if (!slot || !neighbour || slot->IsEmpty() || neighbour->IsEmpty()) return false;
    // Matches is symmetric for the two slots of a pair, so each clash is found from both sides.
    if (slot->GetChip()->Matches(neighbour->GetChip(), side)) return false;
    slot->GetChip()->SetConflict(true);
    neighbour->GetChip()->SetConflict(true);
    return true;
}

void CPartyPuzzleMiniGameCore::UpdateConflicts() {
    const struct {
        Core::Vector2 direction;
        int side;
    } sides[] = {{{1, 0}, 2}, {{0, 1}, 1}, {{-1, 0}, 0}, {{0, -1}, 3}};
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const Slot entry = m_slots[i];
        bool found = false;
        for (const auto& side : sides)
            if (CheckSide(entry, GetNeighbourSlot(entry, side.direction), side.side)) found = true;
        // A chip is untinted only when none of its four sides clash. Because each clash is seen
        // from both slots, this cannot undo a tint that a neighbour's check has just set.
        if (!found && entry && !entry->IsEmpty()) entry->GetChip()->SetConflict(false);
    }
}

void CPartyPuzzleMiniGameCore::CheckComplete() {
    const bool complete = std::all_of(m_slots.begin(), m_slots.end(), [](const Slot& slot) {
        // Holes count as done, and every real slot needs an untinted chip.
        return !slot || (!slot->IsEmpty() && !slot->GetChip()->IsInConflict());
    });
    // The state is written on every check, so a board that is no longer complete goes back to
    // Playing.
    SetState(complete ? Won : Playing);
    if (complete) OnComplete();
}

void CPartyPuzzleMiniGameCore::OnChipDragStart(CDragable* scene) {
    const Chip chip = FindChip(scene);
    if (!chip) return;
    // Emptying the slot first lets UpdateConflicts below clear the tints of the chip's old
    // neighbours. The chip itself is untinted by hand, since UpdateConflicts only visits chips
    // that sit in slots.
    if (const Slot slot = FindSlotOfChip(chip)) slot->Clear();
    chip->SetConflict(false);
    scene->SetLayer(kDraggedLayer);
    chip->LiftShadow();
    UpdateConflicts();
}

void CPartyPuzzleMiniGameCore::OnChipDragEnd(CDragable* scene) {
    const Chip chip = FindChip(scene);
    if (!chip) return;
    scene->SetLayer(kDroppedLayer);
    chip->DropShadow();
    const Core::Vector2 at = scene->GetPosition();
    const Slot slot = FindSlotNear(at, kSnapDistance);
    // A drop away from any slot, or onto a taken one, leaves the chip where it fell, untinted and
    // outside the grid.
    if (!slot || !slot->IsEmpty()) {
        chip->SetConflict(false);
        return;
    }
    // The slot takes the chip only once it has landed.
    scene->SetLayer(kFlyingLayer);
    // Drag stays off during the flight. The slot is filled only after landing, then tints and the
    // win test run in that order, so the checks see the new chip.
    RunAction(SetDragEnabled(scene, false))
        ->AddNext(Core::CreateMoveAction(chip->GetScene(), kFlySeconds,
                                         Core::MakeLineStrategy(at, slot->GetScene()->GetPosition()), false))
        ->AddNext(SetDragEnabled(scene, true))
        ->AddNext(Core::CreateExecuteAction<Chip>(Core::MakeDelegate(slot.Get(), &CPartySlot::SetChip), chip))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CPartyPuzzleMiniGameCore::UpdateConflicts)))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CPartyPuzzleMiniGameCore::CheckComplete)));
}

void CPartyPuzzleMiniGameCore::OnComplete() {
    SetInputLock(true);
    // The wait keeps the core busy for kCompleteWait seconds before the host shows the win.
    RunAction(Core::CWaitAction::Create(kCompleteWait));
}

void CPartyPuzzleMiniGameCore::Reset() {
    // Queued flights and shadow moves are dropped before the chips and slots they refer to are
    // released. The box and root children are then destroyed, and Start builds a fresh board.
    ClearWorkers();
    m_chips.clear();
    m_slots.clear();
    if (m_box) m_box->Destroy();
    m_box = nullptr;
    GetRoot()->DestroyChildren();
    Start();
}
