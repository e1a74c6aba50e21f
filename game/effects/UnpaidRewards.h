#pragma once
// Money that is on its way to the player: counted when the flight starts,
// paid when it arrives. A screen or panel taken apart first still pays
// what has not landed (so no reward is ever lost), and takes apart the
// pop-ups that waited for the flight, which no tree owns yet.

#include <functional>
#include <vector>

#include "core/tree/Component.h"
#include "core/tree/Holder.h"

class CUnpaidRewards {
public:
    // An amount set off, with the pop-up that shows it when it lands (none
    // for a flight without one).
    void Add(int amount, Core::THolder<Core::CComponent> popup = nullptr);
    // The amount landed: it is no longer owed.
    void Arrived(int amount);
    // Pays every amount still owed, oldest first, and forgets them.
    void PayOwed(const std::function<void(int)>& pay);
    // Takes apart the pop-ups that never joined a tree, and forgets them all.
    void DropUnshownPopups();

private:
    std::vector<int> m_owed;
    std::vector<Core::THolder<Core::CComponent>> m_popups;
};
