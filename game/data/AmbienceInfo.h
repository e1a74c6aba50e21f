#pragma once
// The sound ambience of a location: a loop and random sounds.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/RecordStream.h"

struct CAmbienceInfo {
    std::string Loop;
    std::vector<std::string> RandomSounds;
    std::string Location;
    int32_t Delay = 0;  // mean seconds between two random sounds

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CAmbienceInfo&) const = default;
};
