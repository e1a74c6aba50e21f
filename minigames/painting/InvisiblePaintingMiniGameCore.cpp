/*
 * Runs the invisible painting, a grid puzzle whose clues give the lengths of painted runs in each
 * column and row. Start reads the level's picture into m_solution, lays out cell slots, derives
 * the clues from the solution and places a slot for each non-zero clue. Each frame Update reads
 * the left mouse button: a click toggles a cell and a drag along a line paints. Every paint or
 * erase updates m_painted and recolours the clues of that column and row. Releasing the button
 * compares the whole grid to the solution.
 */
#include "minigames/painting/InvisiblePaintingMiniGameCore.h"

#include <algorithm>

#include "core/paths/DoLineStrategy.h"
#include "core/render/Device.h"
#include "core/render/Sprite.h"
#include "game/actions/ChangeColorAction.h"
#include "game/data/GameData.h"
#include "registry/ResourceFolders.h"

namespace {

constexpr int kLeftButton = 1;
constexpr int kFlashBlend = 3;

// The digits of a clue value in the set of a look.
Core::THolder<Core::CContainer> Digits(CInvisiblePaintingMiniGameCore::Look look, int32_t value) {
    // Clue values start at 1: value 3 takes index 2 of the chosen digit set.
    const auto index = static_cast<std::size_t>(value - 1);
    Core::THolder<Core::IContainerR> factory;
    switch (look) {
        case CInvisiblePaintingMiniGameCore::Red: factory = Anims::InvisiblePaintRedNumbers::At(index); break;
        case CInvisiblePaintingMiniGameCore::Grey: factory = Anims::InvisiblePaintGrayNumbers::At(index); break;
        default: factory = Anims::InvisiblePaintNumbers::At(index); break;
    }
    // When no digit factory or scene is found, a new empty container is used, so SetOverlay always
    // gets a scene object.
    Core::THolder<Core::CContainer> digits = factory ? factory->Create() : nullptr;
    return digits ? digits : Core::CContainer::Create();
}

int32_t CountPainted(const std::vector<int32_t>& line) {
    return static_cast<int32_t>(std::count(line.begin(), line.end(), 1));
}

}  // namespace

CInvisiblePaintingMiniGameCore::CInvisiblePaintingMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {
    if (const CInvisiblePaintingLevelInfo* info = GetLevelInfo()) {
        m_columns = info->Picture.Columns;
        m_rows = info->Picture.Rows;
    }
    // Wide grids get smaller cells; 7 columns larger ones than 6.
    const float scale = m_columns <= 6 ? 1.0f : 1.2f - static_cast<float>(m_columns - 6) / 10;
    m_cellSize = kCellSize * scale;
    m_scaleVector = Core::Vector2(scale, scale);
}

const CInvisiblePaintingLevelInfo* CInvisiblePaintingMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.InvisiblePainting, "InvisiblePainting");
}

CRewardInfo CInvisiblePaintingMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CInvisiblePaintingMiniGameCore::Start() {
    const CInvisiblePaintingLevelInfo* level = GetLevelInfo();
    if (!level) return;
    auto back = Anims::CInvisiblePaintBack::Create();
    GetRoot()->AddChild(back);
    const Core::Vector2 centre = back->GetPosition() + back->GetPlace()->GetPosition();
    // m_origin is the top-left cell, found by stepping back whole cells: with 5 columns, 5 / 2 = 2
    // cells lie left of the centre.
    m_origin = centre - Core::Vector2(m_cellSize * static_cast<float>(m_columns / 2),
                                      m_cellSize * static_cast<float>(m_rows / 2));

    // Both grids are indexed [column][row]; the picture is read row by row, cell r * columns + c
    // being column c, row r.
    m_painted.assign(static_cast<std::size_t>(m_columns), std::vector<int32_t>(static_cast<std::size_t>(m_rows), 0));
    m_solution = m_painted;
    for (int32_t r = 0; r < m_rows; ++r)
        for (int32_t c = 0; c < m_columns; ++c)
            m_solution[c][r] = level->Picture.Cells[static_cast<std::size_t>(r * m_columns + c)] == 1 ? 1 : 0;

    // The clues are derived from m_solution, and the clue slots from the clues, so these three
    // calls keep this order.
    BuildCells();
    BuildClues();
    BuildClueSlots();
    m_buttonWasDown = false;
    CMiniGameCoreBase::Start();
}

