#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "PieceGrab.h"
#include "minigames/pipes/PipeMiniGameCore.h"

namespace MiniGameWins {

namespace {

using Cell = std::pair<int, int>;
enum Side { Left = 1, Top = 2, Right = 4, Bottom = 8 };

// The sides a pipe shows open, as drawn now.
int SidesOf(const CPipe& pipe) {
    return (pipe.OpensLeft() ? Left : 0) | (pipe.OpensTop() ? Top : 0) | (pipe.OpensRight() ? Right : 0) |
           (pipe.OpensBottom() ? Bottom : 0);
}

// The sides after quarter turns clockwise: left to top, top to right ...
int Turned(int sides, int turns) {
    for (int i = 0; i < turns; ++i) sides = ((sides << 1) | (sides >> 3)) & 15;
    return sides;
}

// What the board shows: its slot cells and what may go into each (the
// ways the pipe there can be turned, or, for an empty cell, those of the
// loose pieces), and the two terminals.
struct Board {
    std::vector<Cell> cells;               // the slots' cells in reading order
    std::vector<std::set<int>> choices;    // per cell
    std::set<Cell> terminals;
};

// Every open end must meet an open end or a terminal; each terminal must be
// met. Cells are filled in reading order, so a cell's left and upper
// neighbours are already decided.
bool Solve(const Board& board, std::size_t at, std::map<Cell, int>& sides) {
    if (at == board.cells.size()) {
        for (const Cell& t : board.terminals) {
            const auto opens = [&](Cell c, int side) { return sides.count(c) && (sides.at(c) & side); };
            if (!opens({t.first - 1, t.second}, Right) && !opens({t.first + 1, t.second}, Left) &&
                !opens({t.first, t.second - 1}, Bottom) && !opens({t.first, t.second + 1}, Top))
                return false;
        }
        return true;
    }
    const Cell cell = board.cells[at];
    const auto isSlot = [&](Cell c) { return std::find(board.cells.begin(), board.cells.end(), c) != board.cells.end(); };
    for (const int choice : board.choices[at]) {
        bool fits = true;
        const struct {
            int side, facing, dc, dr;
            bool decided;
        } neighbours[] = {{Left, Right, -1, 0, true}, {Top, Bottom, 0, -1, true}, {Right, Left, 1, 0, false}, {Bottom, Top, 0, 1, false}};
        for (const auto& n : neighbours) {
            const Cell next{cell.first + n.dc, cell.second + n.dr};
            const bool open = (choice & n.side) != 0;
            if (isSlot(next)) {
                if (n.decided && ((sides.at(next) & n.facing) != 0) != open) fits = false;
            } else if (open && !board.terminals.count(next)) {
                fits = false;
            }
        }
        if (!fits) continue;
        sides[cell] = choice;
        if (Solve(board, at + 1, sides)) return true;
        sides.erase(cell);
    }
    return false;
}

}  // namespace

// Reads the board as a player does: the slot cells, the pipe in each and
// the sides it opens to, the loose pieces and the two terminals. Works out
// which way every cell's pipe must open, drops a loose piece that can into
// each empty cell, then turns each pipe with clicks until it opens so.
bool WinPipes(PlayDriver& play, const Core_& core) {
    const auto pipes = Core::HolderDynamicCast<CPipeMiniGameCore>(core);
    if (!pipes || !pipes->GetLevelInfo()) return false;
    const CPipeLevelInfo& level = *pipes->GetLevelInfo();
    const auto box = pipes->GetBox();
    const Core::Rect window = PlayWindow(*pipes);
    const auto idle = [&] { return pipes->GetMainWorker().GetActions().empty(); };
    const auto cellOf = [](const CPipeMiniGameCore::Slot& slot) {
        return Cell{static_cast<int>(slot->GetColumn()), static_cast<int>(slot->GetRow())};
    };
    const auto inSlot = [&](const CPipeMiniGameCore::Pipe& pipe) { return bool(pipes->FindSlotOfPipe(pipe)); };
    const auto loose = [&](const CPipeMiniGameCore::Pipe& pipe) {
        return pipe->GetView() && pipe->GetView()->GetParent() && pipe->GetView()->IsDragEnabled() && !inSlot(pipe);
    };
    play.Until(idle, 5);

    Board board;
    board.terminals = {{level.Start.Cell.First, level.Start.Cell.Second}, {level.End.Cell.First, level.End.Cell.Second}};
    std::vector<CPipeMiniGameCore::Slot> slots = pipes->GetSlots();
    std::sort(slots.begin(), slots.end(), [&](const auto& a, const auto& b) {
        return std::make_pair(cellOf(a).second, cellOf(a).first) < std::make_pair(cellOf(b).second, cellOf(b).first);
    });
    std::set<int> looseShapes;
    for (const auto& pipe : pipes->GetPipes())
        if (loose(pipe))
            for (int turn = 0; turn < 4; ++turn) looseShapes.insert(Turned(SidesOf(*pipe), turn));
    for (const auto& slot : slots) {
        board.cells.push_back(cellOf(slot));
        std::set<int> choices;
        if (const auto pipe = slot->GetPipe())
            for (int turn = 0; turn < 4; ++turn) choices.insert(Turned(SidesOf(*pipe), turn));
        board.choices.push_back(slot->GetPipe() ? choices : looseShapes);
    }
    std::map<Cell, int> wanted;
    if (!Solve(board, 0, wanted)) return true;

    // A loose piece that can be turned to what each empty cell wants, dragged there.
    for (const auto& slot : slots) {
        if (!slot->IsEmpty()) continue;
        const Core::Vector2 target = box->LocalToWorld(slot->GetPosition());
        std::vector<Core::THolder<Core::CComponent>> before;
        for (const auto& pipe : pipes->GetPipes()) {
            const auto view = pipe->GetView();
            if (!view || !view->GetParent() || !view->IsDragEnabled()) continue;
            bool fits = false;
            for (int turn = 0; turn < 4; ++turn) fits = fits || Turned(SidesOf(*pipe), turn) == wanted[cellOf(slot)];
            const auto grab = fits && loose(pipe) ? GrabPoint(view, before, window) : std::nullopt;
            before.push_back(view);
            if (!grab) continue;
            const Core::Vector2 centre = view->GetParent()->LocalToWorld(view->GetPosition());
            play.Drag(*grab, target + (*grab - centre));
            play.Until([&] { return slot->GetPipe() == pipe && idle(); }, 3);
            break;
        }
    }

    // Each pipe turned, a click at a time, until it opens as its cell wants.
    for (const auto& slot : slots) {
        const auto pipe = slot->GetPipe();
        if (!pipe) continue;
        for (int click = 0; click < 4 && SidesOf(*pipe) != wanted[cellOf(slot)]; ++click) {
            const auto point = PlayDriver::PointOn(Core::THolder<Core::CComponent>(pipe->GetView()));
            if (!point) break;
            play.Click(*point);
            play.Until([&] { return slot->GetPipe() == pipe && idle(); }, 3);
        }
    }
    play.Until([&] { return pipes->GetState() == CMiniGameCoreBase::Won && idle(); }, 10);
    return true;
}

}  // namespace MiniGameWins
