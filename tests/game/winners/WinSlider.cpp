/*
 * Solves the slider level from the blocks' grid cells, then replays each push as a mouse drag that
 * starts on a cell the block really occupies, waiting for the core's actions to drain between
 * drags. GrabPoint finds that cell by hit-testing the middle of each masked cell of the block.
 * After the pushes the key block is dragged right past the exit point, and play waits for the game
 * to leave Playing.
 */
#include <optional>
#include <utility>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/slider/SliderPuzzleMinigameCore.h"
#include "support/SliderSolver.h"

namespace MiniGameWins {

namespace {

using Item = CSliderPuzzleMinigameCore::Item;

// A window point over one of the block's own cells where a press picks it.
std::optional<Core::Vector2> GrabPoint(const Core::THolder<CSliderPuzzleMinigameCore>& slider, const Item& block,
                                       const CSliderPuzzleLevelInfo& level) {
    const auto place = slider->GetBox()->GetCover()->GetGridPlace();
    // Half a cell is added to the position CellToPosition gives; with 64 by 64 cells the probe
    // lies 32 right and 32 down of it.
    const Core::Vector2 half(level.CellSize.First / 2.0f, level.CellSize.Second / 2.0f);
    for (int j = 0; j < block->GetHeight(); ++j)
        for (int i = 0; i < block->GetWidth(); ++i) {
            // Cells with a zero mask are outside the block's shape and cannot pick it.
            if (block->MaskAt(i, j) == 0) continue;
            const Core::Vector2 p = place->LocalToWorld(
                slider->CellToPosition(block->Column + static_cast<float>(i), block->Row + static_cast<float>(j)) + half);
            // Only a point whose hit test returns this very block is used, so the press never
            // takes a neighbour.
            if (slider->FindItemAt(p) == block) return p;
        }
    return std::nullopt;
}

}  // namespace

// Works out the pushes that bring every marked block onto its mark, makes
// each with a drag over the block, then drags the key block to the right
// out through the exit.
bool WinSlider(PlayDriver& play, const Core_& core) {
    const auto slider = Core::HolderDynamicCast<CSliderPuzzleMinigameCore>(core);
    if (!slider || !slider->GetLevelInfo()) return false;
    const CSliderPuzzleLevelInfo& level = *slider->GetLevelInfo();
    const std::vector<Item>& blocks = slider->GetItems();
    std::vector<std::pair<int, int>> cells;
    // Grid cells are truncated from the blocks' float columns and rows, in the same order as
    // GetItems.
    for (const Item& block : blocks) cells.emplace_back(static_cast<int>(block->Column), static_cast<int>(block->Row));
    const auto pushes = TestSupport::SolveSlider(level, cells);
    // With no solution the level is left unplayed.
    if (!pushes) return true;

    // Each unit of dx or dy drags 10 beyond one step, so dx = -1 gives -(kStepDistance + 10).
    const float push = CSliderPuzzleMinigameCore::kStepDistance + 10;
    auto idle = [&] { return slider->GetActions().empty(); };
    for (const TestSupport::SliderPush& step : *pushes) {
        if (slider->GetState() != CMiniGameCoreBase::Playing) break;
        play.Until(idle, 5);
        // step.block indexes the list the cells were read from.
        const auto from = GrabPoint(slider, blocks.at(step.block), level);
        if (!from) return true;
        play.Drag(*from, *from + Core::Vector2(step.dx * push, step.dy * push), 3);
    }
    play.Until(idle, 5);
    if (slider->GetState() == CMiniGameCoreBase::Playing) {
        const Item key = slider->FindKeyItem();
        const auto from = key ? GrabPoint(slider, key, level) : std::nullopt;
        if (!from) return true;
        // Horizontal distance from the key's scene x to the exit, plus 10.
        const float way = slider->GetExitPoint().x - key->GetScene()->GetPosition().x + 10;
        play.Drag(*from, *from + Core::Vector2(way, 0), 6);
    }
    play.Until([&] { return idle() && slider->GetState() != CMiniGameCoreBase::Playing; }, 10);
    return true;
}

}  // namespace MiniGameWins
