#pragma once
// Sample levels of memory, sudoku, jigsaw, spot-the-difference, slider and
// piano, eight each, small at first and growing level by level. The
// pictures of these games (minigames/*Pictures.h) are painted from the
// same tables where a level's data shows on them.

#include <vector>

#include "game/data/minigames/MiniGameTables.h"

namespace ContentMaker {

std::vector<CMemoryLevelInfo> MemoryLevels();
std::vector<CSudokuLevelInfo> SudokuLevels();
std::vector<CJigsawLevelInfo> JigsawLevels();
std::vector<CDifferenceLevelInfo> DifferenceLevels();
std::vector<CSliderPuzzleLevelInfo> SliderLevels();
std::vector<CPianoMemoryLevelInfo> PianoLevels();

}  // namespace ContentMaker
