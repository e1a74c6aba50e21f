/*
 * Holds one vector of level records per mini-game and streams all of them as one block. Read and
 * Write both go through ForEachTable, so the order of the tables in the stream is set in one
 * place. Three tables reuse record types: BusPuzzle and SquidTentacles hold the subclasses of the
 * shared points record, and Tanagram holds jigsaw records. Equality is the defaulted
 * member-by-member comparison of all the vectors.
 */
#pragma once
// The level tables of the twenty mini-game cores, in file order. The record
// at position i of a table is level i of that game.

#include <vector>

#include "game/data/minigames/CardsPuzzleLevelInfo.h"
#include "game/data/minigames/CarpetSamplesLevelInfo.h"
#include "game/data/minigames/CornerBlocksLevelInfo.h"
#include "game/data/minigames/DifferenceLevelInfo.h"
#include "game/data/minigames/Gears2LevelInfo.h"
#include "game/data/minigames/InvisiblePaintingLevelInfo.h"
#include "game/data/minigames/JigsawLevelInfo.h"
#include "game/data/minigames/LightPuzzleLevelInfo.h"
#include "game/data/minigames/MemoryLevelInfo.h"
#include "game/data/minigames/PartyPuzzleLevelInfo.h"
#include "game/data/minigames/PianoMemoryLevelInfo.h"
#include "game/data/minigames/PipeLevelInfo.h"
#include "game/data/minigames/PuzzlePointsLevelInfo.h"
#include "game/data/minigames/SliderPuzzleLevelInfo.h"
#include "game/data/minigames/SudokuLevelInfo.h"
#include "game/data/minigames/TreasureDigLevelInfo.h"
#include "game/data/minigames/TriviaPuzzleLevelInfo.h"
#include "game/data/minigames/TwoMachLevelInfo.h"

// Adding a table needs a member here and a matching call in ForEachTable. Without the call, the
// new table is not read or written and stays empty after Read.
struct CMiniGameTables {
    std::vector<CBusPuzzleLevelInfo> BusPuzzle;
    std::vector<CCardsPuzzleLevelInfo> CardsPuzzle;
    std::vector<CCarpetSamplesLevelInfo> CarpetSamples;
    std::vector<CCornerBlocksLevelInfo> CornerBlocks;
    std::vector<CDifferenceLevelInfo> Difference;
    std::vector<CGears2LevelInfo> Gears2;
    std::vector<CInvisiblePaintingLevelInfo> InvisiblePainting;
    std::vector<CJigsawLevelInfo> Jigsaw;
    std::vector<CLightPuzzleLevelInfo> LightPuzzle;
    std::vector<CMemoryLevelInfo> Memory;
    std::vector<CPartyPuzzleLevelInfo> PartyPuzzle;
    std::vector<CPianoMemoryLevelInfo> PianoMemory;
    std::vector<CPipeLevelInfo> Pipe;
    std::vector<CSliderPuzzleLevelInfo> SliderPuzzle;
    std::vector<CSquidTentaclesLevelInfo> SquidTentacles;
    std::vector<CSudokuLevelInfo> Sudoku;
    // This table holds jigsaw records, so it is read, written and compared exactly like Jigsaw.
    std::vector<CJigsawLevelInfo> Tanagram;
    std::vector<CTreasureDigLevelInfo> TreasureDig;
    std::vector<CTriviaPuzzleLevelInfo> TriviaPuzzle;
    std::vector<CTwoMachLevelInfo> TwoMach;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CMiniGameTables&) const = default;

private:
    // Applies an operation to every table in file order.
    template <class Self, class Fn>
    static void ForEachTable(Self& self, Fn&& fn) {
        // This call order is the stream layout. Reordering these calls, or inserting a call
        // anywhere but the end, makes existing data load into the wrong tables.
        fn(self.BusPuzzle);
        fn(self.CardsPuzzle);
        fn(self.CarpetSamples);
        fn(self.CornerBlocks);
        fn(self.Difference);
        fn(self.Gears2);
        fn(self.InvisiblePainting);
        fn(self.Jigsaw);
        fn(self.LightPuzzle);
        fn(self.Memory);
        fn(self.PartyPuzzle);
        fn(self.PianoMemory);
        fn(self.Pipe);
        fn(self.SliderPuzzle);
        fn(self.SquidTentacles);
        fn(self.Sudoku);
        fn(self.Tanagram);
        fn(self.TreasureDig);
        fn(self.TriviaPuzzle);
        fn(self.TwoMach);
    }
};
