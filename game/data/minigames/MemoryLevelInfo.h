#pragma once
// A memory level: where the cards lie, in rows of 8.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CMemoryLevelInfo {
    std::vector<int32_t> Layout;  // 1 places a card
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CMemoryLevelInfo&) const = default;
};
