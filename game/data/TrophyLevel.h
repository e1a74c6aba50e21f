#pragma once
// One level of a trophy: the counter value that reaches it and its reward.

#include <cstdint>

#include "game/data/RecordStream.h"

struct CTrophyLevel {
    int32_t Threshold = 0;
    int32_t Trophy = 0;
    int32_t Reward = 0;
    bool Flag = false;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CTrophyLevel&) const = default;
};
