/*
 * Runs a jellyfish-digging board in the manner of a mine-finding game. The constructor reads the
 * level's size and jellyfish count and scales the cells. Start builds the scene, a row-major list
 * of slots, a value grid indexed by column then row, the tool icons and a warning flash. The first
 * shovel dig lays out jellyfish away from that cell's row and column and fills in neighbour
 * counts; digs on empty cells flood outward, and every dig ends in CheckComplete. While cursor
 * control is on, the core swaps shovel, flag and standard cursors; RestoreCursor hands back the
 * player's own cursor setting on a loss, a win or destruction.
 */
#include "minigames/treasuredig/TreasureDigMiniGameCore.h"

#include "anims/gamehud/LevelWon.h"
#include "core/actions/WaitActions.h"
#include "core/input/InputManager.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Device.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "game/actions/ChangeColorAction.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "minigames/MiniGameMessage.h"
#include "platform/DebugSink.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "registry/ResourceFolders.h"
#include "minigames/PlayArea.h"

namespace {

constexpr float kCellPixels = 100;
constexpr int32_t kMaxRowsAtFullSize = 5;
constexpr float kFlagIconDrop = 110;
constexpr int32_t kFlashLayer = 100;
constexpr int32_t kPlayingVolume = 85;
constexpr int32_t kEndVolume = 60;
constexpr float kHighlightSeconds = 0.3f;
constexpr float kShockSeconds = 2.0f;
constexpr Core::Input::Key kRightButton = 2;
// Fewer columns or rows, or fewer safe cells than the first dig's 3 x 3,
// leave nothing to play.
constexpr int32_t kMinimumSide = 4;
constexpr int64_t kFirstDigArea = 9;

void SetSystemCursorHidden(bool hidden) {
    // Without an engine nothing changes.
    if (Platform::IEngine* engine = Core::CDevice::CurrentEngine())
        engine->SetState(Platform::BoolState::HideCursor, hidden);
}

Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::CTransformParent>& node, float seconds, float from,
                                      float to) {
    return Core::CreateFadeAction(node, seconds, Core::MakeLineStrategy(from, to), false);
}

}  // namespace

CTreasureDigMiniGameCore::CTreasureDigMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {
    // The playing volume is set at construction; RestoreCursor and OnComplete lower it to the end
    // volume.
    Core::CGameSound::Instance().SetSoundVolume(kPlayingVolume);
    CProfileManager& profiles = CProfileManager::Instance();
    // The player's custom-cursor setting is saved and switched off so the game's cursors show; the
    // standard cursor and RestoreCursor give it back.
    m_savedOwnCursor = profiles.GetCurrentPlayer().CustomCursor;
    if (m_savedOwnCursor) profiles.SetCustomCursor(false);
    const CTreasureDigLevelInfo* info = GetLevelInfo();
    if (!info) return;
    m_columns = info->BoardSize.First;
    m_rows = info->BoardSize.Second;
    m_jellyfishCount = info->Jellyfish;
    // The board is at most five cells of 100 pixels high.
    const float scale = m_rows <= kMaxRowsAtFullSize ? 1.0f : static_cast<float>(kMaxRowsAtFullSize) / m_rows;
    m_cellSize = scale * kCellPixels;
    m_cellScale = Core::Vector2(scale, scale);
    // A board too small or too crowded to play counts as won at once; the
    // screen goes on as after a win and the board is still built.
    const int64_t cells = static_cast<int64_t>(m_columns) * m_rows;
    // Example: a 4 x 4 board has 16 cells, so at most 7 jellyfish pass and 8 make it won at once.
    // The product is taken in 64 bits, so two 32-bit sides cannot overflow it.
    if (m_columns < kMinimumSide || m_rows < kMinimumSide || m_jellyfishCount > cells - kFirstDigArea)
        SetState(Won);
}

CTreasureDigMiniGameCore::~CTreasureDigMiniGameCore() {
    // Only while the core still controls the cursor; RestoreCursor clears that.
    if (m_cursorControl) RestoreCursor();
}

