#pragma once
// Names the game's code relies on, shared by the texts, the levels and
// "gamedata.bin": rooms, upgrade items and story characters, each with the
// caption the player reads. The mini-games' are in the game's own table
// (minigames/MiniGameKinds.h).

#include <string>
#include <vector>

namespace ContentMaker {

struct NamedCaption {
    std::string id;
    std::string caption;
};

// The twenty room ids (exact case), the locations of levels.
const std::vector<NamedCaption>& Rooms();

struct UpgradeItem {
    std::string name;  // also the id of its text and the stem of its pictures
    std::string caption;
    float price = 0;
};
// The 31 upgrade items in index order.
const std::vector<UpgradeItem>& UpgradeItems();

// The story characters, by the speaker names of the dialogs.
const std::vector<NamedCaption>& Speakers();

bool IsRoomId(const std::string& name);

}  // namespace ContentMaker
