/*
 * Runs the jigsaw round. Start builds the level scene for the level number and refuses it unless
 * every part is a CDragable; it then records each part's position as a slot and scatters the parts
 * as loose puzzles around the play area. A piece dropped inside the area within snap distance of
 * its own empty slot flies there and fills it. A drop outside the area flies back, and any other
 * drop leaves the piece where it lies. m_puzzles is kept in draw order, so Update hands presses to
 * the topmost piece, and the round is won once every slot holds a piece.
 */
#include "minigames/jigsaw/JigsawMiniGameCore.h"

#include <algorithm>
#include <array>

#include "anims/jigsaw/Levels.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/sound/SoundActions.h"
#include "game/data/GameData.h"
#include "minigames/PieceFlights.h"
#include "platform/Random.h"
#include "registry/ContainerRImplement.h"
#include "minigames/PlayArea.h"

namespace {

using Core::THolder;

}  // namespace

CJigsawMiniGameCore::CJigsawMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {}

const CJigsawLevelInfo* CJigsawMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.Jigsaw, "Jigsaw", kLevelScenes);
}

CRewardInfo CJigsawMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CJigsawMiniGameCore::Start() {
    // Reset to the constant on each Start; OnPieceDragEnd compares drops against this member.
    m_snapDistance = kSnapDistance;
    const CJigsawLevelInfo* level = GetLevelInfo();
    // Either failure leaves the round unbuilt and the base Start uncalled.
    if (!level || !SetLevelScene(MakeLevelScene(), "Jigsaw")) return;
    // Slots read the part positions before any puzzle exists, so slot i is where part i stands in
    // the scene as built.
    BuildSlots();
    BuildPuzzles(*level);
    CMiniGameCoreBase::Start();
}

Core::THolder<CLelevAnim> CJigsawMiniGameCore::MakeLevelScene() {
    const std::array<THolder<Core::IContainerR>, kLevelScenes> factories = {
        Core::ContainerRImplement<Anims::CJigsawLevel0>::Make(), Core::ContainerRImplement<Anims::CJigsawLevel1>::Make(),
        Core::ContainerRImplement<Anims::CJigsawLevel2>::Make(), Core::ContainerRImplement<Anims::CJigsawLevel3>::Make(),
        Core::ContainerRImplement<Anims::CJigsawLevel4>::Make(), Core::ContainerRImplement<Anims::CJigsawLevel5>::Make(),
        Core::ContainerRImplement<Anims::CJigsawLevel6>::Make(), Core::ContainerRImplement<Anims::CJigsawLevel7>::Make(),
    };
    // An out-of-range level gives an empty scene, which SetLevelScene refuses.
    if (GetLevel() < 0 || GetLevel() >= kLevelScenes) return nullptr;
    return Core::HolderDynamicCast<CLelevAnim>(factories[static_cast<std::size_t>(GetLevel())]->Create());
}

bool CJigsawMiniGameCore::SetLevelScene(Core::THolder<CLelevAnim> scene, const std::string& gameName) {
    m_levelScene = std::move(scene);
    if (!m_levelScene) return false;
    const Anims::PartList& parts = m_levelScene->GetParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // AddPuzzle casts every part to CDragable, so the first part that is not one refuses the
        // whole level.
        if (Core::HolderDynamicCast<CDragable>(parts[i])) continue;
        RefuseLevelContent(gameName, "part " + std::to_string(i) + " of the level scene is no drag piece");
        m_levelScene->Destroy();  // a scene tree is freed only by destroying it
        m_levelScene = nullptr;
        return false;
    }
    // Attached only after every part has passed.
    GetRoot()->AddChild(m_levelScene);
    return true;
}

void CJigsawMiniGameCore::BuildSlots() {
    // Slot i belongs to part i; OnPieceDragEnd finds a piece's slot by its id.
    for (const auto& part : m_levelScene->GetParts())
        m_slots.push_back(Slot(new CJigsawSlot(part->GetPosition())));
}

void CJigsawMiniGameCore::BuildPuzzles(const CJigsawLevelInfo& level) {
    const Core::Rect& area = GetPlayRect();
    const float bandHeight = static_cast<float>(level.TopBottomBand);
    for (int32_t i = 0; i < static_cast<int32_t>(m_slots.size()); ++i) {
        Core::Vector2 at;
        // With an area 600 tall and TopBottomBand 100, y 50 or 550 falls in a band and x is drawn
        // over the full width, while y 300 puts x within SideBand of a side chosen by a coin flip.
        at.y = area.minY + ScatterOffset(area.maxY - area.minY, EmptySpanDraw::Skip);
        const bool topOrBottom = (area.minY <= at.y && at.y <= area.minY + bandHeight) ||
                                 (area.maxY - bandHeight <= at.y && at.y <= area.maxY);
        if (topOrBottom) {
            at.x = area.minX + ScatterOffset(area.maxX - area.minX, EmptySpanDraw::Skip);
        } else if (Platform::Rand() % 2 == 0) {
            // Rand() % SideBand places the piece 0 to SideBand-1 pixels inside the left edge; the
            // next branch does the same from the right.
            at.x = area.minX + static_cast<float>(Platform::Rand() % level.SideBand);
        } else {
            at.x = area.maxX - static_cast<float>(Platform::Rand() % level.SideBand);
        }
        AddPuzzle(i, at);
    }
    // Layers rise with the id, so sorting puts the list in draw order, bottom first.
    SortPuzzlesByLayer();
}