const CTreasureDigLevelInfo* CTreasureDigMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.TreasureDig, "TreasureDig", kLevelScenes);
}

CRewardInfo CTreasureDigMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CTreasureDigMiniGameCore::Start() {
    if (!GetLevelInfo()) return;
    m_scene = Anims::CTreasureDigAnim::Create();
    GetRoot()->AddChild(m_scene);
    if (Core::THolder<Core::IContainerR> decoration = Anims::TreasureLevels::At(static_cast<std::size_t>(GetLevel())))
        m_scene->AddChild(decoration->Create());
    // Half the board's size in pixels: m_origin lies that far left of and above the field place.
    const Core::Vector2 half(m_cellSize * (static_cast<float>(m_columns) / 2),
                             m_cellSize * (static_cast<float>(m_rows) / 2));
    m_origin = m_scene->GetFieldPlace()->GetPosition() - half;
    // Values are indexed [column][row] and start at 0; jellyfish and counts are written on the
    // first dig.
    m_grid.assign(static_cast<std::size_t>(m_columns), std::vector<int32_t>(static_cast<std::size_t>(m_rows), 0));
    BuildCells();
    BuildTools();
    m_flash = Anims::CTreasureDigFlash::Create();
    m_flash->SetLayer(kFlashLayer);
    m_flash->SetAlpha(0);
    GetRoot()->AddChild(m_flash);
    SetCursorKind(ShovelCursor);
    CMiniGameCoreBase::Start();
}

void CTreasureDigMiniGameCore::BuildCells() {
    // Slots are pushed row by row, so a slot's index is row * columns + column, which FindSlot
    // relies on.
    float y = m_origin.y;
    for (int32_t r = 0; r < m_rows; ++r) {
        float x = m_origin.x;
        for (int32_t c = 0; c < m_columns; ++c) {
            Core::THolder<Anims::CTreasureDigClosedCell> cell = Anims::CTreasureDigClosedCell::Create();
            cell->SetScale(m_cellScale);
            m_slots.push_back(Slot(new CTreasureDigSlot(cell, Core::Vector2(x, y), c, r)));
            GetRoot()->AddChild(cell);
            x += m_cellSize;
        }
        y += m_cellSize;
    }
}

void CTreasureDigMiniGameCore::BuildTools() {
    const Core::Vector2 place = m_scene->GetToolsPlace()->GetPosition();
    m_shovelIcon = Anims::CTreasureDigShovel::Create();
    m_shovelIcon->SetPosition(place);
    m_flagIcon = Anims::CTreasureDigFlagBig::Create();
    m_flagIcon->SetPosition(place + Core::Vector2(0, kFlagIconDrop));
    GetRoot()->AddChild(m_shovelIcon);
    GetRoot()->AddChild(m_flagIcon);
    // Only the flag icon shows at first: the visible icon is always the tool one can switch to.
    m_shovelIcon->SetVisible(false);
}

void CTreasureDigMiniGameCore::SetCursorKind(int32_t kind) {
    // After RestoreCursor nothing changes here, m_cursorKind included.
    if (!m_cursorControl) return;
    Core::CInputManager& input = Core::CInputManager::Instance();
    if (kind == ShovelCursor) {
        m_shovelMode = true;
        m_flagIcon->SetVisible(true);
        m_shovelIcon->SetVisible(false);
        input.SetCursor(Anims::CTreasureDigCursorShovel::Create());
    } else if (kind == FlagCursor) {
        m_shovelMode = false;
        m_flagIcon->SetVisible(false);
        m_shovelIcon->SetVisible(true);
        input.SetCursor(Anims::CTreasureDigCursorFlag::Create());
    } else {
        input.SetCursor(nullptr);
        CProfileManager::Instance().SetCustomCursor(m_savedOwnCursor);
    }
    // The system cursor is hidden whenever a game cursor is drawn and shown again for the standard
    // one.
    SetSystemCursorHidden(kind != StandardCursor);
    m_cursorKind = kind;
}

