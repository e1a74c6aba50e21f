#pragma once
// What a room draws in front of its levels' items: the hand-written room
// (its folder's, as a level builds it) puts some pictures above the level
// scene (the basement's hook hangs at layer 250). Their screen rectangles,
// grown by how far they swing, are kept clear of items.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/tree/Rect.h"

namespace ContentMaker {

// By the room's name in its levels' data (their "Background", "BasementAnim"):
// the rectangles of its opaque pictures drawn above the level's items, whose
// lowest layer is `itemLayer`. Rooms that draw nothing there are left out.
std::map<std::string, std::vector<Core::Rect>> RoomCovers(const std::filesystem::path& root,
                                                          const std::vector<std::string>& rooms, int itemLayer);

}  // namespace ContentMaker
