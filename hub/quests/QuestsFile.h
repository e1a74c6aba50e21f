#pragma once
// The quest table's file (".\\Texts\\quests.xml"), read by position alone:
// the root's first child is the list, each child of the list a quest of
// nine children (the first one unused); element names play no part.

#include <string>
#include <vector>

#include "game/data/QuestInfo.h"

// The file's quests, Index counting from 0. False, with the line naming
// the file, when the file is missing or malformed or a quest has fewer than
// nine children; nothing is read then.
bool ReadQuestsFile(const std::string& path, std::vector<CQuestInfo>& quests, std::string& error);