void CTreasureDigMiniGameCore::RestoreCursor() {
    // Clearing control first makes any later SetCursorKind call do nothing.
    m_cursorControl = false;
    Core::CInputManager::Instance().SetCursor(nullptr);
    CProfileManager::Instance().SetCustomCursor(m_savedOwnCursor);
    // The system cursor stays hidden only if the player's own cursor is on.
    SetSystemCursorHidden(m_savedOwnCursor);
    Core::CGameSound::Instance().SetSoundVolume(kEndVolume);
}

void CTreasureDigMiniGameCore::OnToolClick(Core::Vector2 window) {
    // The hidden icon answers too: it stands for the tool already active.
    if (m_flagIcon->HitTest(window)) {
        m_chosenTool = FlagCursor;
        SetCursorKind(FlagCursor);
    } else if (m_shovelIcon->HitTest(window)) {
        m_chosenTool = ShovelCursor;
        SetCursorKind(ShovelCursor);
    }
}

void CTreasureDigMiniGameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return;
    Core::Vector2 mouse;
    engine->GetMousePos(mouse.x, mouse.y);
    // The engine reports window pixels; the play rectangle is tested in root coordinates, slots in
    // window pixels.
    const Core::Vector2 local = GetRoot()->WorldToLocal(mouse);
    const Core::Rect& area = GetPlayRect();
    // Inside the play rectangle the chosen tool is applied every frame; leaving it remembers the
    // active tool once and switches to the standard cursor.
    if (IsInsideRect(area, local)) {
        SetCursorKind(m_chosenTool);
    } else if (m_cursorKind != StandardCursor) {
        m_chosenTool = m_cursorKind;
        SetCursorKind(StandardCursor);
    }

    const Slot slot = FindSlotAt(mouse);
    // A right button read as down over a cell toggles its flag and checks completion, and the
    // hover update waits for a later frame.
    if (slot && Core::CInputManager::Instance().IsKeyDown(kRightButton)) {
        slot->ToggleFlag();
        CheckComplete();
        Platform::DebugOutput("\nright mouse");
        return;
    }
    if (slot) {
        // A highlight starts only when the hovered slot changes.
        if (slot == m_hovered) return;
        if (m_hovered) UnhighlightSlot();
        m_hovered = slot;
        HighlightSlot();
    } else if (m_hovered) {
        UnhighlightSlot();
        m_hovered = nullptr;
    }
}

void CTreasureDigMiniGameCore::HighlightSlot() {
    if (!m_hovered) return;
    Core::THolder<Core::CSprite> sprite = m_hovered->GetCellSprite();
    if (!sprite) return;
    sprite->SetBlendMode(3);
    // Ramps the sprite's colour value from 150 to 100 over 0.3 seconds; UnhighlightSlot ramps it
    // from 100 to 0.
    RunAction(Core::ChangeColor(sprite, kHighlightSeconds, Core::MakeLineStrategy(150.0f, 100.0f), false));
}

void CTreasureDigMiniGameCore::UnhighlightSlot() {
    if (!m_hovered) return;
    Core::THolder<Core::CSprite> sprite = m_hovered->GetCellSprite();
    if (!sprite) return;
    RunAction(Core::ChangeColor(sprite, kHighlightSeconds, Core::MakeLineStrategy(100.0f, 0.0f), false));
}

CTreasureDigMiniGameCore::Slot CTreasureDigMiniGameCore::FindSlotAt(Core::Vector2 window) const {
    // Cells overlap at their edges: the earlier one wins.
    for (const Slot& slot : m_slots)
        if (slot->GetCell()->HitTest(window)) return slot;
    return nullptr;
}

CTreasureDigMiniGameCore::Slot CTreasureDigMiniGameCore::FindSlot(int32_t column, int32_t row) const {
    // Example: with 6 columns, column 2 row 3 is slot 20. Off-board indices give null, which
    // FloodOpen uses to skip the edges.
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) return nullptr;
    return m_slots[static_cast<std::size_t>(row * m_columns + column)];
}

