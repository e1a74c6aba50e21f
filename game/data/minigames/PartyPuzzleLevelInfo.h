#pragma once
// A party puzzle level: the board, the chips and the areas they start in.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CPartyChipInfo {
    int32_t Kind = 0;  // 0 white, 1 black, 2 black and white, 3 white and black, 4 wild

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CPartyChipInfo&) const = default;
};

struct CPartyChipAreaInfo {
    int32_t Height = 0;
    int32_t Width = 0;
    int32_t Left = 0;
    int32_t Top = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CPartyChipAreaInfo&) const = default;
};

struct CPartyPuzzleLevelInfo {
    std::vector<int32_t> Cells;  // row by row; non-zero is a slot
    COptionalRange BoardSize;  // columns, rows
    bool UnusedFlag = false;
    std::vector<CPartyChipInfo> Chips;
    std::vector<CPartyChipAreaInfo> StartAreas;
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CPartyPuzzleLevelInfo&) const = default;
};
