#include <array>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "game/transitions/TransitionQueue.h"
#include "minigames/sudoku/SudokuMiniGameCore.h"

namespace MiniGameWins {

namespace {

using Grid = std::array<int, CSudokuMiniGameCore::kCells>;

bool Allowed(const Grid& grid, int cell, int digit) {
    const int row = cell / 9, column = cell % 9;
    const int boxRow = row / 3 * 3, boxColumn = column / 3 * 3;
    for (int i = 0; i < 9; ++i) {
        if (grid[row * 9 + i] == digit || grid[i * 9 + column] == digit) return false;
        if (grid[(boxRow + i / 3) * 9 + boxColumn + i % 3] == digit) return false;
    }
    return true;
}

// Fills every empty cell (0) so that no digit repeats; false when none can.
bool Solve(Grid& grid, int from = 0) {
    while (from < CSudokuMiniGameCore::kCells && grid[from] != 0) ++from;
    if (from == CSudokuMiniGameCore::kCells) return true;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!Allowed(grid, from, digit)) continue;
        grid[from] = digit;
        if (Solve(grid, from + 1)) return true;
    }
    grid[from] = 0;
    return false;
}

bool Settled() { return CTransitionQueue::Instance().GetActions().empty(); }

}  // namespace

// Solves the board from the given digits printed on it, then fills each
// other cell: a click on the cell opens the picker over it, a click on the
// digit's field of the picker puts it in.
bool WinSudoku(PlayDriver& play, const Core_& core) {
    const auto sudoku = Core::HolderDynamicCast<CSudokuMiniGameCore>(core);
    if (!sudoku) return false;
    const CSudokuMiniGameCore::SlotList& slots = sudoku->GetSlots();
    if (slots.size() != CSudokuMiniGameCore::kCells) return true;
    Grid solution{};
    for (std::size_t k = 0; k < slots.size(); ++k) solution[k] = slots[k]->IsFixed() ? slots[k]->GetValue() : 0;
    if (!Solve(solution)) return true;

    for (std::size_t k = 0; k < slots.size() && sudoku->GetState() == CMiniGameCoreBase::Playing; ++k) {
        const CSudokuMiniGameCore::Slot& slot = slots[k];
        if (slot->IsFixed() || slot->GetValue() == solution[k]) continue;
        play.Until(Settled, 5);
        play.Click(sudoku->GetRoot()->LocalToWorld(slot->GetCell()->GetPosition()));
        if (!play.Until([&] { return sudoku->GetOpenPicker() && Settled(); }, 5)) return true;
        const Anims::PartList& fields = sudoku->GetOpenPicker()->GetFrames();
        const auto point = PlayDriver::PointOn(fields.at(static_cast<std::size_t>(solution[k] - 1)));
        if (!point) return true;
        play.MoveTo(*point);
        play.Click(*point);
        play.Until([&] { return !sudoku->GetOpenPicker() && Settled(); }, 5);
    }
    play.Seconds(1);
    return true;
}

}  // namespace MiniGameWins
