/*
 * Owed amounts are kept in the order they were added. A popup is kept only when one is given, so
 * the two vectors need not line up.
 */
#include "game/effects/UnpaidRewards.h"

#include <algorithm>

#include "core/tree/Container.h"

void CUnpaidRewards::Add(int amount, Core::THolder<Core::CComponent> popup) {
    m_owed.push_back(amount);
    if (popup) m_popups.push_back(std::move(popup));
}

void CUnpaidRewards::Arrived(int amount) {
    // Only the first equal amount is removed: owed {5, 5} becomes {5}. An amount that is not owed
    // is ignored.
    auto owed = std::find(m_owed.begin(), m_owed.end(), amount);
    if (owed != m_owed.end()) m_owed.erase(owed);
}

void CUnpaidRewards::PayOwed(const std::function<void(int)>& pay) {
    std::vector<int> owed;
    owed.swap(m_owed);  // paying may reach back here
    for (int amount : owed) pay(amount);
}

void CUnpaidRewards::DropUnshownPopups() {
    std::vector<Core::THolder<Core::CComponent>> popups;
    popups.swap(m_popups);
    // Popups that have a parent belong to a tree and are left to it. Every popup is forgotten
    // either way.
    for (const auto& popup : popups)
        if (!popup->GetParent()) popup->Destroy();
}
