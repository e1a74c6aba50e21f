// Checks of the scene project (through the profile store) and of each
// level picture: the scene through the game's level scene loader, and the
// data and level files through the level's board, as the game screen opens
// them, with the cards read by the game's card reader.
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
#include "game/cards/ShopperCardData.h"
#include "game/profile/ProfileManager.h"
#include "ispy/ISpyBoard.h"
#include "ispy/LevelScene.h"
#include "ispy/strategies/PlacementGroupStrategy.h"
#include "platform/PathResolver.h"

namespace ContentMaker {

namespace {

// The most cards a regular level deals.
constexpr long MostCards = 20;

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

// The item stays in the room under the layout: its name holds one of the
// layout's groups, as the level's placement rule keeps items.
bool SurvivesLayout(const std::string& name, const std::vector<std::string>& layout) {
    return std::any_of(layout.begin(), layout.end(),
                       [&](const std::string& group) { return name.find(group) != std::string::npos; });
}

// The scene through the game's level scene loader, built as the game builds
// it; each layer picture has its cut log (a damaged one the loader reports).
void CheckSceneFile(CheckReport& report, const LevelPicture& picture, std::set<std::string>& layers) {
    const std::string file = picture.SceneFile();
    try {
        auto scene = ISpy::CLevelScene::Load(file, picture.DataFile(), false, 1);
        for (const Core::Xml::CSceneLayer& layer : scene->GetDescription().layers) {
            report.Expect({picture.Folder() + layer.fileName, static_cast<int>(layer.layerWidth),
                           static_cast<int>(layer.layerHeight)});
            const std::string cutLog = picture.Folder() + picture.LayerCutLog(layer.name);
            if (!Platform::FindPath(cutLog)) report.Fail(cutLog, "missing");
        }
        for (const auto& object : scene->GetObjects()) layers.insert(object->GetObjectName());
        scene->Destroy();
        if (!layers.count("background")) report.Fail(file, "has no background layer");
    } catch (const Core::Xml::CXmlException& error) {
        report.Fail(error.File(), error.Reason());
    }
}

// One card list through the game's card reader: every item a layer with an
// item's name. Gives the first item of each card.
std::vector<std::string> CheckCards(CheckReport& report, const std::string& file, const Core::Xml::CElement& list,
                                    const std::set<std::string>& layers) {
    std::vector<std::string> firstItems;
    for (const Core::Xml::CElement card : list.Children()) {
        const CShopperCardData data(card);
        const std::vector<std::string>& items = data.GetItems();
        if (items.empty()) report.Fail(file, "a card needs items");
        for (const std::string& item : items) {
            if (!layers.count(item)) report.Fail(file, "a card names '" + item + "', which the scene does not hold");
            if (std::string error = FindItemNameError(item); !error.empty()) report.Fail(file, error);
        }
        if (!items.empty()) firstItems.push_back(items.front());
    }
    return firstItems;
}

// The data file as the level's board holds it.
void CheckDataFile(CheckReport& report, const LevelPicture& picture, const ISpy::CISpyBoard& board,
                   const std::set<std::string>& layers) {
    const std::string file = picture.DataFile();
    try {
        const std::string background = board.GetBackground();
        if (!Core::StringEndsWith(background, "Anim", false) || !IsRoomId(background.substr(0, background.size() - 4)))
            report.Fail(file, "the background '" + background + "' is no room animation");
        const Core::Xml::CElement root = board.GetDataDocument().Root();
        for (const auto& object : Core::Xml::ReadObjectDataList(root.FirstChild()))
            if (!layers.count(object->GetName())) report.Fail(file, "object '" + object->GetName() + "' is no layer of the scene");
        // Under every layout the level deals its full count of cards, up to
        // 20 for a player of 40 levels, without a quest card among them.
        const std::vector<std::string> firstItems = CheckCards(report, file, root.FirstChild("ShopperCards"), layers);
        for (int index = 0; index < ISpy::CPlacementGroupStrategy::LayoutCount; ++index) {
            const auto layout = ISpy::CPlacementGroupStrategy::Layout(index);
            const auto playable = std::count_if(firstItems.begin(), firstItems.end(),
                                                [&](const std::string& item) { return SurvivesLayout(item, layout); });
            if (playable < MostCards)
                report.Fail(file, "only " + std::to_string(playable) + " cards are playable under layout " +
                                      std::to_string(index));
        }
        CheckCards(report, file, root.FirstChild("SpecialShopperCards"), layers);
    } catch (const Core::Xml::CXmlException& error) {
        report.Fail(file, error.what());
    }
}

void CheckLevelFile(CheckReport& report, const LevelPicture& picture, const LevelFile& level,
                    const ISpy::CISpyBoard& board) {
    const std::string file = picture.LevelFileName(level);
    try {
        const Core::Xml::CElement root = board.GetLevelDocument().Root();
        if (root.AttributeOr<std::string>("LevelType", "") != level.levelType)
            report.Fail(file, "is not of the level type " + level.levelType);
        if (Core::LeadingInt(root.FirstChild("LevelTime").Text()) <= 0) report.Fail(file, "has no level time");
        root.FirstChild("TimeBonus");
    } catch (const Core::Xml::CXmlException& error) {
        report.Fail(file, error.what());
    }
}

// Each level of the picture opens a board as the game screen does; the
// shared data file is checked with the first.
void CheckLevelBoards(CheckReport& report, const LevelPicture& picture, const std::set<std::string>& layers) {
    bool dataChecked = false;
    for (const LevelFile& level : picture.levels) {
        try {
            const ISpy::CISpyBoard board(picture.DataFile(), picture.LevelFileName(level));
            if (!dataChecked) CheckDataFile(report, picture, board, layers);
            dataChecked = true;
            CheckLevelFile(report, picture, level, board);
        } catch (const Core::Xml::CXmlException& error) {
            report.Fail(error.File(), error.Reason());
        }
    }
}

}  // namespace

void CheckLevels(CheckReport& report) {
    CheckSceneProject(report);
    for (const LevelPicture& picture : LevelPictures()) {
        std::set<std::string> layers;
        CheckSceneFile(report, picture, layers);
        CheckLevelBoards(report, picture, layers);
    }
}

}  // namespace ContentMaker
