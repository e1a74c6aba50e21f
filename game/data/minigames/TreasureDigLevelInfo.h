#pragma once
// A treasure dig level: the board and the hidden jellyfish.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CTreasureDigLevelInfo {
    COptionalRange BoardSize;  // columns, rows
    int32_t Jellyfish = 0;
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CTreasureDigLevelInfo&) const = default;
};
