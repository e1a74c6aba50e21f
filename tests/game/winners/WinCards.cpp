#include <algorithm>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/cards/CardsPuzzleMiniGameCore.h"

namespace MiniGameWins {

// Reads the table as a player does: the rank on each pile's top card and
// on each card of the lower row, the score and the record. Collects the
// longest pile once it alone beats the record; else lays a lower card on
// the longest pile whose top is one rank above or below it; with no such
// card, collects the longest pile (which deals a new one from the stock).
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
        // The move that grows the longest pile: long piles score most.
        std::size_t bestCard = 0, bestPile = piles.size();
        for (std::size_t k = 0; k < cards->GetRow().size(); ++k) {
            const Card card = cards->GetRow()[k];
            if (!card->GetScene()->IsVisible() || !card->GetScene()->IsDragEnabled()) continue;
            for (std::size_t p = 0; p < piles.size(); ++p) {
                if (piles[p].empty() || !CCardsPuzzleMiniGameCore::CanStack(card, piles[p].back())) continue;
                if (bestPile == piles.size() || piles[p].size() > piles[bestPile].size()) bestCard = k, bestPile = p;
            }
        }
        const bool laid = bestPile < piles.size();
        if (laid) {
            const std::size_t before = piles[bestPile].size();
            play.Drag(centre(cards->GetRow()[bestCard]), centre(piles[bestPile].back()));
            play.Until([&] { return piles[bestPile].size() != before && idle(); }, 3);
        }
        if (!laid && !piles[longest].empty()) collect(longest);
        // Every pile collected: the next is dealt from the stock a moment
        // later (longer than a frame when frames are long).
        const auto anyDealt = [&] {
            return std::any_of(piles.begin(), piles.end(), [](const auto& pile) { return !pile.empty(); });
        };
        if (!laid && piles[longest].empty() && !play.Until(anyDealt, 2)) break;
    }
    play.Until([&] { return cards->GetState() == CMiniGameCoreBase::Won && idle(); }, 5);
    return true;
}

}  // namespace MiniGameWins
