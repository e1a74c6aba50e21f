#pragma once
// Sample levels of the light puzzle, eight of them: the ray leaves the same
// lamp in each and runs through two to four mirrors at the corners of its way to the gem, and one more
// mirror stands off the way. `LightSolutions` gives, per level, the quarter
// turns of its mirrors that lead the ray to the gem.

#include <vector>

#include "game/data/minigames/MiniGameTables.h"

namespace ContentMaker {

std::vector<CLightPuzzleLevelInfo> LightLevels();
std::vector<std::vector<int>> LightSolutions();

}  // namespace ContentMaker
