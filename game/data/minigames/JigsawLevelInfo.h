#pragma once
// A jigsaw or tangram level: the bands the loose pieces are scattered in.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CJigsawLevelInfo {
    int32_t TopBottomBand = 0;  // pixels
    int32_t SideBand = 0;  // pixels
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CJigsawLevelInfo&) const = default;
};
