#pragma once
// A sliding pieces level: the board and its pieces.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CSliderItemInfo {
    std::string SceneName;
    int32_t UnusedNumber = 0;
    std::vector<int32_t> Shape;  // row by row over the size; non-zero is occupied
    COptionalRange StartCell;
    COptionalRange TargetCell;  // (-1, -1): no target
    COptionalRange Size;  // width, height in cells

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CSliderItemInfo&) const = default;
};

struct CSliderPuzzleLevelInfo {
    COptionalRange BoardOrigin;  // pixels
    COptionalRange BoardSize;  // columns, rows
    bool UnusedFlag = false;
    COptionalRange CellSize;  // pixels
    std::vector<CSliderItemInfo> Pieces;
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CSliderPuzzleLevelInfo&) const = default;
};
