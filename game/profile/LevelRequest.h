#pragma once
// Values that the level being played shares with the screens around it.
// The profile store only keeps the record; the level and mini-game screens
// fill and read it.

#include <cstdint>
#include <string>

struct CLevelRequest {
    int32_t FirstValue = 0;   // found-items count of the shopper cards
    int32_t SecondValue = 0;  // written by the level-statistic strategy
    int32_t ThirdValue = 0;
    int32_t FourthValue = 0;
    int32_t FifthValue = 0;   // a finished mini-game's reward value
    std::string MusicList;    // in-game music tracks, separated by ";"
};
