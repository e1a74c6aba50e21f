#pragma once
// Solves a picture from the numbers along its lines as a player does: line
// by line, each line's cells that every placement of its runs agrees on,
// until no line tells more. Grids are [column][row]: 1 painted, 0 empty,
// -1 where the numbers leave the cell open.

#include <cstdint>
#include <vector>

namespace TestSupport {

using Runs = std::vector<int32_t>;
using NonogramGrid = std::vector<std::vector<int32_t>>;

NonogramGrid SolveByLines(const std::vector<Runs>& columnRuns, const std::vector<Runs>& rowRuns);

// The runs of painted cells of a line, in order.
Runs RunsOf(const std::vector<int32_t>& line);

}  // namespace TestSupport
