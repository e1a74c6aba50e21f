/*
 * Runs the corner blocks game. The constructor sizes the board from the level; Start lays out the
 * background, the hidden net and one slot per cell. Update turns the mouse into a gesture: a press
 * fixes the anchor block, holding resizes the net to the block under the pointer and flashes
 * matching corners, and a release over at least two cells each way calls CatchNet, which gives
 * each block under the net a new kind. CheckComplete wins once all blocks are caught.
 */
#include "minigames/cornerblocks/CornerBlocksMiniGameCore.h"

#include <algorithm>
#include <cstdlib>

#include "core/paths/DoLineStrategy.h"
#include "core/render/Device.h"
#include "game/actions/ChangeColorAction.h"
#include "game/data/GameData.h"
#include "platform/Engine.h"
#include "platform/Random.h"

CCornerBlocksMiniGameCore::CCornerBlocksMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {
    if (const CCornerBlocksLevelInfo* info = GetLevelInfo()) {
        m_width = info->BoardSize.First;
        m_height = info->BoardSize.Second;
        m_kindCount = info->HighestKind;
        // Cells are square and sized from the width alone: width 7 gives 448 / 7 = 64 pixels.
        // Without level info every size stays 0.
        m_cellSize = kBoardSize / static_cast<float>(m_width);
    }
}

const CCornerBlocksLevelInfo* CCornerBlocksMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.CornerBlocks, "CornerBlocks");
}

CRewardInfo CCornerBlocksMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

int32_t CCornerBlocksMiniGameCore::NewKind() {
    // With a count of 4 the kinds run 0 .. 3.
    return Platform::Rand() * m_kindCount / (Platform::RandMax + 1);
}

void CCornerBlocksMiniGameCore::Start() {
    if (!GetLevelInfo()) return;
    m_background = Anims::CCornerBlocksAnim::Create();
    m_net = Anims::CCornerBlocksNet::Create();
    m_net->SetLayer(kNetLayer);
    m_net->SetVisible(false);
    // Shifts to the centre of cell (0, 0): with 64-pixel cells, 32 - 224 = -192 on both axes.
    const float inset = m_cellSize / 2 - kBoardSize / 2;
    m_origin = m_background->GetPlace()->GetPosition() + Core::Vector2(inset, inset);
    GetRoot()->AddChild(m_background);
    GetRoot()->AddChild(m_net);
    CreateSlots();
    // Fresh blocks are uncaught, so this only wins a board with no slots.
    CheckComplete();
    CMiniGameCoreBase::Start();
}

void CCornerBlocksMiniGameCore::CreateSlots() {
    Core::Vector2 at = m_origin;
    for (int32_t row = 0; row < m_height; ++row) {
        for (int32_t column = 0; column < m_width; ++column) {
            Slot block(new CCornerBlockSlot(column, row, NewKind()));
            block->GetScene()->SetPosition(at);
            // The jellyfish are 64 pixels: 7 of them span the board.
            block->SetScale(7.0f / static_cast<float>(m_width), 7.0f / static_cast<float>(m_height));
            GetRoot()->AddChild(block->GetScene());
            m_slots.push_back(block);
            at.x += m_cellSize;
        }
        at.x = m_origin.x;
        at.y += m_cellSize;
    }
}

void CCornerBlocksMiniGameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return;
    Core::Vector2 mouse;
    engine->GetMousePos(mouse.x, mouse.y);
    const bool held = engine->KeyHeld(1);

    // The anchor is taken on the press frame only; a press off the board leaves it null until the
    // next press.
    if (held && !m_heldLastFrame) m_anchor = FindSlotAtPoint(mouse);
    if (held && m_anchor) {
        const Slot current = FindSlotAtPoint(mouse);
        const Cell anchorCell{m_anchor->GetColumn(), m_anchor->GetRow()};
        const Cell currentCell = current ? Cell{current->GetColumn(), current->GetRow()} : Cell{};
        // The net is rebuilt only when a cell changed; with the pointer off the board the last
        // cells stay.
        if (current && (anchorCell != m_anchorCell || currentCell != m_currentCell)) {
            const Core::Vector2 a = m_anchor->GetScene()->GetPosition();
            const Core::Vector2 c = current->GetScene()->GetPosition();
            const float edge = m_cellSize / 2 - 1;
            // Half a cell before the smaller centre on each axis, then one pixel in.
            m_net->SetPosition(Core::Vector2(std::min(a.x, c.x) - edge, std::min(a.y, c.y) - edge));
            // The net covers the cells of the rectangle, one pixel inside.
            const Cell span = GetCellDistance(anchorCell, currentCell);
            // With 64-pixel cells and a span of one column the width scale is (2 * 64 - 2) / 448 =
            // 126 / 448.
            m_net->SetScale((static_cast<float>(span.column + 1) * m_cellSize - 2) / kBoardSize,
                            (static_cast<float>(span.row + 1) * m_cellSize - 2) / kBoardSize);
            m_net->SetVisible(true);
            m_currentCell = currentCell;
            m_anchorCell = anchorCell;
            if (CornersMatch()) FlashCorners();
        }
    }
    if (!held && m_heldLastFrame && m_anchor) {
        const Cell span = GetCellDistance(m_anchorCell, m_currentCell);
        // A net one cell wide or high has no four distinct corners, so its release catches
        // nothing.
        if (span.column > 0 && span.row > 0) CatchNet();
        m_anchor = nullptr;
        m_net->SetVisible(false);
    }
    m_heldLastFrame = held;
}

