#pragma once
// An invisible painting level: the hidden picture's solution grid.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CInvisiblePaintGridInfo {
    std::vector<int32_t> Cells;  // row by row, rows x columns values
    int32_t Rows = 0;
    int32_t Columns = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CInvisiblePaintGridInfo&) const = default;
};

struct CInvisiblePaintingLevelInfo {
    int32_t UnusedNumber = 0;
    CInvisiblePaintGridInfo Picture;
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CInvisiblePaintingLevelInfo&) const = default;
};
