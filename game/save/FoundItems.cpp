/*
 * Removes only the first item whose Name matches; later items of that name stay, in their order.
 */
#include "game/save/FoundItems.h"

#include <algorithm>

bool EraseFirstFoundItem(std::vector<CInventoryItem>& items, const std::wstring& name) {
    auto item = std::find_if(items.begin(), items.end(), [&](const CInventoryItem& i) { return i.Name == name; });
    if (item == items.end()) return false;
    items.erase(item);
    return true;
}
