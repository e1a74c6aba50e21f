#pragma once
// Sample levels of the board puzzles: pipes, party and corner blocks, eight
// each, all solvable.

#include <vector>

#include "game/data/minigames/MiniGameTables.h"

namespace ContentMaker {

std::vector<CPipeLevelInfo> PipeLevels();
std::vector<CPartyPuzzleLevelInfo> PartyLevels();
std::vector<CCornerBlocksLevelInfo> CornerBlocksLevels();

}  // namespace ContentMaker
