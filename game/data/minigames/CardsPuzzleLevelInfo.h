#pragma once
// A card puzzle level: two rewards and the score to beat.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CCardsPuzzleLevelInfo {
    CRewardInfo TargetReward;  // paid when the final score reaches the target
    CRewardInfo BelowTargetReward;  // paid when it does not
    int32_t TargetScore = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CCardsPuzzleLevelInfo&) const = default;
};
