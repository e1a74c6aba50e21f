#pragma once
// Checks a mini-game level record before a core plays it: everything the core
// divides by or indexes with must be in range, so that bad content gives a
// reported content error instead of a crash.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/minigames/MiniGameTables.h"

// Each returns an empty text when the level can be played, else what is wrong.
std::string FindLevelContentError(const CPuzzlePointsLevelInfo& level);
std::string FindLevelContentError(const CCardsPuzzleLevelInfo& level);
std::string FindLevelContentError(const CCarpetSamplesLevelInfo& level);
std::string FindLevelContentError(const CCornerBlocksLevelInfo& level);
std::string FindLevelContentError(const CDifferenceLevelInfo& level);
std::string FindLevelContentError(const CGears2LevelInfo& level);
std::string FindLevelContentError(const CInvisiblePaintingLevelInfo& level);
std::string FindLevelContentError(const CJigsawLevelInfo& level);
std::string FindLevelContentError(const CLightPuzzleLevelInfo& level);
std::string FindLevelContentError(const CMemoryLevelInfo& level);
std::string FindLevelContentError(const CPartyPuzzleLevelInfo& level);
std::string FindLevelContentError(const CPianoMemoryLevelInfo& level);
std::string FindLevelContentError(const CPipeLevelInfo& level);
std::string FindLevelContentError(const CSliderPuzzleLevelInfo& level);
std::string FindLevelContentError(const CSudokuLevelInfo& level);
std::string FindLevelContentError(const CTreasureDigLevelInfo& level);
std::string FindLevelContentError(const CTriviaPuzzleLevelInfo& level);
std::string FindLevelContentError(const CTwoMachLevelInfo& level);

// Reports a content error of a mini-game level on the debug sink.
void ReportLevelContentError(const std::string& gameName, int32_t levelNumber, const std::string& error);

// The record of a level when the table has it and it can be played; else
// reports the content error and returns null. Cores call it when they start.
template <class T>
const T* FindPlayableLevel(const std::vector<T>& table, int32_t levelNumber, const std::string& gameName) {
    if (levelNumber < 0 || static_cast<size_t>(levelNumber) >= table.size()) {
        ReportLevelContentError(gameName, levelNumber,
                                "the table has " + std::to_string(table.size()) + " levels");
        return nullptr;
    }
    const T& level = table[static_cast<size_t>(levelNumber)];
    std::string error = FindLevelContentError(level);
    if (!error.empty()) {
        ReportLevelContentError(gameName, levelNumber, error);
        return nullptr;
    }
    return &level;
}
