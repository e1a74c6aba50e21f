#pragma once
// A swimming or walking object launched across a screen.

#include <cstdint>
#include <string>

#include "game/data/OptionalRange.h"

struct CRainbowFishInfo {
    std::string Animation;
    float Interval = 0;     // seconds between launches
    COptionalRange End;
    int32_t Layer = 0;
    std::string Name;
    int32_t Count = 0;      // objects per launch
    COptionalRange Spread;
    float Scale = 0;        // negative mirrors horizontally
    float FlightTime = 0;
    COptionalRange Start;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CRainbowFishInfo&) const = default;
};
