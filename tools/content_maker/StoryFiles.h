#pragma once
// The story and shop files under "Texts": the story dialogs
// ("./Texts/Dialogs.xml"), the quest list (".\\Texts\\quests.xml", empty:
// "gamedata.bin" brings the quests), the item prices
// (".\\Texts\\itemsPrices.xml", from the levels' items) and the web link
// (".\\Texts\\Url.xml"). To add a dialog, add it to StoryDialogs.

#include <string>
#include <vector>

#include "MakeContext.h"

namespace ContentMaker {

struct DialogLine {
    std::string speaker;  // a speaker of the Characters document
    std::string text;     // "{0}" is the player's name
    std::string anim;     // lookforward, looksaway or disappear
};

struct StoryDialog {
    std::string key;
    std::vector<DialogLine> lines;  // said both before and after
};

const std::vector<StoryDialog>& StoryDialogs();

constexpr const char* DialogsFile = "Texts\\Dialogs.xml";
constexpr const char* QuestsFile = "Texts\\quests.xml";
constexpr const char* ItemPricesFile = "Texts\\itemsPrices.xml";
constexpr const char* UrlFile = "Texts\\Url.xml";
constexpr const char* WebLink = "https://example.org/";

void AddStoryFileJobs(const MakeContext& context, std::vector<Job>& jobs);

}  // namespace ContentMaker
