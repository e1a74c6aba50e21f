#pragma once
// The locations of the mansion, their gem thresholds and the mini-games.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/RecordStream.h"

struct CLocationThreshold {
    int32_t Number = 0;
    std::string Location;
    int32_t Threshold = 0;  // gems needed to open the location

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CLocationThreshold&) const = default;
};

// The mini-games' game indices run from 0 below this; index 5 has no game.
// The mini-game table (minigames/MiniGameKinds) is checked against it.
inline constexpr int32_t MiniGameIndexCount = 21;

struct CMiniGameInfo {
    std::string Name;
    int32_t Index = 0;  // the mini-game's game index

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CMiniGameInfo&) const = default;
};

struct CGameLists {
    std::vector<std::string> LocationNames;
    std::vector<CLocationThreshold> LocationThresholds;
    std::vector<CMiniGameInfo> MiniGameList;
    std::vector<int32_t> Numbers;

    // The threshold of the first entry for the location; 0 when there is none.
    int32_t FindLocationThreshold(const std::string& location) const;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CGameLists&) const = default;
};