void CTreasureDigMiniGameCore::OnClick(Core::Vector2 position) {
    const Slot slot = FindSlotAt(position);
    // A click off the board may still hit a tool icon.
    if (!slot) {
        OnToolClick(position);
        return;
    }
    // In flag mode a click toggles the flag instead of digging.
    if (!m_shovelMode) {
        slot->ToggleFlag();
        CheckComplete();
        return;
    }
    const auto [column, row] = slot->GetCellIndex();
    // A board won at construction has no room for its jellyfish: no layout.
    if (m_placementPending && GetState() != Playing) return;
    // Only the first dig after Start or Reset lays out the board, so that cell's row and column
    // hold no jellyfish.
    if (m_placementPending) {
        PlaceJellyfish(column, row);
        m_placementPending = false;
    }
    // An unopened zero cell floods its neighbours with input locked; the cell itself is opened by
    // DigSlot below.
    if (!slot->IsOpened() && GetValue(column, row) == 0) {
        SetInputLock(true);
        Core::PlaySound("hole", false, 0);
        FloodOpen(slot);
        SetInputLock(false);
    }
    // The sound plays again only when the dig shows a number.
    if (DigSlot(slot)) Core::PlaySound("hole", false, 0);
}

void CTreasureDigMiniGameCore::PlaceJellyfish(int32_t firstColumn, int32_t firstRow) {
    // The level check and the board won at construction keep the count
    // within the cells off the first cell's row and column, so the loop ends.
    int32_t placed = 0;
    while (placed < m_jellyfishCount) {
        // Rand is scaled to 0 to columns; only Rand equal to RandMax reaches columns.
        const int32_t c = Platform::Rand() * m_columns / Platform::RandMax;
        const int32_t r = Platform::Rand() * m_rows / Platform::RandMax;
        // The top draw would land one past the board: drawn again.
        if (c >= m_columns || r >= m_rows) continue;
        std::int32_t& value = m_grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        // Skips cells already holding a jellyfish and every cell sharing the first dig's row or
        // column.
        if (value != 0 || c == firstColumn || r == firstRow) continue;
        value = kJellyfish;
        // Jellyfish cells are made unfloodable, so FloodOpen never digs them.
        FindSlot(c, r)->SetFloodable(false);
        ++placed;
    }
    ComputeNumbers();
}

void CTreasureDigMiniGameCore::ComputeNumbers() {
    for (int32_t r = 0; r < m_rows; ++r) {
        for (int32_t c = 0; c < m_columns; ++c) {
            // Jellyfish cells keep their marker.
            if (GetValue(c, r) == kJellyfish) continue;
            int32_t count = 0;
            for (int32_t dc = -1; dc <= 1; ++dc) {
                for (int32_t dr = -1; dr <= 1; ++dr) {
                    const int32_t nc = c + dc, nr = r + dr;
                    if ((dc || dr) && nc >= 0 && nc < m_columns && nr >= 0 && nr < m_rows &&
                        GetValue(nc, nr) == kJellyfish)
                        ++count;
                }
            }
            // Example: a cell with jellyfish to its left and below-right gets 2; cells with none
            // stay 0, the value that starts a flood.
            if (count > 0) m_grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = count;
        }
    }
}

void CTreasureDigMiniGameCore::FloodOpen(const Slot& slot) {
    const auto [c, r] = slot->GetCellIndex();
    // Steps to all eight neighbours as (column, row) offsets; off-board ones are dropped by
    // FindSlot.
    const int32_t steps[8][2] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};
    std::vector<Slot> neighbours;
    for (const auto& step : steps)
        if (Slot neighbour = FindSlot(c + step[0], r + step[1])) neighbours.push_back(neighbour);
    for (const Slot& neighbour : neighbours) {
        if (!neighbour->IsFloodable()) continue;
        // Marked before digging and recursing, so each cell is flooded at most once and the
        // recursion ends.
        neighbour->SetFloodable(false);
        DigSlot(neighbour);
        const auto [nc, nr] = neighbour->GetCellIndex();
        if (GetValue(nc, nr) == 0) FloodOpen(neighbour);
    }
}

