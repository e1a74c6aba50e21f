#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "PieceGrab.h"
#include "minigames/tangram/TanagramMiniGameCore.h"

namespace MiniGameWins {

// Drags each piece onto the place its shape fits in the square (the place
// the level's figure gives it), picking it up where no other piece lies
// over it and on the visible board; a piece hidden under others waits for
// a later round.
bool WinTangram(PlayDriver& play, const Core_& core) {
    const auto tangram = Core::HolderDynamicCast<CTanagramMiniGameCore>(core);
    if (!tangram) return false;
    const Core::Rect window = PlayWindow(*tangram);
    std::vector<bool> placed(tangram->GetPuzzles().size(), false);
    for (int round = 0; round < 4 && tangram->GetState() == CMiniGameCoreBase::Playing; ++round) {
        for (std::size_t i = 0; i < tangram->GetPuzzles().size(); ++i) {
            if (placed[i] || tangram->GetState() != CMiniGameCoreBase::Playing) continue;
            const auto puzzles = tangram->GetPuzzles();  // the drops reorder the list
            CJigsawMiniGameCore::Puzzle puzzle;
            for (const auto& p : puzzles)
                if (p->GetId() == static_cast<int32_t>(i)) puzzle = p;
            if (!puzzle) continue;
            std::vector<Core::THolder<Core::CComponent>> others;
            for (const auto& p : puzzles)
                if (p != puzzle) others.push_back(p->GetPiece());
            const Core::THolder<Core::CComponent> piece(puzzle->GetPiece());
            const auto grip = GrabPoint(piece, others, window);
            if (!grip) continue;
            const Core::THolder<Core::CContainer> level = piece->GetParent();
            const Core::Vector2 at = level->LocalToWorld(piece->GetPosition());
            const Core::Vector2 to = level->LocalToWorld(tangram->GetSlots()[static_cast<std::size_t>(puzzle->GetId())]->Position);
            play.Drag(*grip, *grip + (to - at));
            // The snap's flight and the check after it.
            play.Seconds(CTanagramMiniGameCore::kCheckDelay + 0.2f);
            placed[i] = true;
        }
    }
    play.Until([&] { return tangram->GetState() != CMiniGameCoreBase::Playing; }, 2);
    play.Seconds(1);
    return true;
}

}  // namespace MiniGameWins
