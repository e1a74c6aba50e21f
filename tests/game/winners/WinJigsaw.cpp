#include <optional>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/jigsaw/JigsawMiniGameCore.h"

namespace MiniGameWins {

namespace {

using Puzzle = CJigsawMiniGameCore::Puzzle;

// Where the window shows the game with nothing over it: inside the frame's
// thin edge and above the band of its help line.
bool Visible(Core::Vector2 p) { return p.x >= 10 && p.x <= 1014 && p.y >= 10 && p.y <= 698; }

// A point of the piece that the window shows, nearest its middle.
std::optional<Core::Vector2> GrabPoint(const Puzzle& puzzle) {
    const Core::THolder<CDragable> piece = puzzle->GetPiece();
    return PlayDriver::PointWhere(piece->GetBounds(), [&](Core::Vector2 p) { return Visible(p) && piece->HitTest(p); });
}

bool Idle(const Core::THolder<CJigsawMiniGameCore>& jigsaw) {
    if (!jigsaw->GetActions().empty()) return false;
    for (const Puzzle& puzzle : jigsaw->GetPuzzles())
        if (!puzzle->GetActions().empty()) return false;
    return true;
}

}  // namespace

// Takes the loose piece lying on top of the others and drags it by a point
// the window shows onto its place on the board (the slot its id names),
// until every place is filled.
bool WinJigsaw(PlayDriver& play, const Core_& core) {
    const auto jigsaw = Core::HolderDynamicCast<CJigsawMiniGameCore>(core);
    if (!jigsaw) return false;
    const std::size_t pieces = jigsaw->GetPuzzles().size();
    for (std::size_t round = 0; round < 2 * pieces && jigsaw->GetState() == CMiniGameCoreBase::Playing; ++round) {
        play.Until([&] { return Idle(jigsaw); }, 5);
        // The puzzle list runs bottom to top as the pieces are drawn.
        Puzzle top;
        const auto& puzzles = jigsaw->GetPuzzles();
        for (auto it = puzzles.rbegin(); it != puzzles.rend() && !top; ++it)
            if ((*it)->GetPiece()->IsDragEnabled() && jigsaw->FindSlotOf(*it) == nullptr) top = *it;
        if (!top) break;
        const std::optional<Core::Vector2> grab = GrabPoint(top);
        if (!grab) break;
        const Core::THolder<CDragable> piece = top->GetPiece();
        const Core::Vector2 at = piece->GetParent()->LocalToWorld(piece->GetPosition());
        const Core::Vector2 place =
            jigsaw->GetLevelScene()->LocalToWorld(jigsaw->GetSlots().at(static_cast<std::size_t>(top->GetId()))->Position);
        play.Drag(*grab, *grab + (place - at));
    }
    play.Until([&] { return Idle(jigsaw); }, 5);
    play.Seconds(1);
    return true;
}

}  // namespace MiniGameWins
