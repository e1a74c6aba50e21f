#pragma once
// A light puzzle level: the source, the mirrors and the end marker.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CLightPuzzleBoardInfo {
    float EndAngle = 0;  // radians
    COptionalRange EndPosition;
    std::vector<COptionalRange> Mirrors;  // screen positions
    COptionalRange RayDirection;
    COptionalRange StartPosition;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CLightPuzzleBoardInfo&) const = default;
};

struct CLightPuzzleLevelInfo {
    CLightPuzzleBoardInfo Board;
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CLightPuzzleLevelInfo&) const = default;
};
