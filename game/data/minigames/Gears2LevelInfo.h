#pragma once
// A gears level: the gears and the pins they go on.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CGearItemInfo {
    // Where the gear starts: 0 loose (the player drags it), 1 fixed on the
    // first pin (the driver), 2 fixed on the last pin.
    int32_t Mount = 0;
    int32_t Variant = 0;
    COptionalRange Position;  // start position in the core's scene
    int32_t Size = 0;  // 1 to 4; names the gear's scene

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
