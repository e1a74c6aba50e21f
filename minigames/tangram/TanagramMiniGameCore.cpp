/*
 * Runs a tangram level on top of the jigsaw core. Start loads the level record and scene, builds
 * the base's slots and puzzles, and stores the square box in root coordinates. A drag start lifts
 * the piece to the held layer. A drag end moves the puzzle to the end of the list, flies the piece
 * back or snaps it flush, and schedules CheckComplete. CheckComplete wins only when every piece's
 * bounds lie in the box and a grid of step 3 over the box finds no point inside two shapes.
 */
#include "minigames/tangram/TanagramMiniGameCore.h"

#include <array>
#include <cmath>

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "game/data/GameData.h"
#include "minigames/PieceFlights.h"
#include "registry/ContainerRImplement.h"
#include "minigames/PlayArea.h"
#include "core/tree/ScreenCentre.h"

namespace {

using Core::THolder;

constexpr const char* kGameName = "Tanagram";
// Bounds and hit tests are in window pixels; the root's origin is the window's centre.

}  // namespace

CTanagramMiniGameCore::CTanagramMiniGameCore(int32_t level) : CJigsawMiniGameCore(level) {}

const CJigsawLevelInfo* CTanagramMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.Tanagram, kGameName, kLevelScenes);
}

CRewardInfo CTanagramMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

Core::THolder<CLelevAnim> CTanagramMiniGameCore::CreateLevel() {
    // All factories are made on every call; only the current level's one creates a scene, cast to
    // the level type.
    const std::array<THolder<Core::IContainerR>, kLevelScenes> factories = {
        Core::ContainerRImplement<Anims::CTanagramLevel0>::Make(),
        Core::ContainerRImplement<Anims::CTanagramLevel1>::Make(),
        Core::ContainerRImplement<Anims::CTanagramLevel2>::Make(),
        Core::ContainerRImplement<Anims::CTanagramLevel3>::Make(),
        Core::ContainerRImplement<Anims::CTanagramLevel4>::Make(),
        Core::ContainerRImplement<Anims::CTanagramLevel5>::Make(),
        Core::ContainerRImplement<Anims::CTanagramLevel6>::Make(),
        Core::ContainerRImplement<Anims::CTanagramLevel7>::Make(),
    };
    if (GetLevel() < 0 || GetLevel() >= kLevelScenes) return nullptr;
    return Core::HolderDynamicCast<CLelevAnim>(factories[static_cast<std::size_t>(GetLevel())]->Create());
}

void CTanagramMiniGameCore::Start() {
    const CJigsawLevelInfo* level = GetLevelInfo();
    if (!level) return;
    const Core::Rect& area = GetPlayRect();
    // The scatter draws offsets below the rectangle's size.
    if (area.maxX - area.minX < 1 || area.maxY - area.minY < 1) {
        RefuseLevelContent(kGameName, "the play rectangle is under a pixel wide or high");
        return;
    }
    m_background = Anims::CTanagramBackAnim::Create();
    GetRoot()->AddChild(m_background);
    if (!SetLevelScene(CreateLevel(), kGameName)) return;
    BuildSlots();
    BuildPuzzles(*level);
    const Core::Rect figure = m_background->GetOuterPlace()->GetBounds();
    // The outer place's bounds are in window pixels; both corners go to root coordinates so
    // IsPieceInside and CheckComplete compare in one space.
    const Core::Vector2 min = GetRoot()->WorldToLocal({figure.minX, figure.minY});
    const Core::Vector2 max = GetRoot()->WorldToLocal({figure.maxX, figure.maxY});
    m_figureRect = Core::Rect(min.x, min.y, max.x, max.y);
    CMiniGameCoreBase::Start();
}

void CTanagramMiniGameCore::OnComplete() {
    // Locking input keeps a won figure from being dragged apart.
    SetState(Won);
    SetInputLock(true);
}

void CTanagramMiniGameCore::OnPieceDragStart(CDragable* piece) {
    if (FindPuzzle(piece)) piece->SetLayer(kHeldLayer);
}

float CTanagramMiniGameCore::SnapShift(float frameMin, float frameMax, float pieceMin, float pieceMax) {
    // Example: frame 0 to 300 and piece 10 to 200 give toMin -10 and toMax 100; the smaller is
    // -10, under 21, so the piece moves 10 left. A shift of 0, or of 21 or more, returns 0.
    const float toMin = frameMin - pieceMin, toMax = frameMax - pieceMax;
    // The smaller shift; on a tie the far edge.
    const float shift = std::fabs(toMax) > std::fabs(toMin) ? toMin : toMax;
    return std::fabs(shift) > 0 && std::fabs(shift) < kEdgeSnapDistance ? shift : 0;
}

