#pragma once
// Sample levels of the gears, squid tentacles and tangram puzzles, eight
// each. Every gear chain reaches its target when the loose gears go on the
// free pins in order; every squid figure is a ring drawn tangled, which
// can always be untangled; the tangram levels scatter their pieces in
// bands like the jigsaw's.

#include <vector>

#include "game/data/minigames/MiniGameTables.h"

namespace ContentMaker {

std::vector<CGears2LevelInfo> GearsLevels();
std::vector<CSquidTentaclesLevelInfo> SquidTentaclesLevels();
std::vector<CJigsawLevelInfo> TanagramLevels();

}  // namespace ContentMaker
