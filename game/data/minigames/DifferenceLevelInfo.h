#pragma once
// A spot-the-difference level: only its reward; the pictures come from its scene.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CDifferenceLevelInfo {
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CDifferenceLevelInfo&) const = default;
};