void CTanagramMiniGameCore::OnPieceDragEnd(CDragable* piece) {
    Puzzle puzzle = FindPuzzle(piece);
    if (!puzzle) return;
    // After a tiny wait, the dropped puzzle is moved to the end of the base's list.
    QueueAction(Core::CWaitAction::Create(0.001f))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CJigsawMiniGameCore::MovePuzzleToEnd), puzzle));
    piece->SetLayer(kDroppedLayer);

    const Core::Rect& area = GetPlayRect();
    const Core::Vector2 at = piece->GetPosition();
    THolder<CDragable> held(piece);
    // A drop point outside the play rectangle sends the piece back and skips both the completion
    // check and the raising of covered pieces.
    if (!IsInsideRect(area, at)) {
        RunAction(MakePositionFlight(held, kReturnSeconds, piece->GetDragStartPosition()));
        return;
    }
    if (IsPieceInside(puzzle)) {
        // Snapping uses the inner place's bounds, while the inside test uses the box taken from
        // the outer place.
        const Core::Rect frame = m_background->GetInnerPlace()->GetBounds();
        const Core::Rect bounds = piece->GetBounds();
        const Core::Vector2 target(at.x + SnapShift(frame.minX, frame.maxX, bounds.minX, bounds.maxX),
                                   at.y + SnapShift(frame.minY, frame.maxY, bounds.minY, bounds.maxY));
        // A zero shift on both axes leaves the piece where it was dropped.
        if (target != at) RunAction(MakePositionFlight(held, kSnapSeconds, target));
    }
    QueueAction(Core::CWaitAction::Create(kCheckDelay))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CTanagramMiniGameCore::CheckComplete)));
    RaiseCoveredPieces(puzzle);
}

void CTanagramMiniGameCore::RaiseCoveredPieces(const Puzzle& dropped) {
    THolder<CDragable> cover = dropped->GetPiece();
    for (const Puzzle& other : GetPuzzles()) {
        if (other == dropped) continue;
        const Core::Rect shape = other->GetShape()->GetBounds();
        const Core::Vector2 inner(shape.minX + kCoverInset, shape.minY + kCoverInset);
        const Core::Vector2 outer(shape.maxX - kCoverInset, shape.maxY - kCoverInset);
        // Both inset corners of the other shape's bounds must lie in the dropped piece: a shape
        // spanning 100 to 180 on x is tested at 120 and 160.
        if (!cover->HitTest(inner) || !cover->HitTest(outer)) continue;
        THolder<CDragable> hidden = other->GetPiece();
        // The hidden piece takes the cover's layer, so within that shared layer the visibility
        // toggle below puts it after the cover.
        hidden->SetLayer(cover->GetLayer());
        // Entered in the drawing list again, after the cover: drawn above it.
        hidden->SetVisible(false);
        hidden->SetVisible(true);
        QueueAction(Core::CWaitAction::Create(0.001f))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CJigsawMiniGameCore::MovePuzzleToEnd), other));
    }
}

bool CTanagramMiniGameCore::IsPieceInside(const Puzzle& puzzle) const {
    const Core::Rect bounds = puzzle->GetPiece()->GetBounds();
    const Core::Vector2 min = GetRoot()->WorldToLocal({bounds.minX, bounds.minY});
    const Core::Vector2 max = GetRoot()->WorldToLocal({bounds.maxX, bounds.maxY});
    const Core::Rect& box = m_figureRect;
    return IsInsideRect(box, min) && IsInsideRect(box, max);
}

void CTanagramMiniGameCore::CheckComplete() {
    for (const Puzzle& puzzle : GetPuzzles())
        if (!IsPieceInside(puzzle)) return;
    const Core::Rect& box = m_figureRect;
    // Walks root coordinates from the floored box corner in steps of 3: a box from 0.5 to 9 visits
    // 0, 3 and 6. Each point is moved by ScreenCentre into window pixels for HitTest, and a second
    // shape over any point ends the check without a win.
    for (float gx = std::floor(box.minX); gx < box.maxX; gx += kOverlapGrid) {
        for (float gy = std::floor(box.minY); gy < box.maxY; gy += kOverlapGrid) {
            const Core::Vector2 point(Core::ScreenCentre.x + gx, Core::ScreenCentre.y + gy);
            int covering = 0;
            for (const Puzzle& puzzle : GetPuzzles())
                if (puzzle->GetShape()->HitTest(point) && ++covering > 1) return;
        }
    }
    OnComplete();
}
