/*
 * Clicks memory cards through the PlayDriver for at most 40 rounds while the game is playing, then
 * waits two seconds. Each round waits for the last pair to resolve, then picks its cards from the
 * closed idle ones using the faces recorded so far.
 */
#include <map>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/memory/MemoryMiniGameCore.h"

namespace MiniGameWins {

// Turns the cards two at a time, remembering each face once it has been seen:
// a known pair first; else an unseen card and, when its partner is known, that one.
bool WinMemory(PlayDriver& play, const Core_& core) {
    const auto memory = Core::HolderDynamicCast<CMemoryMiniGameCore>(core);
    if (!memory) return false;
    // Maps each card object to the picture read after turning it; entries stay, but matched cards
    // leave the closed list.
    std::map<CMemoryCard*, int> seen;
    auto turn = [&](const CMemoryMiniGameCore::Card& card) {
        const auto point = PlayDriver::PointOn(Core::THolder<Core::CComponent>(card->GetContainer()));
        if (point) play.Click(*point);
        play.Until([&] { return !card->IsClosed() && !card->IsBusy(); }, 3);
        seen[card.Get()] = card->GetPicture();
    };
    for (int round = 0; round < 40 && memory->GetState() == CMiniGameCoreBase::Playing; ++round) {
        // Reads closed cards only after the previous pair has matched or turned back.
        play.Until([&] { return memory->GetSelectedCards().empty() && memory->GetOpenedCards().empty(); }, 5);
        std::vector<CMemoryMiniGameCore::Card> closed;
        for (const auto& card : memory->GetCards())
            if (card->IsClosed() && !card->IsBusy()) closed.push_back(card);
        if (closed.empty()) break;
        CMemoryMiniGameCore::Card first, second;
        // Only the first matching pair is kept; a != b stops a card pairing with itself.
        for (const auto& a : closed)
            for (const auto& b : closed)
                if (!first && a != b && seen.count(a.Get()) && seen.count(b.Get()) && seen[a.Get()] == seen[b.Get()]) {
                    first = a;
                    second = b;
                }
        if (first) {
            turn(first);
            turn(second);
            continue;
        }
        for (const auto& card : closed)
            if (!first && !seen.count(card.Get())) first = card;
        // Every closed card is known yet none pairs, so the first one is turned anyway.
        if (!first) first = closed.front();
        turn(first);
        // The second card is, in order: the known partner of the first's face, an unseen card, or
        // any other closed card; with one closed card left, none is turned.
        for (const auto& card : closed)
            if (!second && card != first && seen.count(card.Get()) && seen[card.Get()] == seen[first.Get()]) second = card;
        for (const auto& card : closed)
            if (!second && card != first && !seen.count(card.Get())) second = card;
        if (!second)
            for (const auto& card : closed)
                if (!second && card != first) second = card;
        if (second) turn(second);
    }
    play.Seconds(2);
    return true;
}

}  // namespace MiniGameWins
