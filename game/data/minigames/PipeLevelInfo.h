#pragma once
// A pipes level: the board, its slots and the start and end markers.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CPipeMarkerInfo {
    COptionalRange Cell;  // column, row
    float Angle = 0;  // radians

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CPipeMarkerInfo&) const = default;
};

struct CPipeSlotInfo {
    std::string PieceName;
    COptionalRange UnusedPair;
    int32_t Orientation = 0;  // positive: exactly that; -1: 1 and 3; -2: 2 and 4; -3: any

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CPipeSlotInfo&) const = default;
};

struct CPipeLevelInfo {
    COptionalRange BoardSize;  // columns, rows
    bool UnusedFlag = false;
    CPipeMarkerInfo End;
    std::vector<CPipeSlotInfo> Slots;  // one per slot cell, in cell order
    std::vector<int32_t> Cells;  // row by row; non-zero is a slot
    CRewardInfo Reward;
    CPipeMarkerInfo Start;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CPipeLevelInfo&) const = default;
};
