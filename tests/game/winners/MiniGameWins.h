#pragma once
// Wins a mini-game through input alone: each game's winner plays with
// clicks, drags and keys at window points through the play driver and never
// sets the core's state itself. The mini-game table test and the
// play-through share them.
//
// Where a winner aims from:
// - Sixteen read the core for what a player reads off the screen (the
//   pieces, where they are drawn, the numbers, marks and colours they show,
//   what the rule still wants) and work the moves out from that: memory,
//   sudoku, slider, piano, pipes, gears, party, painting, treasure dig,
//   two-match, carpet samples, bus lines, squid, corner blocks, light and
//   cards.
// - Four aim from the answer the game keeps, which no player sees: trivia
//   ticks the answer the level's key marks right; jigsaw and tangram drag
//   each piece onto the target slot its id names; difference clicks the
//   places in the core's list of differences. They show that the answer
//   can be played through input, not that it can be found from the screen.
//
// One file per game (Win<Game>.cpp) defines its winner.

#include <cstdint>

#include "core/tree/Holder.h"
#include "minigames/MiniGameCoreBase.h"

class PlayDriver;

namespace MiniGameWins {

using Core_ = Core::THolder<CMiniGameCoreBase>;

// Plays the core until it is won (or a winner gives up); false when its
// game has no winner.
bool Win(PlayDriver& play, const Core_& core);

bool WinMemory(PlayDriver& play, const Core_& core);
bool WinSudoku(PlayDriver& play, const Core_& core);
bool WinJigsaw(PlayDriver& play, const Core_& core);
bool WinDifference(PlayDriver& play, const Core_& core);
bool WinSlider(PlayDriver& play, const Core_& core);
bool WinPiano(PlayDriver& play, const Core_& core);
bool WinPipes(PlayDriver& play, const Core_& core);
bool WinGears(PlayDriver& play, const Core_& core);
bool WinParty(PlayDriver& play, const Core_& core);
bool WinPainting(PlayDriver& play, const Core_& core);
bool WinTreasureDig(PlayDriver& play, const Core_& core);
bool WinTwoMatch(PlayDriver& play, const Core_& core);
bool WinCarpetSamples(PlayDriver& play, const Core_& core);
bool WinBusLines(PlayDriver& play, const Core_& core);
bool WinSquid(PlayDriver& play, const Core_& core);
bool WinCornerBlocks(PlayDriver& play, const Core_& core);
bool WinLight(PlayDriver& play, const Core_& core);
bool WinTrivia(PlayDriver& play, const Core_& core);
bool WinCards(PlayDriver& play, const Core_& core);
bool WinTangram(PlayDriver& play, const Core_& core);

}  // namespace MiniGameWins
