// Checks of the scene project (through the profile store) and of each
// level picture: the scene file through the game's layer reader, the data
// file's objects through its object-data reader and its cards and the
// level files by the rules of the level's readers.
#include <algorithm>
#include <cctype>
#include <set>

#include "GameNames.h"
#include "Levels.h"
#include "SelfCheck.h"
#include "core/Xml/AdditionalObjectData.h"
#include "core/Xml/SceneLayer.h"
#include "core/Xml/XmlDocument.h"
#include "core/text/StringUtils.h"
#include "game/profile/ProfileManager.h"

namespace ContentMaker {

namespace {

void CheckSceneProject(CheckReport& report) {
    CProfileManager& store = CProfileManager::Instance();
    store.GetStages().clear();
    if (!store.LoadSceneProject()) {
        report.Fail(SceneProjectFile, store.GetContentError());
        return;
    }
    const auto expected = SceneProjectStages();
    const auto& stages = store.GetStages();
    if (stages.size() != expected.size()) report.Fail(SceneProjectFile, "has " + std::to_string(stages.size()) + " stages");
    for (std::size_t i = 0; i < std::min(stages.size(), expected.size()); ++i) {
        if (stages[i] != CProfileManager::CStage(expected[i].begin(), expected[i].end()))
            report.Fail(SceneProjectFile, "stage " + std::to_string(i + 1) + " reads back with other scenes");
        for (const std::string& scene : stages[i])
            if (!IsRoomId(CProfileManager::RoomOf(scene))) report.Fail(SceneProjectFile, "'" + scene + "' is in no room");
    }
    if (stages.empty() || !stages[0].count("Entryway_1_1"))
        report.Fail(SceneProjectFile, "the first stage must hold Entryway_1_1, the first level of every player");
}

// Item names: i_<base>_<group>_<class>, the base letters only and not
// ending in "i" (shadow names are made by removing "i_").
std::string FindItemNameError(const std::string& name) {
    const auto parts = Core::Split(name, std::string("_"), -1);
    if (parts.size() < 4 || parts[0] != "i") return "'" + name + "' is not i_<base>_<group>_<class>";
    const std::string& base = parts[1];
    if (base.empty() || !std::all_of(base.begin(), base.end(), [](unsigned char c) { return std::isalpha(c); }) ||
        base.back() == 'i')
        return "'" + name + "' has a base that is not letters only or ends in 'i'";
    return {};
}

// A level never won keeps the items whose name holds a1 to a8.
bool SurvivesFirstLayout(const std::string& name) {
    for (int group = 1; group <= 8; ++group)
        if (name.find("a" + std::to_string(group)) != std::string::npos) return true;
    return false;
}

void CheckSceneFile(CheckReport& report, const LevelPicture& picture, std::set<std::string>& layers) {
    const std::string file = picture.SceneFile();
    try {
        const auto document = Core::Xml::CDocument::Load(file);
        const Core::Xml::CSceneDescription scene = Core::Xml::ReadSceneDescription(document.Root().FirstChild());
        for (const Core::Xml::CSceneLayer& layer : scene.layers) {
            layers.insert(layer.name);
            report.Expect({picture.Folder() + layer.fileName, static_cast<int>(layer.layerWidth),
                           static_cast<int>(layer.layerHeight)});
        }
        if (!layers.count("background")) report.Fail(file, "has no background layer");
    } catch (const Core::Xml::CXmlException& error) {
        report.Fail(file, error.what());
    }
}

// One card list: Price, IconID, captions and items, every item a layer.
int CheckCards(CheckReport& report, const std::string& file, const Core::Xml::CElement& list,
               const std::set<std::string>& layers, bool countFirstLayout) {
    int playable = 0;
    for (const Core::Xml::CElement card : list.Children()) {
        card.Attribute<float>("Price");
        card.Attribute<int>("IconID");
        int captions = 0;
        for (const Core::Xml::CElement caption : card.FirstChild("Captions").Children()) {
            if (caption.Text().empty()) report.Fail(file, "a card has an empty caption");
            ++captions;
        }
        std::vector<std::string> items;
        for (const Core::Xml::CElement item : card.FirstChild("Items").Children()) items.push_back(item.Text());
        if (captions == 0 || items.empty()) report.Fail(file, "a card needs captions and items");
        for (const std::string& item : items) {
            if (!layers.count(item)) report.Fail(file, "a card names '" + item + "', which the scene does not hold");
            if (std::string error = FindItemNameError(item); !error.empty()) report.Fail(file, error);
        }
        if (countFirstLayout && !items.empty() && SurvivesFirstLayout(items.front())) ++playable;
    }
    return playable;
}

void CheckDataFile(CheckReport& report, const LevelPicture& picture, const std::set<std::string>& layers) {
    const std::string file = picture.DataFile();
    try {
        const auto document = Core::Xml::CDocument::Load(file);
        const Core::Xml::CElement root = document.Root();
        const std::string background = root.Attribute<std::string>("Background");
        if (!Core::StringEndsWith(background, "Anim", false) || !IsRoomId(background.substr(0, background.size() - 4)))
            report.Fail(file, "the background '" + background + "' is no room animation");
        for (const auto& object : Core::Xml::ReadObjectDataList(root.FirstChild()))
            if (!layers.count(object->GetName())) report.Fail(file, "object '" + object->GetName() + "' is no layer of the scene");
        // A new player's level builds no card, and is won at once, with fewer
        // than 10 cards whose first item the first layout keeps.
        const int playable = CheckCards(report, file, root.FirstChild("ShopperCards"), layers, true);
        if (playable < 10) report.Fail(file, "only " + std::to_string(playable) + " cards are playable before the first win");
        CheckCards(report, file, root.FirstChild("SpecialShopperCards"), layers, false);
    } catch (const Core::Xml::CXmlException& error) {
        report.Fail(file, error.what());
    }
}

void CheckLevelFile(CheckReport& report, const LevelPicture& picture, const LevelFile& level) {
    const std::string file = picture.LevelFileName(level);
    try {
        const auto document = Core::Xml::CDocument::Load(file);
        const Core::Xml::CElement root = document.Root();
        if (root.AttributeOr<std::string>("LevelType", "") != level.levelType)
            report.Fail(file, "is not of the level type " + level.levelType);
        if (Core::LeadingInt(root.FirstChild("LevelTime").Text()) <= 0) report.Fail(file, "has no level time");
        root.FirstChild("TimeBonus");
    } catch (const Core::Xml::CXmlException& error) {
        report.Fail(file, error.what());
    }
}

}  // namespace

void CheckLevels(CheckReport& report) {
    CheckSceneProject(report);
    for (const LevelPicture& picture : LevelPictures()) {
        std::set<std::string> layers;
        CheckSceneFile(report, picture, layers);
        CheckDataFile(report, picture, layers);
        for (const LevelFile& level : picture.levels) CheckLevelFile(report, picture, level);
    }
}

}  // namespace ContentMaker
