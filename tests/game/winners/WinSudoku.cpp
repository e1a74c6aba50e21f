#include "MiniGameWins.h"

namespace MiniGameWins {

// Not played by input yet: the caller skips the game.
bool WinSudoku(PlayDriver&, const Core_&) { return false; }

}  // namespace MiniGameWins
