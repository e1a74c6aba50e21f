/*
 * Holds the single table of mini-game kinds and the lookups built on it. Each entry ties an index
 * to a core type, its names, help text and tile, a factory that builds the core, and a checker
 * that walks the game's level table. A compile-time check keeps the indices rising and ending one
 * below MiniGameIndexCount. A kind is found by index or by a live core's exact type, and
 * CreateMiniGameCore stamps the index on each core it builds.
 */
#include "minigames/MiniGameKinds.h"

#include <type_traits>

#include "core/UI/ScreenBase.h"
#include "game/data/GameLists.h"
#include "game/data/minigames/MiniGameLevelCheck.h"
#include "game/data/minigames/MiniGameTables.h"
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

using Core::THolder;
using ScreenHolder = THolder<Core::UI::CScreenBase>;

namespace {

// The constructor is chosen at compile time: a game that accepts both the level and the screen
// gets both, and any other game gets only the level.
template <class Game>
THolder<CMiniGameCoreBase> Create(int32_t level, const ScreenHolder& screen) {
    if constexpr (std::is_constructible_v<Game, int32_t, ScreenHolder>)
        return THolder<CMiniGameCoreBase>(new Game(level, screen));
    else
        return THolder<CMiniGameCoreBase>(new Game(level));
}

// Table is a pointer to a member of CMiniGameTables. The check carries the level count and only
// the first error, prefixed by its level: a fault in the fourth level reads "level 3: " followed
// by the error, and the loop stops there.
template <auto Table>
CMiniGameLevelsCheck CheckLevels(const CMiniGameTables& tables) {
    const auto& levels = tables.*Table;
    CMiniGameLevelsCheck check{levels.size(), {}};
    for (std::size_t i = 0; i < levels.size() && check.error.empty(); ++i) {
        const std::string error = FindLevelContentError(levels[i]);
        if (!error.empty()) check.error = "level " + std::to_string(i) + ": " + error;
    }
    return check;
}

// Storing typeid(Game) lets a live core be matched back to its kind. Create and CheckLevels are
// instantiated once per game, so each entry holds plain function pointers.
template <class Game, auto Table>
constexpr CMiniGameKind Kind(int32_t index, const char* name, const char* caption, const char* help,
                             const char* tile) {
    return {index, name, caption, help, tile, &typeid(Game), &Create<Game>, &CheckLevels<Table>};
}

using T = CMiniGameTables;
// Index 5 has no entry. The check below allows gaps, as long as each index is greater than the one
// before it.
constexpr CMiniGameKind kKinds[] = {
    Kind<CMemoryMiniGameCore, &T::Memory>(0, "Minigame_Memory", "Memory",
        "Turn two cards at a time and find every matching pair", "MemoryPuzzles .png"),
    Kind<CSudokuMiniGameCore, &T::Sudoku>(1, "Minigame_Sudoku", "Sudoku",
        "Fill the grid so that every row, column and box holds the digits 1 to 9 once", "SudokuPuzzles.png"),
    Kind<CJigsawMiniGameCore, &T::Jigsaw>(2, "Minigame_Jigsaw", "Jigsaw",
        "Drag the pieces onto the board until the picture is whole", "JigsawPuzzles .png"),
    Kind<CDifferenceMiniGameCore, &T::Difference>(3, "Minigame_Difference", "Spot the Difference",
        "Click every place where the two pictures differ", "DifferencesPuzzle.png"),
    Kind<CSliderPuzzleMinigameCore, &T::SliderPuzzle>(4, "Minigame_Slider", "Slider",
        "Push the blocks until the key stands on its mark, then drag it out through the exit", "BoxSliderPuzzle.png"),
    Kind<CPianoMemoryMiniGameCore, &T::PianoMemory>(6, "Minigame_Piano", "Piano",
        "Six keys light the candles: find them all, a wrong key puts every candle out", "PianoPuzzle.png"),
    Kind<CPipeMiniGameCore, &T::Pipe>(7, "Minigame_Pipes", "Pipes",
        "Click pipes to turn them, drag loose pieces into empty cells: join the tap to the target",
        "PipesPuzzles .png"),
    Kind<CGears2MiniGameCore, &T::Gears2>(8, "Minigame_Gears", "Gears",
        "Place the gears so that every wheel turns", "GearsPuzzle.png"),
    Kind<CPartyPuzzleMiniGameCore, &T::PartyPuzzle>(9, "Minigame_Party", "Party",
        "Drag a chip onto every seat so that touching edges have the same colour; the star fits any",
        "PartyPuzzle.png"),
    Kind<CInvisiblePaintingMiniGameCore, &T::InvisiblePainting>(10, "Minigame_Painting", "Invisible Painting",
        "Reveal the hidden picture using the numbers at the edges", "InvisiblePainting.png"),
    Kind<CTreasureDigMiniGameCore, &T::TreasureDig>(11, "Minigame_TreasureDig", "Treasure Dig",
        "Dig for treasure and watch out for jellyfish", "TreasureDigPuzzle.png"),
    Kind<CTwoMachMinigameCore, &T::TwoMach>(12, "Minigame_TwoMatch", "Two Match",
        "Click two items next to each other, not diagonally, that show the two pictures on the right",
        "TwoMatchPuzzle.png"),
    Kind<CCarpetSamplesMiniGameCore, &T::CarpetSamples>(13, "Minigame_CarpetSamples", "Carpet Samples",
        "Click every sample that has no twin on the board; a wrong click adds a sample", "CarpetSamplesPuzzle.png"),
    Kind<CBusPuzzleMiniGameCore, &T::BusPuzzle>(14, "Minigame_BusLines", "Bus Lines",
        "Click from stop to stop to travel every line once in one trip; click the last stop to go back",
        "BusLinesPuzzle.png"),
    Kind<CSquidTentaclesMiniGameCore, &T::SquidTentacles>(15, "Minigame_Squid", "Squid",
        "Untangle the tentacles so that none of them cross", "SquidLegPuzzles .png"),
    Kind<CCornerBlocksMiniGameCore, &T::CornerBlocks>(16, "Minigame_CornerBlocks", "Corner Blocks",
        "Drag the net between jellyfish so that its four corners are of one kind, until every cell is caught",
        "CornerBlockPuzzle.png"),
    Kind<CLightPuzzleMiniGameCore, &T::LightPuzzle>(17, "Minigame_Light", "Light",
        "Turn the mirrors to lead the light beam to the gem", "LightPuzzle.png"),
    Kind<CTriviaPuzzleMiniGameCore, &T::TriviaPuzzle>(18, "Minigame_Trivia", "Trivia",
        "Tick the right answers to every question", "TriviaPuzzle.png"),
    Kind<CCardsPuzzleMiniGameCore, &T::CardsPuzzle>(19, "Minigame_Cards", "Cards",
        "Drag a lower card onto a pile one rank above or below, click a pile to score it, and beat the record",
        "CardPuzzle.png"),
    Kind<CTanagramMiniGameCore, &T::Tanagram>(20, "Minigame_Tangram", "Tangram",
        "Fit every shape into the outline", "TangramPuzzle.png"),
};

// Rising indices from 0, the last one just below the count the lower
// layers loop to: no index twice, none the game data cannot name.
constexpr bool IndicesFitTheCount() {
    // Starting at -1 lets the first entry take index 0 or any higher index.
    int32_t last = -1;
    for (const CMiniGameKind& kind : kKinds) {
        // An index equal to or below the previous one fails the build, which catches both
        // duplicates and entries out of order.
        if (kind.index <= last) return false;
        last = kind.index;
    }
    // With the last entry at 20, MiniGameIndexCount must be 21 for the build to pass.
    return last == MiniGameIndexCount - 1;
}
static_assert(IndicesFitTheCount(), "the mini-games' indices rise from 0 to MiniGameIndexCount - 1");

}  // namespace

std::span<const CMiniGameKind> MiniGameKinds() { return kKinds; }

// A linear walk of the table; an index with no entry, such as 5, gives null.
const CMiniGameKind* FindMiniGameKind(int32_t index) {
    for (const CMiniGameKind& kind : MiniGameKinds())
        if (kind.index == index) return &kind;
    return nullptr;
}

const CMiniGameKind* FindMiniGameKind(const CMiniGameCoreBase& core) {
    // typeid of a reference to a polymorphic core gives its dynamic type, and the match is exact,
    // so a class derived from a listed core finds no entry.
    for (const CMiniGameKind& kind : MiniGameKinds())
        if (*kind.core == typeid(core)) return &kind;
    return nullptr;
}

Core::THolder<CMiniGameCoreBase> CreateMiniGameCore(int32_t index, int32_t level, const ScreenHolder& screen) {
    const CMiniGameKind* kind = FindMiniGameKind(index);
    // An unknown index builds nothing and returns null.
    if (!kind) return nullptr;
    THolder<CMiniGameCoreBase> core = kind->create(level, screen);
    // Stamping the index here makes GetGameIndex report the table's index instead of -1.
    core->SetGameIndex(index);
    return core;
}
