// Documents of names: "Characters" (by speaker), "Rooms" (by room id),
// "Upgrades" (by upgrade item), "RewardItems" (by the item a level's reward
// gives) and "Version".
#include "GameNames.h"
#include "TextDocuments.h"

namespace ContentMaker {

namespace {

TextDocument CaptionsOf(const std::string& name, const std::vector<NamedCaption>& names) {
    TextDocument document{name, {}};
    for (const NamedCaption& entry : names) document.entries.push_back({entry.id, entry.caption});
    return document;
}

}  // namespace

TextDocument CharacterTexts() { return CaptionsOf("Characters", Speakers()); }

TextDocument RoomTexts() { return CaptionsOf("Rooms", Rooms()); }

TextDocument UpgradeTexts() {
    TextDocument document{"Upgrades", {}};
    for (const UpgradeItem& item : UpgradeItems()) document.entries.push_back({item.name, item.caption});
    return document;
}

TextDocument RewardItemTexts() {
    // The quests' items, so a reward can bring one that a quest asks for.
    return {"RewardItems", {{"vase", "Vase"}, {"clock", "Clock"}, {"lamp", "Lamp"}}};
}

TextDocument VersionTexts() { return {"Version", {{"ID", "Sample content 1"}}}; }

}  // namespace ContentMaker
