#pragma once
// Sample levels of the invisible painting: eight small pictures, from 5 x 5
// to 10 x 10 cells, each following from its numbers line by line.

#include <vector>

#include "game/data/minigames/MiniGameTables.h"

namespace ContentMaker {

std::vector<CInvisiblePaintingLevelInfo> PaintingLevels();

}  // namespace ContentMaker
