#pragma once
// A piano level: only its reward counts; the key sequences are random.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CPianoMemoryLevelInfo {
    std::vector<int32_t> UnusedList;
    CRewardInfo Reward;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CPianoMemoryLevelInfo&) const = default;
};
