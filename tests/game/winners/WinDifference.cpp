#include "MiniGameWins.h"

namespace MiniGameWins {

// Not played by input yet: the caller skips the game.
bool WinDifference(PlayDriver&, const Core_&) { return false; }

}  // namespace MiniGameWins
