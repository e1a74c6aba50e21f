#pragma once
// A corner blocks level: the net of slots and the number of jellyfish kinds.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CCornerBlocksLevelInfo {
    COptionalRange BoardSize;  // columns, rows
    int32_t HighestKind = 0;
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CCornerBlocksLevelInfo&) const = default;
};
