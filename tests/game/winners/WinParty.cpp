#include <algorithm>
#include <map>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "PieceGrab.h"
#include "minigames/party/PartyPuzzleMiniGameCore.h"

namespace MiniGameWins {

namespace {

using Chip = CPartyPuzzleMiniGameCore::Chip;

// Whether a chip of code `a` fits beside one of code `b` lying to its left
// (or above): a's left (top) edge against b's right (bottom) edge.
bool FitsAfter(const std::string& a, const std::string& b, bool above) {
    if (a.size() != 4 || b.size() != 4) return true;  // the wild chip
    return above ? a[1] == b[3] : a[0] == b[2];
}

// Seats a chip code on every seat in reading order so that touching edges
// agree: the codes left to place, and per seat the one chosen.
bool Seat(const std::vector<int>& seats, int width, std::map<std::string, int>& left, std::map<int, std::string>& placed,
          std::size_t at) {
    if (at == seats.size()) return true;
    const int cell = seats[at];
    for (auto& [code, count] : left) {
        if (count == 0) continue;
        const bool leftFits = cell % width == 0 || !placed.count(cell - 1) || FitsAfter(code, placed[cell - 1], false);
        const bool topFits = !placed.count(cell - width) || FitsAfter(code, placed[cell - width], true);
        if (!leftFits || !topFits) continue;
        --count;
        placed[cell] = code;
        if (Seat(seats, width, left, placed, at + 1)) return true;
        placed.erase(cell);
        ++count;
    }
    return false;
}

}  // namespace

// Reads what the player sees: the seats of the table and each chip's edge
// colours. Works out which chip goes on which seat so that touching edges
// agree, then drags the chips there one by one, taking each where no other
// chip lies over it.
bool WinParty(PlayDriver& play, const Core_& core) {
    const auto party = Core::HolderDynamicCast<CPartyPuzzleMiniGameCore>(core);
    if (!party || !party->GetLevelInfo()) return false;
    const int width = party->GetLevelInfo()->BoardSize.First;
    const auto idle = [&] { return party->GetMainWorker().GetActions().empty(); };
    play.Until(idle, 5);

    std::vector<int> seats;
    for (std::size_t i = 0; i < party->GetSlots().size(); ++i)
        if (party->GetSlots()[i]) seats.push_back(static_cast<int>(i));
    std::map<std::string, int> codes;
    for (const Chip& chip : party->GetChips()) ++codes[chip->GetCode()];
    std::map<int, std::string> placed;
    if (!Seat(seats, width, codes, placed, 0)) return true;

    // Which chip for which seat: any chip of the code.
    std::map<int, Chip> plan;
    std::vector<Chip> free = party->GetChips();
    for (const auto& [cell, code] : placed) {
        const auto chip = std::find_if(free.begin(), free.end(), [&](const Chip& c) { return c->GetCode() == code; });
        plan[cell] = *chip;
        free.erase(chip);
    }
    const Core::Rect window = PlayWindow(*party);
    while (!plan.empty()) {
        // The first chip in the order the chips take the mouse that can be taken alone.
        bool moved = false;
        std::vector<Core::THolder<Core::CComponent>> before;
        for (const Chip& chip : party->GetChips()) {
            const auto scene = chip->GetScene();
            const auto seat = std::find_if(plan.begin(), plan.end(), [&](const auto& entry) { return entry.second == chip; });
            const auto grab = seat != plan.end() ? GrabPoint(scene, before, window) : std::nullopt;
            before.push_back(scene);
            if (!grab) continue;
            const auto slot = party->GetSlots()[static_cast<std::size_t>(seat->first)];
            const Core::Vector2 target = slot->GetScene()->LocalToWorld({0, 0});
            const Core::Vector2 centre = scene->LocalToWorld({0, 0});
            play.Drag(*grab, target + (*grab - centre));
            play.Until([&] { return slot->GetChip() == chip && idle(); }, 3);
            plan.erase(seat);
            moved = true;
            break;
        }
        if (!moved) break;
    }
    play.Until([&] { return party->GetState() == CMiniGameCoreBase::Won && idle(); }, 10);
    return true;
}

}  // namespace MiniGameWins