CCornerBlocksMiniGameCore::Slot CCornerBlocksMiniGameCore::FindSlotAtPoint(Core::Vector2 point) {
    for (const Slot& block : m_slots)
        if (block->GetScene()->HitTest(point)) return block;
    return nullptr;
}

CCornerBlocksMiniGameCore::Slot CCornerBlocksMiniGameCore::FindSlotAt(int32_t column, int32_t row) {
    for (const Slot& block : m_slots)
        if (block->GetColumn() == column && block->GetRow() == row) return block;
    return nullptr;
}

CCornerBlocksMiniGameCore::Cell CCornerBlocksMiniGameCore::GetCellDistance(Cell a, Cell b) {
    return {std::abs(a.column - b.column), std::abs(a.row - b.row)};
}

bool CCornerBlocksMiniGameCore::CornersMatch() {
    const Slot a = m_anchor;
    // Corner a is the anchor, c the pointer's cell, b the anchor's column in the pointer's row, d
    // the pointer's column in the anchor's row; on a single row or column they coincide and match
    // trivially.
    const Slot c = FindSlotAt(m_currentCell.column, m_currentCell.row);
    const Slot b = FindSlotAt(m_anchorCell.column, m_currentCell.row);
    const Slot d = FindSlotAt(m_currentCell.column, m_anchorCell.row);
    if (!a || !b || !c || !d) return false;
    return a->GetKind() == c->GetKind() && c->GetKind() == b->GetKind() && b->GetKind() == d->GetKind();
}

void CCornerBlocksMiniGameCore::FlashCorners() {
    const Slot c = FindSlotAt(m_currentCell.column, m_currentCell.row);
    const Slot b = FindSlotAt(m_anchorCell.column, m_currentCell.row);
    const Slot d = FindSlotAt(m_currentCell.column, m_anchorCell.row);
    // Only a rectangle of two columns and two rows or more has four corners.
    if (!m_anchor || !c || !b || !d || c == m_anchor || b == m_anchor || d == m_anchor) return;
    for (const Slot& corner : {m_anchor, c, b, d}) FlashBlock(corner);
}

void CCornerBlocksMiniGameCore::FlashBlock(const Slot& block) {
    const Core::THolder<Core::CSprite> picture = block->GetPicture();
    if (!picture) return;
    picture->SetBlendMode(3);
    // The colour runs from 150 to 70, then, chained, from 70 to 0, each step kFlashSeconds long.
    RunAction(Core::ChangeColor(picture, kFlashSeconds, Core::MakeLineStrategy(150.0f, 70.0f), false))
        ->AddNext(Core::ChangeColor(picture, kFlashSeconds, Core::MakeLineStrategy(70.0f, 0.0f), false));
}

void CCornerBlocksMiniGameCore::CatchNet() {
    // The stored cells can be left from an earlier gesture; a press that never changed cells
    // leaves the net hidden, and this check stops the catch.
    if (!CornersMatch() || !m_net->IsVisible()) return;
    const Core::Rect net = m_net->GetBounds();
    for (const Slot& block : m_slots) {
        // Bounds that meet the net select the blocks under it; a caught block can be caught again
        // and stays caught.
        if (!Core::Rect::Intersects(block->GetScene()->GetBounds(), net)) continue;
        block->SetKind(NewKind());
        // SetKind leaves the new scene unparented, so it is added to the root here.
        GetRoot()->AddChild(block->GetScene());
    }
    CheckComplete();
}

void CCornerBlocksMiniGameCore::CheckComplete() {
    if (std::all_of(m_slots.begin(), m_slots.end(), [](const Slot& block) { return block->IsCaught(); })) OnComplete();
}

void CCornerBlocksMiniGameCore::OnComplete() {
    SetState(Won);
    SetInputLock(true);
}

void CCornerBlocksMiniGameCore::Reset() {
    // The held flag is not reset, only workers, slots, the anchor and the scene tree before Start
    // rebuilds.
    ClearWorkers();
    m_slots.clear();
    m_anchor = nullptr;
    GetRoot()->DestroyChildren();
    Start();
}
