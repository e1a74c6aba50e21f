#pragma once
// A carpet samples level: the board and how many patterns it holds.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CCarpetSamplesLevelInfo {
    COptionalRange BoardSize;  // columns, rows
    int32_t Pairs = 0;  // patterns laid out twice
    CRewardInfo Reward;
    int32_t SingleSamples = 0;  // patterns laid out once

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CCarpetSamplesLevelInfo&) const = default;
};
