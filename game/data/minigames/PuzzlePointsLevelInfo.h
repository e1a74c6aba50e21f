#pragma once
// The points of a lines puzzle and how they are joined (bus lines, squid tentacles).

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CPuzzlePointInfo {
    std::vector<int32_t> Links;  // indices of the points this point is joined to
    COptionalRange Position;  // screen position

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CPuzzlePointInfo&) const = default;
};

struct CPuzzlePointsLevelInfo {
    std::vector<CPuzzlePointInfo> Points;
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CPuzzlePointsLevelInfo&) const = default;
};

struct CBusPuzzleLevelInfo : CPuzzlePointsLevelInfo {};
struct CSquidTentaclesLevelInfo : CPuzzlePointsLevelInfo {};
