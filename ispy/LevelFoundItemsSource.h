#pragma once
// ILevelFoundItemsSource: what the level statistics screen asks of the
// screen that opens it, the items found in the level. The game screen
// answers, so the statistics screen needs no header of the game screen.

#include <vector>

#include "game/save/PlayerRecords.h"

class ILevelFoundItemsSource {
public:
    virtual ~ILevelFoundItemsSource() = default;
    // The level's found items; null when no level's board is there.
    virtual std::vector<CInventoryItem>* GetLevelFoundItems() = 0;
};
