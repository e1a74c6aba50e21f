#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/painting/InvisiblePaintingMiniGameCore.h"
#include "support/NonogramSolver.h"

namespace MiniGameWins {

// Solves the picture from the numbers beside its lines, then clicks every
// cell whose paint differs from the solution (a click toggles a cell).
bool WinPainting(PlayDriver& play, const Core_& core) {
    const auto painting = Core::HolderDynamicCast<CInvisiblePaintingMiniGameCore>(core);
    if (!painting) return false;
    // The numbers as they stand: aligned to the end, leading places empty.
    std::vector<TestSupport::Runs> columnRuns, rowRuns;
    for (const std::vector<int32_t>& column : painting->GetColumnClues()) {
        columnRuns.emplace_back();
        for (int32_t run : column)
            if (run > 0) columnRuns.back().push_back(run);
    }
    const auto& rowClues = painting->GetRowClues();
    const std::size_t rows = rowClues.empty() ? 0 : rowClues.front().size();
    for (std::size_t r = 0; r < rows; ++r) {
        rowRuns.emplace_back();
        for (const std::vector<int32_t>& place : rowClues)
            if (place[r] > 0) rowRuns.back().push_back(place[r]);
    }
    const TestSupport::NonogramGrid solution = TestSupport::SolveByLines(columnRuns, rowRuns);
    for (const auto& cell : painting->GetCells()) {
        if (painting->GetState() != CMiniGameCoreBase::Playing) break;
        const int32_t wanted = solution[static_cast<std::size_t>(cell->GetFirst())][static_cast<std::size_t>(cell->GetSecond())];
        if (wanted < 0 || (wanted == 1) == !cell->IsEmpty()) continue;
        if (const auto point = PlayDriver::PointOn(Core::THolder<Core::CComponent>(cell->GetAnimation())))
            play.Click(*point);
    }
    play.Until([&] { return painting->GetState() != CMiniGameCoreBase::Playing; }, 2);
    return true;
}

}  // namespace MiniGameWins
