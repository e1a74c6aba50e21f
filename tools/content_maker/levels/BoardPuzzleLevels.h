#pragma once
// Sample levels of the board puzzles: pipes, party and corner blocks, eight
// each, all solvable. The pictures of these games are painted from the same
// tables (minigames/), so what the rules compare can be seen.

#include <string>
#include <vector>

#include "game/data/minigames/MiniGameTables.h"

namespace ContentMaker {

std::vector<CPipeLevelInfo> PipeLevels();
std::vector<CPartyPuzzleLevelInfo> PartyLevels();
std::vector<CCornerBlocksLevelInfo> CornerBlocksLevels();

// Sides of a pipes cell.
enum PipeSide { PipeLeft = 1, PipeTop = 2, PipeRight = 4, PipeBottom = 8 };

// A pipe kind: its name in the levels, the picture its pieces show (the
// stem under Images/Minigames/PipesPuzzle; loose pieces add "_t") and the
// sides it opens to as drawn, its first turn.
struct PipeKind {
    const char* name;
    const char* picture;
    int sides;
};
const std::vector<PipeKind>& PipeKinds();
// The sides after that many quarter turns clockwise (left to top, top to right ...).
int TurnedPipeSides(int sides, int quarterTurns);

// Every pipes level lays its pipe on one board of this size, the cells off
// the pipe locked, so that the board's picture can show its cells.
constexpr int PipeBoardColumns = 5, PipeBoardRows = 4;
// The start's and the end's pictures open to the right when unturned; each
// level turns them towards the board.

// The edge code of each party chip kind, as the party rule compares them:
// left, top, right, bottom, '0' white and '1' black; the wild chip (kind 4)
// fits any neighbour.
constexpr int PartyWildKind = 4;
const std::vector<std::string>& PartyChipCodes();

}  // namespace ContentMaker
