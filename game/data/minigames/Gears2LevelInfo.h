#pragma once
// A gears level: the gears and the pins they go on.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CGearItemInfo {
    int32_t Placement = 0;  // 0 loose, 1 on the first pin, 2 on the last pin
    int32_t Variant = 0;
    COptionalRange Position;  // start position in the core's scene
    int32_t Kind = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CGearItemInfo&) const = default;
};

struct CGears2LevelInfo {
    std::vector<CGearItemInfo> Gears;
    std::vector<COptionalRange> Pins;  // screen positions
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CGears2LevelInfo&) const = default;
};