void CInvisiblePaintingMiniGameCore::BuildCells() {
    for (int32_t r = 0; r < m_rows; ++r)
        for (int32_t c = 0; c < m_columns; ++c) {
            auto cell = Anims::CInvisiblePaintEmptyCell::Create();
            cell->SetScale(m_scaleVector);
            const Core::Vector2 at(m_origin.x + static_cast<float>(c) * m_cellSize,
                                   m_origin.y + static_cast<float>(r) * m_cellSize);
            m_cells.push_back(Slot(new CInvisiblePaintSlot(cell, at, c, r)));
            GetRoot()->AddChild(cell);
        }
}

void CInvisiblePaintingMiniGameCore::BuildClues() {
    // A line of n cells holds at most (n + 1) / 2 runs with gaps between them: 5 cells allow 3.
    m_maxRowClues = (m_columns + 1) / 2;
    m_maxColumnClues = (m_rows + 1) / 2;
    m_columnClues.assign(static_cast<std::size_t>(m_columns),
                         std::vector<int32_t>(static_cast<std::size_t>(m_maxColumnClues), 0));
    // Row clues are stored [clue index][row], column clues [column][clue index].
    m_rowClues.assign(static_cast<std::size_t>(m_maxRowClues), std::vector<int32_t>(static_cast<std::size_t>(m_rows), 0));
    // Runs are scanned from the far end into the last clue index backward, so clues align to the
    // grid. Row 1 1 0 1 0 with 3 indices: the run at column 3 fills index 2, the run at columns 1
    // and 0 fills index 1 with 2, index 0 stays 0.
    for (int32_t r = m_rows - 1; r >= 0; --r) {
        int32_t k = m_maxRowClues - 1;
        bool inRun = false;
        for (int32_t c = m_columns - 1; c >= 0; --c) {
            if (m_solution[c][r] == 1) {
                inRun = true;
                m_rowClues[k][r] += 1;
            } else if (inRun) {
                k -= 1;
                inRun = false;
            }
        }
    }
    // Columns are scanned the same way, from the bottom row up.
    for (int32_t c = m_columns - 1; c >= 0; --c) {
        int32_t k = m_maxColumnClues - 1;
        bool inRun = false;
        for (int32_t r = m_rows - 1; r >= 0; --r) {
            if (m_solution[c][r] == 1) {
                inRun = true;
                m_columnClues[c][k] += 1;
            } else if (inRun) {
                k -= 1;
                inRun = false;
            }
        }
    }
}

void CInvisiblePaintingMiniGameCore::BuildClueSlots() {
    // Column clues stand in m_maxColumnClues rows above the grid, the last clue index directly
    // above row 0; zero clues get no slot.
    float y = m_origin.y - static_cast<float>(m_maxColumnClues) * m_cellSize;
    for (int32_t k = 0; k < m_maxColumnClues; ++k) {
        float x = m_origin.x;
        for (int32_t c = 0; c < m_columns; ++c) {
            if (m_columnClues[c][k] > 0) m_columnClueSlots.push_back(CreateClueSlot(x, y, c, k, m_columnClues[c][k]));
            x += m_cellSize;
        }
        y += m_cellSize;
    }
    y = m_origin.y;
    for (int32_t r = 0; r < m_rows; ++r) {
        // Row clues stand in m_maxRowClues columns left of the grid, the last clue index next to
        // column 0.
        float x = m_origin.x - static_cast<float>(m_maxRowClues) * m_cellSize;
        for (int32_t k = 0; k < m_maxRowClues; ++k) {
            if (m_rowClues[k][r] > 0) m_rowClueSlots.push_back(CreateClueSlot(x, y, k, r, m_rowClues[k][r]));
            x += m_cellSize;
        }
        y += m_cellSize;
    }
}

CInvisiblePaintingMiniGameCore::Slot CInvisiblePaintingMiniGameCore::CreateClueSlot(float x, float y, int32_t first,
                                                                                  int32_t second, int32_t value) {
    auto back = Anims::CInvisiblePaintNumberBack::Create();
    back->SetScale(m_scaleVector);
    // A clue slot's indices are (column, clue index) or (clue index, row), matching the two
    // tables' layouts.
    Slot slot(new CInvisiblePaintSlot(back, Core::Vector2(x, y), first, second));
    slot->SetOverlay(Digits(Plain, value));
    GetRoot()->AddChild(back);
    return slot;
}

void CInvisiblePaintingMiniGameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return;
    Core::Vector2 mouse;
    engine->GetMousePos(mouse.x, mouse.y);
    const bool held = engine->KeyHeld(kLeftButton);

    // The pressed cell is taken only on the frame the button goes down.
    if (held && !m_buttonWasDown) m_pressedSlot = FindCellAt(mouse);
    if (held && m_pressedSlot) {
        const Slot current = FindCellAt(mouse);
        // A drag paints only when the cell under the mouse differs from the pressed one and shares
        // its column or row, so a diagonal move paints nothing.
        const bool other = current && (current->GetFirst() != m_pressedSlot->GetFirst() ||
                                       current->GetSecond() != m_pressedSlot->GetSecond());
        const bool inLine = current && (current->GetFirst() == m_pressedSlot->GetFirst() ||
                                        current->GetSecond() == m_pressedSlot->GetSecond());
        if (other && inLine) {
            m_dragged = true;
            // The first drag step also paints the pressed cell when it was empty.
            if (m_pressedSlot->IsEmpty()) PaintCell(m_pressedSlot);
            PaintCell(current);
        }
    }
    // On release an empty pressed cell is painted, and a painted one is erased only if no drag
    // happened, so a drag never erases its starting cell. The solution is checked only here.
    if (!held && m_buttonWasDown && m_pressedSlot) {
        if (m_pressedSlot->IsEmpty())
            PaintCell(m_pressedSlot);
        else if (!m_dragged)
            EraseCell(m_pressedSlot);
        CheckSolved();
        m_pressedSlot = nullptr;
        m_dragged = false;
    }
    m_buttonWasDown = held;
}

CInvisiblePaintingMiniGameCore::Slot CInvisiblePaintingMiniGameCore::FindCellAt(Core::Vector2 point) const {
    for (const Slot& cell : m_cells)
        if (cell->GetAnimation()->HitTest(point)) return cell;
    return {};
}

void CInvisiblePaintingMiniGameCore::PaintCell(const Slot& slot) {
    // Repainting a painted cell returns early, so repeated drag frames do not recolour the clues.
    if (slot->GetState() == CInvisiblePaintSlot::kPainted) return;
    slot->Paint();
    m_painted[slot->GetFirst()][slot->GetSecond()] = 1;
    UpdateLineLooks(slot->GetFirst(), slot->GetSecond());
}

void CInvisiblePaintingMiniGameCore::EraseCell(const Slot& slot) {
    if (slot->GetState() == CInvisiblePaintSlot::kEmpty) return;
    slot->Clear();
    m_painted[slot->GetFirst()][slot->GetSecond()] = 0;
    UpdateLineLooks(slot->GetFirst(), slot->GetSecond());
}

// More painted cells than needed turns the line's clues red, an equal count checks the run
// pattern, and fewer leaves them plain: a column needing 3 with 4 painted goes red.
void CInvisiblePaintingMiniGameCore::UpdateLineLooks(int32_t column, int32_t row) {
    const int32_t columnNeed = CountPainted(m_solution[column]);
    const int32_t columnHave = CountPainted(m_painted[column]);
    if (columnNeed < columnHave)
        SetColumnLook(column, Red);
    else if (columnNeed == columnHave)
        CheckColumnRuns(column);
    else
        SetColumnLook(column, Plain);

    // The grids are indexed by column first, so a row is gathered into vectors before counting.
    std::vector<int32_t> solutionRow, paintedRow;
    for (int32_t c = 0; c < m_columns; ++c) {
        solutionRow.push_back(m_solution[c][row]);
        paintedRow.push_back(m_painted[c][row]);
    }
    const int32_t rowNeed = CountPainted(solutionRow);
    const int32_t rowHave = CountPainted(paintedRow);
    if (rowNeed < rowHave)
        SetRowLook(row, Red);
    else if (rowNeed == rowHave)
        CheckRowRuns(row);
    else
        SetRowLook(row, Plain);
}

