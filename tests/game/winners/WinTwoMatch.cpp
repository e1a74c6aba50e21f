#include <algorithm>
#include <array>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/twomatch/TwoMachMinigameCore.h"

namespace MiniGameWins {

namespace {

using Slot = CTwoMachMinigameCore::Slot;
using Game = CTwoMachMinigameCore;
constexpr int32_t kGone = -1;
// The kinds on the board as drawn, [column][row]; kGone for a hole.
using Board = std::array<std::array<int32_t, Game::kRows>, Game::kColumns>;

Board Read(const Game& game) {
    Board board{};
    for (int32_t c = 0; c < Game::kColumns; ++c)
        for (int32_t r = 0; r < Game::kRows; ++r) {
            const Slot slot = game.GetSlot(c, r);
            board[c][r] = slot ? slot->GetKind() : kGone;
        }
    return board;
}

// The pairs of kinds a and b on the board, as column, row, column, row.
std::vector<std::array<int32_t, 4>> PairsOf(const Board& board, int32_t a, int32_t b) {
    std::vector<std::array<int32_t, 4>> pairs;
    for (int32_t c = 0; c < Game::kColumns; ++c)
        for (int32_t r = 0; r < Game::kRows; ++r)
            for (const auto& [c2, r2] : {std::pair{c + 1, r}, {c, r + 1}}) {
                if (c2 >= Game::kColumns || r2 >= Game::kRows) continue;
                const int32_t x = board[c][r], y = board[c2][r2];
                if (x != kGone && y != kGone && ((x == a && y == b) || (x == b && y == a))) pairs.push_back({c, r, c2, r2});
            }
    return pairs;
}

// How many of the six pairings of kinds stand somewhere on the board.
int KindsOfPairs(const Board& board) {
    int kinds = 0;
    for (int32_t a = 0; a < Game::kKinds; ++a)
        for (int32_t b = a; b < Game::kKinds; ++b) kinds += PairsOf(board, a, b).empty() ? 0 : 1;
    return kinds;
}

Board Without(Board board, const std::array<int32_t, 4>& pair) {
    board[pair[0]][pair[1]] = board[pair[2]][pair[3]] = kGone;
    return board;
}

// How likely the orders after this board find pairs for `depth` + 1 orders
// more, each order played at its best: the orders are drawn from the chips
// left, and a board that loses a full row gets new chips and counts as sure.
double Outlook(const Board& board, int depth) {
    std::array<int, Game::kKinds> count{};
    int total = 0;
    for (int32_t r = 0; r < Game::kRows; ++r) {
        int gone = 0;
        for (int32_t c = 0; c < Game::kColumns; ++c) {
            if (board[c][r] == kGone) ++gone;
            else ++count[static_cast<std::size_t>(board[c][r])], ++total;
        }
        if (gone == Game::kColumns) return 1;
    }
    if (total < 2) return 0;
    double chance = 0;
    for (int32_t a = 0; a < Game::kKinds; ++a)
        for (int32_t b = 0; b < Game::kKinds; ++b) {
            const int second = count[static_cast<std::size_t>(b)] - (a == b ? 1 : 0);
            if (second <= 0) continue;
            double best = 0;
            for (const auto& pair : PairsOf(board, a, b)) {
                best = depth == 0 ? 1 : std::max(best, Outlook(Without(board, pair), depth - 1));
                if (best >= 1) break;
            }
            chance += best * count[static_cast<std::size_t>(a)] / total * second / (total - 1);
        }
    return chance;
}

}  // namespace

// Picks two neighbouring chips of the two ordered kinds with two clicks,
// order after order. Of the pairs on the board it takes the one that best
// keeps pairs for the two orders after it: a board thinned out at random
// runs out of moves.
bool WinTwoMatch(PlayDriver& play, const Core_& core) {
    const auto game = Core::HolderDynamicCast<Game>(core);
    if (!game) return false;
    auto playing = [&] { return game->GetState() == CMiniGameCoreBase::Playing; };
    for (int order = 0; order < 200 && playing(); ++order) {
        // The rows have dropped and the new orders stand.
        play.Until([&] { return !playing() || (game->GetMainWorker().GetActions().empty() && !game->IsInputLocked()); },
                   3);
        if (!playing()) break;
        const int32_t a = game->GetOrder(0)->GetKind(), b = game->GetOrder(1)->GetKind();
        const Board board = Read(*game);
        std::array<int32_t, 4> pick{};
        double best = -1;
        for (const auto& pair : PairsOf(board, a, b)) {
            // Between equal outlooks, the board that keeps more kinds of pairs.
            const Board after = Without(board, pair);
            const double outlook = Outlook(after, 1) + 0.001 * KindsOfPairs(after);
            if (outlook > best) {
                best = outlook;
                pick = pair;
            }
        }
        if (best < 0) break;
        const int32_t left = game->GetOrdersLeft();
        for (const Slot& chip : {game->GetSlot(pick[0], pick[1]), game->GetSlot(pick[2], pick[3])})
            if (const auto point = PlayDriver::PointOn(Core::THolder<Core::CComponent>(chip->GetAnimation())))
                play.Click(*point);
        play.Until([&] { return game->GetOrdersLeft() < left || !playing(); }, 1);
    }
    play.Until([&] { return !playing(); }, 2);
    return true;
}

}  // namespace MiniGameWins
