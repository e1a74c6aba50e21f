#pragma once
// The fewest one-cell pushes that bring every block of a slider level that
// has a mark onto it: what a player works out from the blocks and the marks
// on the box. The winner plays them; the sample levels' test asks that
// every level has them.

#include <optional>
#include <utility>
#include <vector>

#include "game/data/minigames/SliderPuzzleLevelInfo.h"

namespace TestSupport {

struct SliderPush {
    std::size_t block;  // in the level's order
    int dx, dy;         // one cell along one axis
};

// From the given cells, one per block of the level (the cell of its mask's
// top-left corner); none when no pushes reach the marks.
std::optional<std::vector<SliderPush>> SolveSlider(const CSliderPuzzleLevelInfo& level,
                                                   const std::vector<std::pair<int, int>>& cells);

}  // namespace TestSupport
