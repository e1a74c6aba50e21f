/*
 * Solves a picture line by line, as a player would. For each line, Place goes through every
 * placement of the line's runs that agrees with the known cells and records in canBe which values
 * each cell took: bit 1 means empty was possible, bit 2 means painted was possible. SolveLine then
 * fixes the cells that took only one value. SolveByLines repeats passes over all columns and then
 * all rows until a pass changes nothing. It returns the grid as it stands as soon as some line has
 * no placement at all.
 */
#include "support/NonogramSolver.h"

#include <cstddef>

namespace TestSupport {

namespace {

// Every placement of `runs` from run `next` on, cells from `at` on, that
// agrees with what is known; each one marks which values its cells take.
void Place(const Runs& runs, std::size_t next, std::size_t at, std::vector<int32_t>& cells,
           const std::vector<int32_t>& known, std::vector<int32_t>& canBe) {
    const std::size_t length = known.size();
    // Every run is placed, so the rest of the line must be empty, and a known painted cell there
    // rejects this placement.
    if (next == runs.size()) {
        for (std::size_t i = at; i < length; ++i)
            if (known[i] == 1) return;
        for (std::size_t i = at; i < length; ++i) cells[i] = 0;
        for (std::size_t i = 0; i < length; ++i) canBe[i] |= cells[i] == 1 ? 2 : 1;
        return;
    }
    const std::size_t run = static_cast<std::size_t>(runs[next]);
    for (std::size_t start = at; start + run <= length; ++start) {
        bool fits = true;
        // Cells skipped before the run must not be known painted, the run's own cells must not be
        // known empty, and the cell just after it must not be painted.
        for (std::size_t i = at; i < start && fits; ++i) fits = known[i] != 1;
        for (std::size_t i = start; i < start + run && fits; ++i) fits = known[i] != 0;
        if (start + run < length && fits) fits = known[start + run] != 1;
        if (!fits) {
            // Starting any later would leave this painted cell uncovered, so no later start can
            // work.
            if (known[start] == 1) return;  // a painted cell left behind ends the search
            continue;
        }
        for (std::size_t i = at; i < start; ++i) cells[i] = 0;
        for (std::size_t i = start; i < start + run; ++i) cells[i] = 1;
        std::size_t after = start + run;
        // A separator cell keeps the next run at least one cell away.
        if (after < length) cells[after++] = 0;
        Place(runs, next + 1, after, cells, known, canBe);
        if (known[start] == 1) return;
    }
}

// Tightens a line; false when no placement agrees with it.
bool SolveLine(const Runs& runs, std::vector<int32_t>& line, bool& changed) {
    std::vector<int32_t> cells(line.size(), 0), canBe(line.size(), 0);
    Place(runs, 0, 0, cells, line, canBe);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (canBe[i] == 0) return false;
        // canBe 2 gives painted, 1 gives empty, and 3 (both seen) gives -1 open.
        const int32_t value = canBe[i] == 2 ? 1 : canBe[i] == 1 ? 0 : -1;
        if (value != line[i]) {
            line[i] = value;
            changed = true;
        }
    }
    return true;
}

}  // namespace

// Both 0 and -1 end a run: {1,1,0,1,1,1} gives {2,3}.
Runs RunsOf(const std::vector<int32_t>& line) {
    Runs runs;
    int32_t run = 0;
    for (int32_t cell : line) {
        if (cell == 1) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0) runs.push_back(run);
    return runs;
}

NonogramGrid SolveByLines(const std::vector<Runs>& columnRuns, const std::vector<Runs>& rowRuns) {
    const std::size_t columns = columnRuns.size(), rows = rowRuns.size();
    NonogramGrid grid(columns, std::vector<int32_t>(rows, -1));
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t c = 0; c < columns; ++c)
            if (!SolveLine(columnRuns[c], grid[c], changed)) return grid;
        for (std::size_t r = 0; r < rows; ++r) {
            // A row is copied out of the [column][row] grid, solved, and written back.
            std::vector<int32_t> line(columns);
            for (std::size_t c = 0; c < columns; ++c) line[c] = grid[c][r];
            if (!SolveLine(rowRuns[r], line, changed)) return grid;
            for (std::size_t c = 0; c < columns; ++c) grid[c][r] = line[c];
        }
    }
    return grid;
}

}  // namespace TestSupport
