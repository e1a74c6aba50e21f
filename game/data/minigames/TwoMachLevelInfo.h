#pragma once
// A two-match level: the number of orders to complete.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CTwoMachLevelInfo {
    int32_t Orders = 0;
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CTwoMachLevelInfo&) const = default;
};
