/*
 * Runs the slider puzzle over a grid of cell codes, where zero means free and each block writes
 * its nonzero mask entries into the cells it covers. Start builds the box, the grid and one
 * CSliderPuzzleItem per level piece. Update polls the mouse every frame and turns each 50 pixels
 * of drag into a TryMove, which frees the block's cells, tests the new cell with CanPlace and
 * marks the cells again. Once IsSolved holds, the first 2 x 2 block can be dragged right, and
 * CheckComplete then wins and calls OnComplete. Reset clears all of it and runs Start again.
 */
#include "minigames/slider/SliderPuzzleMinigameCore.h"

#include <cmath>

#include "anims/hud/Places.h"
#include "core/actions/WaitActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Device.h"
#include "core/sound/SoundActions.h"
#include "game/data/GameData.h"
#include "platform/DebugSink.h"
#include "platform/Engine.h"
#include "registry/ResourceFolders.h"

namespace {

// Key code given to KeyHeld for the button that drags blocks.
constexpr int kLeftButton = 1;

}  // namespace

CSliderPuzzleMinigameCore::CSliderPuzzleMinigameCore(int32_t level) : CMiniGameCoreBase(level) {}

const CSliderPuzzleLevelInfo* CSliderPuzzleMinigameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.SliderPuzzle, "Slider");
}

CRewardInfo CSliderPuzzleMinigameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CSliderPuzzleMinigameCore::Start() {
    const CSliderPuzzleLevelInfo* level = GetLevelInfo();
    if (!level) return;
    // The box exists only when the level record does, so on an unplayable level Update returns at
    // once because m_box is null.
    m_box = Anims::CslidingBoxAnim::Create();
    GetRoot()->AddChild(m_box);
    m_columns = level->BoardSize.First;
    m_rows = level->BoardSize.Second;
    // Every cell starts at zero, which means free, before the blocks' masks are painted in: a 6 x
    // 5 board gives 30 entries.
    m_grid.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), 0);
    Core::THolder<Anims::CPlace> place = m_box->GetCover()->GetGridPlace();
    for (std::size_t k = 0; k < level->Pieces.size(); ++k) {
        // The level check keeps the names to the folder's.
        Core::THolder<Core::CContainer> scene = Anims::SliderPuzzle::Get(level->Pieces[k].SceneName)->Create();
        // Each item looks up its record by level and index k, so k must match the piece's place in
        // Pieces; m_items keeps that order too, which decides the first match in FindItemAt and
        // FindKeyItem.
        Item item(new CSliderPuzzleItem(scene, GetLevel(), static_cast<int32_t>(k)));
        scene->SetPosition(CellToPosition(item->Column, item->Row));
        place->AddChild(scene);
        MarkItem(item);
        m_items.push_back(item);
    }
    CMiniGameCoreBase::Start();
}

Core::Vector2 CSliderPuzzleMinigameCore::CellToPosition(float column, float row) const {
    const CSliderPuzzleLevelInfo& level = CGameData::Instance().MiniGameTables.SliderPuzzle.at(
        static_cast<std::size_t>(GetLevel()));
    // Per axis, the cell times the cell size plus the board origin: with a cell width of 80 and an
    // origin x of 20, column 2 gives 2 * 80 + 20 = 180.
    return {column * static_cast<float>(level.CellSize.First) + static_cast<float>(level.BoardOrigin.First),
            row * static_cast<float>(level.CellSize.Second) + static_cast<float>(level.BoardOrigin.Second)};
}

int32_t CSliderPuzzleMinigameCore::CellIndex(float column, float row) const {
    // Row-major: on a board 6 columns wide, column 2 of row 3 is 6 * 3 + 2 = 20.
    return static_cast<int32_t>(static_cast<float>(m_columns) * row + column);
}

