#pragma once
// Wins a mini-game through input alone. Each game's winner reads its core
// for what a player reads off the screen (the level's pieces, where they
// are drawn, what the rule still wants) and plays with clicks, drags and
// keys at window points through the play driver; it never sets the core's
// state itself. The mini-game table test and the play-through share them.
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
