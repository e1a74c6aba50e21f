/*
 * Maps each mini-game core class to the function that wins it, and Win dispatches to that function
 * by the core's runtime type. The table is a function-local static, built on the first call and
 * reused afterwards.
 */
#include "MiniGameWins.h"

#include <map>
#include <typeindex>

#include "minigames/bus/BusPuzzleMiniGameCore.h"
#include "minigames/cards/CardsPuzzleMiniGameCore.h"
#include "minigames/carpet/CarpetSamplesMiniGameCore.h"
#include "minigames/cornerblocks/CornerBlocksMiniGameCore.h"
#include "minigames/difference/DifferenceMiniGameCore.h"
#include "minigames/gears/Gears2MiniGameCore.h"
#include "minigames/jigsaw/JigsawMiniGameCore.h"
#include "minigames/light/LightPuzzleMiniGameCore.h"
#include "minigames/memory/MemoryMiniGameCore.h"
#include "minigames/painting/InvisiblePaintingMiniGameCore.h"
#include "minigames/party/PartyPuzzleMiniGameCore.h"
#include "minigames/piano/PianoMemoryMiniGameCore.h"
#include "minigames/pipes/PipeMiniGameCore.h"
#include "minigames/slider/SliderPuzzleMinigameCore.h"
#include "minigames/squid/SquidTentaclesMiniGameCore.h"
#include "minigames/sudoku/SudokuMiniGameCore.h"
#include "minigames/tangram/TanagramMiniGameCore.h"
#include "minigames/treasuredig/TreasureDigMiniGameCore.h"
#include "minigames/trivia/TriviaPuzzleMiniGameCore.h"
#include "minigames/twomatch/TwoMachMinigameCore.h"

namespace MiniGameWins {

namespace {

using Winner = bool (*)(PlayDriver&, const Core_&);

// By the core that plays the game.
const std::map<std::type_index, Winner>& Winners() {
    // Keyed by exact type, so a core class derived from one listed here finds no winner.
    static const std::map<std::type_index, Winner> winners = {
        {typeid(CMemoryMiniGameCore), WinMemory},
        {typeid(CSudokuMiniGameCore), WinSudoku},
        {typeid(CJigsawMiniGameCore), WinJigsaw},
        {typeid(CDifferenceMiniGameCore), WinDifference},
        {typeid(CSliderPuzzleMinigameCore), WinSlider},
        {typeid(CPianoMemoryMiniGameCore), WinPiano},
        {typeid(CPipeMiniGameCore), WinPipes},
        {typeid(CGears2MiniGameCore), WinGears},
        {typeid(CPartyPuzzleMiniGameCore), WinParty},
        {typeid(CInvisiblePaintingMiniGameCore), WinPainting},
        {typeid(CTreasureDigMiniGameCore), WinTreasureDig},
        {typeid(CTwoMachMinigameCore), WinTwoMatch},
        {typeid(CCarpetSamplesMiniGameCore), WinCarpetSamples},
        {typeid(CBusPuzzleMiniGameCore), WinBusLines},
        {typeid(CSquidTentaclesMiniGameCore), WinSquid},
        {typeid(CCornerBlocksMiniGameCore), WinCornerBlocks},
        {typeid(CLightPuzzleMiniGameCore), WinLight},
        {typeid(CTriviaPuzzleMiniGameCore), WinTrivia},
        {typeid(CCardsPuzzleMiniGameCore), WinCards},
        {typeid(CTanagramMiniGameCore), WinTangram},
    };
    return winners;
}

}  // namespace

bool Win(PlayDriver& play, const Core_& core) {
    // A null core has no game to play.
    if (!core) return false;
    // typeid of the dereferenced core gives its dynamic type, not the base class.
    const auto found = Winners().find(typeid(*core));
    // An unlisted type returns false without playing; otherwise the winner's own result is
    // returned.
    return found != Winners().end() && found->second(play, core);
}

}  // namespace MiniGameWins