// Only nonzero mask entries are written, so unmarking a block with holes leaves a neighbour's
// cells inside those holes alone.
void CSliderPuzzleMinigameCore::Paint(const Item& item, bool mark) {
    for (int32_t j = 0; j < item->GetHeight(); ++j) {
        for (int32_t i = 0; i < item->GetWidth(); ++i) {
            const int32_t value = item->MaskAt(i, j);
            if (value == 0) continue;
            const int32_t c = static_cast<int32_t>(item->Column) + i, r = static_cast<int32_t>(item->Row) + j;
            // Never outside the grid, whatever the block's cell.
            if (c < 0 || r < 0 || c >= m_columns || r >= m_rows) continue;
            m_grid[static_cast<std::size_t>(CellIndex(static_cast<float>(c), static_cast<float>(r)))] =
                mark ? value : 0;
        }
    }
}

void CSliderPuzzleMinigameCore::MarkItem(const Item& item) { Paint(item, true); }

void CSliderPuzzleMinigameCore::UnmarkItem(const Item& item) { Paint(item, false); }

bool CSliderPuzzleMinigameCore::CanPlace(float column, float row, const Item& item) const {
    const int32_t c = static_cast<int32_t>(column), r = static_cast<int32_t>(row);
    // The whole width x height rectangle must lie on the board, zero mask entries included: on 4
    // columns a 2-wide block can go no further right than column 2, since 3 + 2 > 4.
    if (c < 0 || r < 0 || c + item->GetWidth() > m_columns || r + item->GetHeight() > m_rows) return false;
    // Each nonzero entry must then land on a free cell, so the block has to be unmarked first or
    // its own cells would block it.
    for (int32_t j = 0; j < item->GetHeight(); ++j)
        for (int32_t i = 0; i < item->GetWidth(); ++i)
            if (item->MaskAt(i, j) != 0 &&
                m_grid[static_cast<std::size_t>(CellIndex(static_cast<float>(c + i), static_cast<float>(r + j)))] != 0)
                return false;
    return true;
}

void CSliderPuzzleMinigameCore::TryMove(const Item& item, int32_t dx, int32_t dy) {
    // Unmarking first lets the block move into cells it covers now, as in a one-cell shift of a
    // 2-wide block.
    UnmarkItem(item);
    const float column = item->Column + static_cast<float>(dx), row = item->Row + static_cast<float>(dy);
    if (!CanPlace(column, row, item)) {
        // On failure the block is painted back where it was, and nothing else changes.
        MarkItem(item);
        return;
    }
    Core::PlaySound("slider_move", false, 0);
    // The start point is taken before Column and Row change, because the fly runs from the old
    // cell to the new one.
    const Core::Vector2 from = CellToPosition(item->Column, item->Row);
    item->Column = column;
    item->Row = row;
    MarkItem(item);
    Platform::DebugOutput("added action fly \n");
    // Steps play one after another while the grid already holds the end cells.
    QueueAction(Core::CFlyAction::Create(item->GetScene(), kStepSeconds,
                                         Core::MakeLineStrategy(from, CellToPosition(column, row)),
                                         Core::MakeDoNothingStrategy<Core::Vector2>(),
                                         Core::MakeDoNothingStrategy<float>(), Core::MakeDoNothingStrategy<float>(),
                                         false));
}

CSliderPuzzleMinigameCore::Item CSliderPuzzleMinigameCore::FindItemAt(Core::Vector2 point) const {
    for (const Item& item : m_items)
        if (item->GetScene()->HitTest(point)) return item;
    return nullptr;
}

CSliderPuzzleMinigameCore::Item CSliderPuzzleMinigameCore::FindKeyItem() const {
    for (const Item& item : m_items)
        if (item->GetWidth() == 2 && item->GetHeight() == 2) return item;
    return nullptr;
}

bool CSliderPuzzleMinigameCore::IsSolved() const {
    for (const Item& item : m_items)
        if (!item->IsAtTarget()) return false;
    return true;
}

Core::Vector2 CSliderPuzzleMinigameCore::GetExitPoint() const {
    Core::THolder<Anims::CslidingBoxCover> cover = m_box->GetCover();
    // The result is relative to the grid place, the space the block scenes stand in, so it
    // compares directly with a scene position.
    return cover->GetExitPlace()->GetPosition() - cover->GetGridPlace()->GetPosition();
}