CJigsawMiniGameCore::Puzzle CJigsawMiniGameCore::AddPuzzle(int32_t id, Core::Vector2 position) {
    auto piece = Core::HolderDynamicCast<CDragable>(m_levelScene->GetParts().at(static_cast<std::size_t>(id)));
    // Later ids draw above earlier ones, e.g. id 3 is on kLooseLayer + 6.
    piece->SetLayer(kLooseLayer + 2 * id);
    Puzzle puzzle(new CJigsawPuzzle(piece, position, id));
    piece->GetStartDragListeners().Add(Core::MakeDelegate(this, &CJigsawMiniGameCore::OnPieceDragStart));
    piece->GetEndDragListeners().Add(Core::MakeDelegate(this, &CJigsawMiniGameCore::OnPieceDragEnd));
    m_puzzles.push_back(puzzle);
    return puzzle;
}

void CJigsawMiniGameCore::SortPuzzlesByLayer() {
    // stable_sort keeps the list order of pieces on equal layers.
    std::stable_sort(m_puzzles.begin(), m_puzzles.end(), [](const Puzzle& a, const Puzzle& b) {
        return a->GetPiece()->GetLayer() < b->GetPiece()->GetLayer();
    });
}

void CJigsawMiniGameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    // Listeners never change the list (its reordering waits on the main
    // worker), but a copy keeps the walk safe whatever they do.
    const std::vector<Puzzle> puzzles = m_puzzles;
    for (const Puzzle& puzzle : puzzles) puzzle->Update(dt);
    // The list runs bottom to top as the pieces are drawn, and the first
    // piece to see a press takes it: walked from the top, a press where
    // pieces overlap picks up the one the player sees, not one beneath it.
    for (auto it = puzzles.rbegin(); it != puzzles.rend(); ++it) (*it)->GetPiece()->UpdateDrag();
}

CJigsawMiniGameCore::Puzzle CJigsawMiniGameCore::FindPuzzle(CDragable* piece) const {
    for (const Puzzle& puzzle : m_puzzles)
        if (puzzle->GetPiece().Get() == piece) return puzzle;
    return nullptr;
}

CJigsawMiniGameCore::Slot CJigsawMiniGameCore::FindSlotOf(const Puzzle& puzzle) const {
    for (const Slot& slot : m_slots)
        if (slot->GetPuzzle() == puzzle) return slot;
    return nullptr;
}

void CJigsawMiniGameCore::MovePuzzleToEnd(Puzzle puzzle) {
    auto same = std::find_if(m_puzzles.begin(), m_puzzles.end(),
                             [&](const Puzzle& p) { return p->GetPiece() == puzzle->GetPiece(); });
    // rotate moves the dropped piece to the end, the top of the draw order, and keeps the order of
    // the others.
    if (same != m_puzzles.end()) std::rotate(same, same + 1, m_puzzles.end());
}

void CJigsawMiniGameCore::CheckComplete() {
    for (const Slot& slot : m_slots)
        if (slot->IsEmpty()) return;
    // A held piece's slot was cleared at drag start, so the round is won only when every piece
    // lies in its slot.
    SetState(Won);
}

void CJigsawMiniGameCore::OnPieceDragStart(CDragable* piece) {
    Puzzle puzzle = FindPuzzle(piece);
    if (!puzzle) return;
    piece->SetLayer(kHeldLayer);
    puzzle->LiftShadow();
    // Lifting a piece out of its slot empties that slot, so it can take the piece again and
    // CheckComplete stops counting it.
    if (Slot slot = FindSlotOf(puzzle)) slot->Clear();
}

void CJigsawMiniGameCore::OnPieceDragEnd(CDragable* piece) {
    Puzzle puzzle = FindPuzzle(piece);
    if (!puzzle) return;
    // Reordered a frame later, never inside the walk that delivered the release.
    RunAction(Core::CWaitAction::Create(0.001f))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CJigsawMiniGameCore::MovePuzzleToEnd), puzzle));
    puzzle->DropShadow();
    piece->SetLayer(kDroppedLayer);

    const Core::Rect& area = GetPlayRect();
    const Core::Vector2 at = piece->GetPosition();
    const bool inside = IsInsideRect(area, at);
    THolder<CDragable> held(piece);
    if (inside) {
        // A piece fits only its own slot, found by id; a drop near a filled slot or far from its
        // own leaves the piece where it lies, still draggable.
        const Slot& slot = m_slots.at(static_cast<std::size_t>(puzzle->GetId()));
        if (!slot->IsEmpty() || Core::Vector2::Distance(slot->Position, at) > m_snapDistance) return;
        Core::PlaySound("placement", false, 0);
        // Drag is not turned back on, so a placed piece stays put; the slot is filled only after
        // the snap flight lands, and CheckComplete runs after that.
        piece->SetDragEnabled(false);
        // Snaps wait for the flights queued before them.
        QueueAction(MakePositionFlight(held, kSnapSeconds, slot->Position))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(slot.Get(), &CJigsawSlot::SetPuzzle), puzzle))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CJigsawMiniGameCore::CheckComplete)));
    } else {
        // Dropped outside the area: dragging is off while the piece flies back over
        // kReturnSeconds, then on again.
        RunAction(MakeSetDragEnabled(piece, false))
            ->AddNext(MakePositionFlight(held, kReturnSeconds, piece->GetDragStartPosition()))
            ->AddNext(MakeSetDragEnabled(piece, true));
    }
}

void CJigsawMiniGameCore::Reset() {
    // Workers are cleared before the tree is destroyed; slots and puzzles are emptied so Start
    // builds them again from a fresh scene.
    ClearWorkers();
    m_slots.clear();
    m_puzzles.clear();
    GetRoot()->DestroyChildren();
    m_levelScene = nullptr;
    Start();
}
