#include <map>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/slider/SliderPuzzleMinigameCore.h"

namespace MiniGameWins {

namespace {

using Item = CSliderPuzzleMinigameCore::Item;
using Cells = std::vector<std::pair<int, int>>;  // each block's cell, in the core's order

struct Move {
    std::size_t block;
    int dx, dy;
};

struct Board {
    int columns, rows;
    std::vector<Item> blocks;

    bool Fits(const Cells& cells, std::size_t moving, int column, int row) const {
        const Item& block = blocks[moving];
        if (column < 0 || row < 0 || column + block->GetWidth() > columns || row + block->GetHeight() > rows) return false;
        std::vector<bool> taken(static_cast<std::size_t>(columns * rows), false);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (b == moving) continue;
            for (int j = 0; j < blocks[b]->GetHeight(); ++j)
                for (int i = 0; i < blocks[b]->GetWidth(); ++i)
                    if (blocks[b]->MaskAt(i, j) != 0) {
                        const int c = cells[b].first + i, r = cells[b].second + j;
                        if (c >= 0 && r >= 0 && c < columns && r < rows) taken[static_cast<std::size_t>(r * columns + c)] = true;
                    }
        }
        for (int j = 0; j < block->GetHeight(); ++j)
            for (int i = 0; i < block->GetWidth(); ++i)
                if (block->MaskAt(i, j) != 0 && taken[static_cast<std::size_t>((row + j) * columns + column + i)]) return false;
        return true;
    }

    bool Solved(const Cells& cells) const {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const COptionalRange& target = blocks[b]->GetInfo().TargetCell;
            if (target.First == -1 && target.Second == -1) continue;
            if (cells[b] != std::make_pair(target.First, target.Second)) return false;
        }
        return true;
    }

    // The fewest one-cell moves from the start to the marked places.
    std::optional<std::vector<Move>> Solve(const Cells& start) const {
        std::map<Cells, std::pair<Cells, Move>> cameFrom;
        std::queue<Cells> open;
        open.push(start);
        cameFrom[start] = {start, {0, 0, 0}};
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        while (!open.empty()) {
            const Cells cells = open.front();
            open.pop();
            if (Solved(cells)) {
                std::vector<Move> moves;
                for (Cells at = cells; at != start; at = cameFrom[at].first) moves.insert(moves.begin(), cameFrom[at].second);
                return moves;
            }
            for (std::size_t b = 0; b < blocks.size(); ++b)
                for (const auto& step : steps) {
                    Cells next = cells;
                    next[b].first += step[0];
                    next[b].second += step[1];
                    if (cameFrom.count(next) || !Fits(cells, b, next[b].first, next[b].second)) continue;
                    cameFrom[next] = {cells, {b, step[0], step[1]}};
                    open.push(next);
                }
        }
        return std::nullopt;
    }
};

// A window point over one of the block's own cells where a press picks it.
std::optional<Core::Vector2> GrabPoint(const Core::THolder<CSliderPuzzleMinigameCore>& slider, const Item& block,
                                       const CSliderPuzzleLevelInfo& level) {
    const auto place = slider->GetBox()->GetCover()->GetGridPlace();
    for (int j = 0; j < block->GetHeight(); ++j)
        for (int i = 0; i < block->GetWidth(); ++i) {
            if (block->MaskAt(i, j) == 0) continue;
            const Core::Vector2 corner = slider->CellToPosition(block->Column + static_cast<float>(i), block->Row + static_cast<float>(j));
            const Core::Vector2 p = place->LocalToWorld(
                corner + Core::Vector2(level.CellSize.First / 2.0f, level.CellSize.Second / 2.0f));
            if (slider->FindItemAt(p) == block) return p;
        }
    return std::nullopt;
}

}  // namespace

// Works out the moves that bring every marked block onto its mark, pushes
// each block a cell at a time with a drag over it, then drags the key
// block to the right out through the exit.
bool WinSlider(PlayDriver& play, const Core_& core) {
    const auto slider = Core::HolderDynamicCast<CSliderPuzzleMinigameCore>(core);
    if (!slider || !slider->GetLevelInfo()) return false;
    const CSliderPuzzleLevelInfo& level = *slider->GetLevelInfo();
    const Board board{level.BoardSize.First, level.BoardSize.Second, slider->GetItems()};
    Cells start;
    for (const Item& block : board.blocks) start.emplace_back(static_cast<int>(block->Column), static_cast<int>(block->Row));
    const auto moves = board.Solve(start);
    if (!moves) return true;

    const float push = CSliderPuzzleMinigameCore::kStepDistance + 10;
    auto idle = [&] { return slider->GetActions().empty(); };
    for (const Move& move : *moves) {
        if (slider->GetState() != CMiniGameCoreBase::Playing) break;
        play.Until(idle, 5);
        const auto from = GrabPoint(slider, board.blocks[move.block], level);
        if (!from) return true;
        play.Drag(*from, *from + Core::Vector2(move.dx * push, move.dy * push), 3);
    }
    play.Until(idle, 5);
    if (slider->GetState() == CMiniGameCoreBase::Playing) {
        const Item key = slider->FindKeyItem();
        const auto from = key ? GrabPoint(slider, key, level) : std::nullopt;
        if (!from) return true;
        const float way = slider->GetExitPoint().x - key->GetScene()->GetPosition().x + 10;
        play.Drag(*from, *from + Core::Vector2(way, 0), 6);
    }
    play.Until([&] { return idle() && slider->GetState() != CMiniGameCoreBase::Playing; }, 10);
    return true;
}

}  // namespace MiniGameWins
