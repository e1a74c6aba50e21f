#include "minigames/MiniGameKinds.h"

#include <type_traits>

#include "core/UI/ScreenBase.h"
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

template <class Game>
THolder<CMiniGameCoreBase> Create(int32_t level, const ScreenHolder& screen) {
    if constexpr (std::is_constructible_v<Game, int32_t, ScreenHolder>)
        return THolder<CMiniGameCoreBase>(new Game(level, screen));
    else
        return THolder<CMiniGameCoreBase>(new Game(level));
}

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

template <class Game, auto Table>
CMiniGameKind Kind(int32_t index, const char* name) {
    return {index, name, typeid(Game), &Create<Game>, &CheckLevels<Table>};
}

}  // namespace

const std::vector<CMiniGameKind>& MiniGameKinds() {
    using T = CMiniGameTables;
    static const std::vector<CMiniGameKind> kinds = {
        Kind<CMemoryMiniGameCore, &T::Memory>(0, "Minigame_Memory"),
        Kind<CSudokuMiniGameCore, &T::Sudoku>(1, "Minigame_Sudoku"),
        Kind<CJigsawMiniGameCore, &T::Jigsaw>(2, "Minigame_Jigsaw"),
        Kind<CDifferenceMiniGameCore, &T::Difference>(3, "Minigame_Difference"),
        Kind<CSliderPuzzleMinigameCore, &T::SliderPuzzle>(4, "Minigame_Slider"),
        Kind<CPianoMemoryMiniGameCore, &T::PianoMemory>(6, "Minigame_Piano"),
        Kind<CPipeMiniGameCore, &T::Pipe>(7, "Minigame_Pipes"),
        Kind<CGears2MiniGameCore, &T::Gears2>(8, "Minigame_Gears"),
        Kind<CPartyPuzzleMiniGameCore, &T::PartyPuzzle>(9, "Minigame_Party"),
        Kind<CInvisiblePaintingMiniGameCore, &T::InvisiblePainting>(10, "Minigame_Painting"),
        Kind<CTreasureDigMiniGameCore, &T::TreasureDig>(11, "Minigame_TreasureDig"),
        Kind<CTwoMachMinigameCore, &T::TwoMach>(12, "Minigame_TwoMatch"),
        Kind<CCarpetSamplesMiniGameCore, &T::CarpetSamples>(13, "Minigame_CarpetSamples"),
        Kind<CBusPuzzleMiniGameCore, &T::BusPuzzle>(14, "Minigame_BusLines"),
        Kind<CSquidTentaclesMiniGameCore, &T::SquidTentacles>(15, "Minigame_Squid"),
        Kind<CCornerBlocksMiniGameCore, &T::CornerBlocks>(16, "Minigame_CornerBlocks"),
        Kind<CLightPuzzleMiniGameCore, &T::LightPuzzle>(17, "Minigame_Light"),
        Kind<CTriviaPuzzleMiniGameCore, &T::TriviaPuzzle>(18, "Minigame_Trivia"),
        Kind<CCardsPuzzleMiniGameCore, &T::CardsPuzzle>(19, "Minigame_Cards"),
        Kind<CTanagramMiniGameCore, &T::Tanagram>(20, "Minigame_Tangram"),
    };
    return kinds;
}

const CMiniGameKind* FindMiniGameKind(int32_t index) {
    for (const CMiniGameKind& kind : MiniGameKinds())
        if (kind.index == index) return &kind;
    return nullptr;
}

const CMiniGameKind* FindMiniGameKind(const CMiniGameCoreBase& core) {
    const std::type_index type = typeid(core);
    for (const CMiniGameKind& kind : MiniGameKinds())
        if (kind.core == type) return &kind;
    return nullptr;
}

Core::THolder<CMiniGameCoreBase> CreateMiniGameCore(int32_t index, int32_t level, const ScreenHolder& screen) {
    const CMiniGameKind* kind = FindMiniGameKind(index);
    if (!kind) return nullptr;
    THolder<CMiniGameCoreBase> core = kind->create(level, screen);
    core->SetGameIndex(index);
    return core;
}