// Each clue is matched from start: a run that ends after exactly clue cells moves start past the
// cell that ended it. Clues 2 1 on 0 1 1 0 1: the run at cells 1 and 2 ends at cell 3, start
// becomes 4, the run of 1 there fills the second clue, and the result is true.
bool CInvisiblePaintingMiniGameCore::RunsMatch(const std::vector<int32_t>& line,
                                               const std::vector<int32_t>& clues) const {
    // No clue, or one of at most 1: the count alone decides.
    if (clues.size() < 2 && (clues.empty() || clues.front() <= 1)) return true;
    std::size_t start = 0;
    for (int32_t clue : clues) {
        int32_t run = 0;
        bool inRun = false;
        bool ended = false;
        for (std::size_t k = start; k < line.size(); ++k) {
            if (line[k] == 1) {
                run += 1;
                inRun = true;
            } else if (inRun) {
                ended = true;
            }
            if (run > 0 && run == clue && ended) {
                start = k + 1;
                break;
            }
            if (run > clue || ended) return false;
        }
    }
    return true;
}

void CInvisiblePaintingMiniGameCore::CheckColumnRuns(int32_t column) {
    std::vector<int32_t> clues;
    // Column clue slots were created in clue index order, so the clues come out in order; zero
    // clues have no slot.
    for (const Slot& slot : m_columnClueSlots)
        if (slot->GetFirst() == column) clues.push_back(m_columnClues[column][slot->GetSecond()]);
    SetColumnLook(column, RunsMatch(m_painted[column], clues) ? Grey : Plain);
}

void CInvisiblePaintingMiniGameCore::CheckRowRuns(int32_t row) {
    std::vector<int32_t> clues;
    for (const Slot& slot : m_rowClueSlots)
        if (slot->GetSecond() == row) clues.push_back(m_rowClues[slot->GetFirst()][row]);
    std::vector<int32_t> line;
    for (int32_t c = 0; c < m_columns; ++c) line.push_back(m_painted[c][row]);
    SetRowLook(row, RunsMatch(line, clues) ? Grey : Plain);
}

void CInvisiblePaintingMiniGameCore::SetColumnLook(int32_t column, Look look) {
    for (const Slot& slot : m_columnClueSlots) {
        if (slot->GetFirst() != column) continue;
        // The slot's digits are rebuilt from the set for the new look, replacing the old overlay.
        slot->SetOverlay(Digits(look, m_columnClues[column][slot->GetSecond()]));
        if (look == Grey) FlashClue(slot);
    }
}

void CInvisiblePaintingMiniGameCore::SetRowLook(int32_t row, Look look) {
    for (const Slot& slot : m_rowClueSlots) {
        if (slot->GetSecond() != row) continue;
        slot->SetOverlay(Digits(look, m_rowClues[slot->GetFirst()][row]));
        if (look == Grey) FlashClue(slot);
    }
}

void CInvisiblePaintingMiniGameCore::FlashClue(const Slot& slot) {
    // Only a slot whose scene's first child is a sprite flashes.
    const auto picture = Core::HolderDynamicCast<Core::CSprite>(slot->GetPicture());
    if (!picture) return;
    // The blend kind and the last colour stay after the flash.
    picture->SetBlendMode(kFlashBlend);
    // The colour goes from 70 to 0 over kFlashSeconds, then from 150 to 70 over kFlashBackSeconds.
    auto flash = Core::ChangeColor(picture, kFlashSeconds, Core::MakeLineStrategy(70.0f, 0.0f), false);
    flash->AddNext(Core::ChangeColor(picture, kFlashBackSeconds, Core::MakeLineStrategy(150.0f, 70.0f), false));
    RunAction(flash);
}

void CInvisiblePaintingMiniGameCore::CheckSolved() {
    // Compares the two [column][row] tables; the clue looks play no part.
    if (m_painted == m_solution) OnComplete();
}

void CInvisiblePaintingMiniGameCore::OnComplete() {
    SetInputLock(true);
    SetState(Won);
}

void CInvisiblePaintingMiniGameCore::Reset() {
    // Queued flashes are dropped before the old slots are released.
    ClearWorkers();
    m_pressedSlot = nullptr;
    m_dragged = false;
    m_painted.clear();
    m_solution.clear();
    m_columnClues.clear();
    m_rowClues.clear();
    m_cells.clear();
    m_columnClueSlots.clear();
    m_rowClueSlots.clear();
    // Every scene object under the root goes, including the back; Start rebuilds them all with the
    // column and row counts read by the constructor.
    GetRoot()->DestroyChildren();
    Start();
}
