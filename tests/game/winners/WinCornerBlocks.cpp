#include <algorithm>
#include <map>
#include <utility>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/cornerblocks/CornerBlocksMiniGameCore.h"

namespace MiniGameWins {

// Reads the field as a player does: the jellyfish in each cell and which
// cells show the mark of a catch. Each round drags the net over the
// rectangle, at least two cells each way, whose four corners show one kind
// and which holds the most cells not caught yet (the larger on a tie).
bool WinCornerBlocks(PlayDriver& play, const Core_& core) {
    const auto blocks = Core::HolderDynamicCast<CCornerBlocksMiniGameCore>(core);
    if (!blocks) return false;
    using Slot = CCornerBlocksMiniGameCore::Slot;
    // Nothing moves: every jellyfish has popped in and no corner flashes.
    const auto settled = [&] {
        if (!blocks->GetMainWorker().GetActions().empty()) return false;
        return std::none_of(blocks->GetSlots().begin(), blocks->GetSlots().end(),
                            [](const Slot& block) { return block->GetScene()->IsPlaying(); });
    };
    for (int round = 0; round < 200 && blocks->GetState() == CMiniGameCoreBase::Playing; ++round) {
        play.Until(settled, 5);
        std::map<std::pair<int, int>, Slot> at;
        for (const Slot& block : blocks->GetSlots()) at[{block->GetColumn(), block->GetRow()}] = block;
        Slot from, to;
        std::pair<int, int> best{-1, -1};  // cells not caught, cells
        for (const auto& [a, first] : at)
            for (const auto& [c, last] : at) {
                if (c.first <= a.first || c.second <= a.second) continue;
                const Slot b = at[{a.first, c.second}], d = at[{c.first, a.second}];
                if (!(first->GetKind() == last->GetKind() && b->GetKind() == d->GetKind() &&
                      first->GetKind() == b->GetKind()))
                    continue;
                std::pair<int, int> score{0, (c.first - a.first + 1) * (c.second - a.second + 1)};
                for (int column = a.first; column <= c.first; ++column)
                    for (int row = a.second; row <= c.second; ++row) score.first += at[{column, row}]->IsCaught() ? 0 : 1;
                if (score > best) {
                    best = score;
                    from = first;
                    to = last;
                }
            }
        if (!from) break;
        const auto centre = [](const Slot& block) { return PlayDriver::PointOn(Core::THolder<Core::CComponent>(block->GetScene())); };
        const auto start = centre(from), end = centre(to);
        if (!start || !end) break;
        play.Drag(*start, *end);
    }
    play.Until([&] { return blocks->GetState() == CMiniGameCoreBase::Won && settled(); }, 5);
    return true;
}

}  // namespace MiniGameWins
