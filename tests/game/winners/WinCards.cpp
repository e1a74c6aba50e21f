#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/cards/CardsPuzzleMiniGameCore.h"

namespace MiniGameWins {

// Reads the table as a player does: the rank on each pile's top card and
// on each card of the lower row, the score and the record. Collects the
// longest pile once it alone beats the record; else lays a lower card on a
// pile one rank above or below it; with no such card, collects the longest
// pile (which deals a new one from the stock).
bool WinCards(PlayDriver& play, const Core_& core) {
    const auto cards = Core::HolderDynamicCast<CCardsPuzzleMiniGameCore>(core);
    if (!cards) return false;
    using Card = CCardsPuzzleMiniGameCore::Card;
    const auto idle = [&] { return cards->GetMainWorker().GetActions().empty(); };
    const auto centre = [](const Card& card) { return card->GetScene()->LocalToWorld({0, 0}); };
    for (int round = 0; round < 300 && cards->GetState() == CMiniGameCoreBase::Playing; ++round) {
        play.Until(idle, 5);
        const auto& piles = cards->GetPiles();
        std::size_t longest = 0;
        for (std::size_t p = 1; p < piles.size(); ++p)
            if (piles[p].size() > piles[longest].size()) longest = p;
        const auto collect = [&](std::size_t p) {
            const std::size_t before = piles[p].size();
            play.Click(centre(piles[p].back()));
            play.Until([&] { return piles[p].size() != before && idle(); }, 3);
        };
        const int needed = cards->GetRecord() - cards->GetScore() + 1;
        if (piles[longest].size() >= 2 && static_cast<int>(piles[longest].size()) >= needed) {
            collect(longest);
            continue;
        }
        bool laid = false;
        for (std::size_t k = 0; k < cards->GetRow().size() && !laid; ++k) {
            const Card card = cards->GetRow()[k];
            if (!card->GetScene()->IsVisible() || !card->GetScene()->IsDragEnabled()) continue;
            for (std::size_t p = 0; p < piles.size() && !laid; ++p) {
                if (piles[p].empty() || !CCardsPuzzleMiniGameCore::CanStack(card, piles[p].back())) continue;
                const std::size_t before = piles[p].size();
                play.Drag(centre(card), centre(piles[p].back()));
                play.Until([&] { return piles[p].size() != before && idle(); }, 3);
                laid = true;
            }
        }
        if (!laid && !piles[longest].empty()) collect(longest);
        if (!laid && piles[longest].empty()) break;
    }
    play.Until([&] { return cards->GetState() == CMiniGameCoreBase::Won && idle(); }, 5);
    return true;
}

}  // namespace MiniGameWins
