#pragma once
// CItemCellInfo: one row of the inventory's item lists, copied into lists
// in display order. A for-sale row shows an item the player may sell; a
// quest row an item that an accepted quest asks for, with the quest's
// reward and progress.

#include <cstdint>
#include <string>

struct CItemCellInfo {
    // The item's name, as in the player's found items.
    std::wstring name;
    // For-sale rows: the item's price; quest rows: the quest's money reward.
    std::int32_t value = 0;
    // An accepted quest asks for the item: the row is a quest row.
    bool questItem = false;
    // Quest rows: the quest has all the items it asks for.
    bool done = false;
    // Quest rows: items collected and items required.
    std::int32_t count = 0;
    std::int32_t required = 0;

    bool operator==(const CItemCellInfo&) const = default;
};