void CSliderPuzzleMinigameCore::CheckComplete() {
    // The Won check makes any later call do nothing, so OnComplete runs only once.
    if (!m_keyReleased || !IsSolved() || GetState() == Won) return;
    SetState(Won);
    OnComplete();
}

void CSliderPuzzleMinigameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine || !m_box) return;
    Core::Vector2 mouse;
    engine->GetMousePos(mouse.x, mouse.y);
    const bool held = engine->KeyHeld(kLeftButton);

    // On the frame the button goes down, the press point is stored and the block under the mouse,
    // if there is one, stays selected until release.
    if (!m_buttonHeld && held) {
        m_pressPosition = mouse;
        m_selected = FindItemAt(mouse);
    }
    if (held && m_selected) {
        if (m_movesAllowed) {
            const Core::Vector2 d = mouse - m_pressPosition;
            // Both axes use the same d, so a single frame can push a block sideways and
            // vertically. A 60-pixel drag right moves one cell and resets the press point, which
            // drops the remaining 10 pixels.
            if (std::fabs(d.x) >= kStepDistance) {
                m_pressPosition = mouse;
                TryMove(m_selected, d.x > 0 ? 1 : -1, 0);
            }
            if (std::fabs(d.y) >= kStepDistance) {
                m_pressPosition = mouse;
                TryMove(m_selected, 0, d.y > 0 ? 1 : -1);
            }
        }
        const Item key = FindKeyItem();
        // This applies only while the key itself is selected on a solved board; block moves then
        // stay off until Reset.
        if (IsSolved() && m_keyDragAllowed && m_selected == key) {
            m_movesAllowed = false;
            Core::THolder<Core::CContainer> scene = key->GetScene();
            // Only rightward motion since the last frame moves the key and adds to the drag
            // distance; leftward motion is ignored.
            if (mouse.x > m_lastMouse.x) {
                m_keyDragDistance += mouse.x - m_lastMouse.x;
                scene->SetPosition(scene->GetPosition().x + (mouse.x - m_lastMouse.x), scene->GetPosition().y);
            }
            // At the exit, the drag ends and the game completes at once, without waiting for the
            // release.
            if (scene->GetPosition().x >= GetExitPoint().x) {
                m_keyDragAllowed = false;
                m_keyReleased = true;
                CheckComplete();
            }
        }
    }
    if (m_buttonHeld && !held) {
        // After more than 10 pixels of drag in total, the release alone counts the key as
        // released, so the game can be won while the key is still short of the exit.
        if (m_keyDragDistance > kReleaseDistance) m_keyReleased = true;
        m_selected = nullptr;
        CheckComplete();
    }
    m_lastMouse = mouse;
    m_buttonHeld = held;
}

void CSliderPuzzleMinigameCore::OnComplete() {
    Core::PlaySound("slider_keyin", false, 0);
    SetInputLock(true);
    const Item key = FindKeyItem();
    if (!key) return;
    Core::THolder<Core::CContainer> scene = key->GetScene();
    const Core::Vector2 exit = GetExitPoint();
    // A key already at or past the exit needs no slide.
    if (scene->GetPosition().x >= exit.x) return;
    // A kEndWaitSeconds wait is queued, and the scene worker slides the key from where it stands
    // to the exit over kSlideOutSeconds, after 0.1 s.
    RunAction(Core::CWaitAction::Create(kEndWaitSeconds));
    GetSceneWorker()
        .RunAction(Core::CWaitAction::Create(0.1f))
        ->AddNext(Core::CreateMoveAction(scene, kSlideOutSeconds, Core::MakeLineStrategy(scene->GetPosition(), exit),
                                         true));
}

void CSliderPuzzleMinigameCore::Reset() {
    // The workers are cleared before the scenes are destroyed, so no queued fly or slide acts on
    // them.
    ClearWorkers();
    m_items.clear();
    m_selected = nullptr;
    m_grid.clear();
    GetRoot()->DestroyChildren();
    m_box = nullptr;
    // Start does not set these flags, so they are restored here.
    m_keyReleased = false;
    m_movesAllowed = true;
    m_keyDragAllowed = true;
    m_keyDragDistance = 0;
    Start();
}
