#pragma once
// Sample levels of the two-match game, eight of them: more orders to
// complete from level to level.

#include <vector>

#include "game/data/minigames/MiniGameTables.h"

namespace ContentMaker {

std::vector<CTwoMachLevelInfo> TwoMachLevels();

}  // namespace ContentMaker