bool CTreasureDigMiniGameCore::DigSlot(const Slot& slot) {
    if (slot->IsOpened()) return false;
    // A flagged cell loses its flag instead of opening and is not counted as opened.
    if (slot->IsFlagged()) {
        slot->Unflag();
        return false;
    }
    slot->Open();
    ++m_openedCount;
    const auto [c, r] = slot->GetCellIndex();
    const int32_t value = GetValue(c, r);
    bool number = false;
    // A jellyfish ends play: the cursor is given back, the flash runs, and m_failed makes
    // CheckComplete show the shock.
    if (value == kJellyfish) {
        RestoreCursor();
        slot->ShowJellyfish();
        RunFlash();
        m_failed = true;
        // For good: the level fails after the shock.
        SetInputLock(true);
    } else if (value > 0) {
        // Value 3 shows entry 2 of the number folder; a missing entry shows nothing but still
        // counts as a number.
        if (Core::THolder<Core::IContainerR> factory = Anims::TreasureDigNumbers::At(static_cast<std::size_t>(value - 1)))
            slot->SetNumber(factory->Create());
        number = true;
    }
    CheckComplete();
    return number;
}

void CTreasureDigMiniGameCore::RunFlash() {
    // Alphas above 1 are drawn by their low byte: the long step flickers.
    Core::THolder<Core::CTransformParent> flash = m_flash;
    // About 1.96 seconds in all: a 0.9 second wait, then four fades of 0.03, 0.5, 0.03 and 0.5
    // seconds.
    RunAction(Core::CWaitAction::Create(0.9f))
        ->AddNext(Fade(flash, 0.03f, 0, 0.7f))
        ->AddNext(Fade(flash, 0.5f, 0.7f, 5.0f))
        ->AddNext(Fade(flash, 0.03f, 0.5f, 0.7f))
        ->AddNext(Fade(flash, 0.5f, 0.7f, 0));
}

void CTreasureDigMiniGameCore::CheckComplete() {
    if (m_failed) {
        ShowJellyfishShock();
        return;
    }
    // Example: 5 x 5 with 4 jellyfish needs 21 opened cells, and then every jellyfish flagged.
    if (m_openedCount != m_columns * m_rows - m_jellyfishCount) return;
    for (const Slot& slot : m_slots) {
        const auto [c, r] = slot->GetCellIndex();
        if (GetValue(c, r) == kJellyfish && !slot->IsFlagged()) return;
    }
    OnComplete();
}

void CTreasureDigMiniGameCore::OnComplete() {
    Core::CGameSound::Instance().SetSoundVolume(kEndVolume);
    SetState(Won);
    RestoreCursor();
}

void CTreasureDigMiniGameCore::ShowJellyfishShock() {
    RestoreCursor();
    Core::PlaySound("jellyfish", false, 0);
    // The message stays for kShockSeconds with SetFailed as its delegate, and is then raised 50
    // pixels.
    Core::THolder<Anims::CIspyWinAnim> shock = ShowMiniGameMessage(
        *this, L"TreasureDigJellyFishShock", kShockSeconds,
        Core::MakeDelegate(this, &CTreasureDigMiniGameCore::SetFailed));
    shock->SetY(shock->GetPosition().y - 50);
}

void CTreasureDigMiniGameCore::Reset() {
    // The main worker is left alone: a failure already announced still comes.
    m_grid.clear();
    if (m_flagIcon) m_flagIcon->Destroy();
    if (m_shovelIcon) m_shovelIcon->Destroy();
    m_hovered = nullptr;
    m_slots.clear();
    m_placementPending = true;
    m_failed = false;
    m_openedCount = 0;
    // The root's children, scene and cells included, go before Start rebuilds them; the placement
    // flag makes the next first dig lay out a new board.
    GetRoot()->DestroyChildren();
    Start();
}
