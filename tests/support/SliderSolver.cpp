/*
 * Finds the fewest one-cell pushes by breadth-first search over the blocks' cells. Each state
 * pushes each block one cell in each of four directions and keeps the result only if the block
 * still fits. cameFrom records each state's predecessor and push, and it also serves as the
 * visited set. Because states leave the queue in order of push count, the first one with every
 * marked block on its mark is a shortest solution, and its path is rebuilt back to the start.
 */
#include "SliderSolver.h"

#include <map>
#include <queue>

namespace TestSupport {

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Whether block `moving` fits the grid at its cell in `cells` over cells
// no other block's mask takes.
bool Fits(const CSliderPuzzleLevelInfo& level, const Cells& cells, std::size_t moving) {
    const int columns = level.BoardSize.First, rows = level.BoardSize.Second;
    const CSliderItemInfo& block = level.Pieces[moving];
    const auto [column, row] = cells[moving];
    // The block's bounding box must lie wholly inside the board.
    if (column < 0 || row < 0 || column + block.Size.First > columns || row + block.Size.Second > rows) return false;
    // Marks the mask cells of the other blocks that fall inside the board; masks are row-major,
    // with cell (i, j) at i + width × j.
    std::vector<bool> taken(static_cast<std::size_t>(columns * rows), false);
    for (std::size_t b = 0; b < cells.size(); ++b) {
        const CSliderItemInfo& other = level.Pieces[b];
        if (b == moving) continue;
        for (int j = 0; j < other.Size.Second; ++j)
            for (int i = 0; i < other.Size.First; ++i) {
                const int c = cells[b].first + i, r = cells[b].second + j;
                if (other.Shape[static_cast<std::size_t>(i + other.Size.First * j)] != 0 && c >= 0 && r >= 0 &&
                    c < columns && r < rows)
                    taken[static_cast<std::size_t>(r * columns + c)] = true;
            }
    }
    for (int j = 0; j < block.Size.Second; ++j)
        for (int i = 0; i < block.Size.First; ++i)
            if (block.Shape[static_cast<std::size_t>(i + block.Size.First * j)] != 0 &&
                taken[static_cast<std::size_t>((row + j) * columns + column + i)])
                return false;
    return true;
}

bool OnMarks(const CSliderPuzzleLevelInfo& level, const Cells& cells) {
    for (std::size_t b = 0; b < cells.size(); ++b) {
        const COptionalRange& mark = level.Pieces[b].TargetCell;
        // A target of (-1, -1) is skipped, so such a block may end anywhere.
        if (mark.First == -1 && mark.Second == -1) continue;
        if (cells[b] != std::make_pair(mark.First, mark.Second)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<SliderPush>> SolveSlider(const CSliderPuzzleLevelInfo& level, const Cells& start) {
    // Without exactly one cell per block there is no answer.
    if (start.size() != level.Pieces.size()) return std::nullopt;
    // The start maps to itself with a placeholder push that is never read, because the rebuild
    // stops at the start.
    std::map<Cells, std::pair<Cells, SliderPush>> cameFrom{{start, {start, {0, 0, 0}}}};
    std::queue<Cells> open;
    open.push(start);
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        const Cells cells = open.front();
        open.pop();
        // The goal is tested when a state is dequeued, so a start already on its marks yields an
        // empty list.
        if (OnMarks(level, cells)) {
            std::vector<SliderPush> pushes;
            // Walks back through predecessors, inserting at the front so the pushes come out in
            // playing order.
            for (Cells at = cells; at != start; at = cameFrom[at].first) pushes.insert(pushes.begin(), cameFrom[at].second);
            return pushes;
        }
        for (std::size_t b = 0; b < cells.size(); ++b)
            for (const auto& step : steps) {
                Cells next = cells;
                next[b].first += step[0];
                next[b].second += step[1];
                // The visited check comes first, so Fits runs only for new states.
                if (cameFrom.count(next) || !Fits(level, next, b)) continue;
                cameFrom[next] = {cells, {b, step[0], step[1]}};
                open.push(next);
            }
    }
    return std::nullopt;
}

}  // namespace TestSupport
