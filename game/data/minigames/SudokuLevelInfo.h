#pragma once
// A sudoku level: the given cells of the 9 x 9 board and their digits.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CSudokuLevelInfo {
    std::vector<int32_t> GivenDigits;  // one per given cell, in cell order
    std::vector<int32_t> GivenCells;  // 81 entries; 1 marks a given cell
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CSudokuLevelInfo&) const = default;
};
