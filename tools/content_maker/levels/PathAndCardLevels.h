#pragma once
// Sample levels of the bus lines, carpet samples and cards puzzles, eight
// each. Every bus figure can be traced in one stroke; every carpet board
// has room for its samples and the three a player's mistakes can add.

#include <vector>

#include "game/data/minigames/MiniGameTables.h"

namespace ContentMaker {

std::vector<CBusPuzzleLevelInfo> BusLevels();
std::vector<CCarpetSamplesLevelInfo> CarpetSamplesLevels();
std::vector<CCardsPuzzleLevelInfo> CardsLevels();

}  // namespace ContentMaker
