#pragma once
// Sample levels of the two-match and treasure-dig games, eight each: more
// orders to complete, and larger boards with more jellyfish, from level to
// level. Every board keeps its cells clear of the tool icons. The eight
// trivia levels ask three questions of three answers, one of them right.

#include <vector>

#include "game/data/minigames/MiniGameTables.h"

namespace ContentMaker {

std::vector<CTwoMachLevelInfo> TwoMachLevels();
std::vector<CTreasureDigLevelInfo> TreasureDigLevels();
std::vector<CTriviaPuzzleLevelInfo> TriviaLevels();

}  // namespace ContentMaker
