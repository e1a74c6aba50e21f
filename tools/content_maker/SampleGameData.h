#pragma once
// "gamedata.bin" of the sample content: a small description of each member,
// checked against what the game's code relies on, then written through the
// game's own writer (CGameData::Write). To add data, add it to the member's
// part of MakeSampleGameData.

#include <string>
#include <vector>

#include "MakeContext.h"
#include "game/data/GameData.h"

namespace ContentMaker {

constexpr const char* GameDataFile = "gamedata.bin";

CGameData MakeSampleGameData();

// What the game's code would trip over, one message each: animation
// definitions outside the flip-book limits, mini-game names and levels,
// locations that are not rooms, missing trophies and upgrade items, deform
// frames of the wrong size.
std::vector<std::string> FindGameDataErrors(const CGameData& data);

// The level table of a game index, as (level count, first content error).
struct MiniGameTableCheck {
    bool known = false;  // the index names a table
    std::size_t levels = 0;
    std::string error;   // of the first level that a core could not play
};
MiniGameTableCheck CheckMiniGameTable(const CMiniGameTables& tables, int gameIndex);

void AddGameDataJobs(const MakeContext& context, std::vector<Job>& jobs);

}  // namespace ContentMaker
