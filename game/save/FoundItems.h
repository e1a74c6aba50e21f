#pragma once
// What the game does with a player's found items and quest counts: the
// player's inventory, or any other list of found items (a level's).

#include <string>
#include <vector>

#include "game/save/PlayerRecords.h"

// Erases the first item of that name; false when there is none.
bool EraseFirstFoundItem(std::vector<CInventoryItem>& items, const std::wstring& name);

// A quest's items are all found once the count reaches the required one; at
// least, not equal, since a saved count may run past it.
inline bool IsQuestComplete(const CQuestState& state) { return state.Collected >= state.Required; }
