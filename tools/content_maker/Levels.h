#pragma once
// The hidden-object levels and the scene project. Entryway picture 1 is
// every new player's first level and the loading screen's: a background and
// thirty-eight items ("i_<base>_<group>_p1", two or three per group), one shopper card per
// item and one special card, its regular level and its extra ("_add")
// level. Library picture 1, with the same items, is the room of the second
// stage, which the rooms map opens once the player's gems reach its price.
// To add a picture, add a LevelPicture with its items and its stage; its
// regular levels join that stage of the scene project through
// SceneProjectStages.

#include <string>
#include <vector>

#include "MakeContext.h"
#include "Shapes.h"

namespace ContentMaker {

struct LevelItem {
    std::string base;   // letters only: the price list's key and the quest item
    std::string group;  // a1..a10, b1..b5: the layouts keep groups by name
    int price = 0;      // in the price list, and the price of its card
};

struct LevelFile {
    std::string name;       // <location>_<picture>_<level>
    std::string levelType;  // LT_RegularLevel, LT_SpecialTaskLevel, LT_Shop
    int seconds = 0;
};

// An item placed on the picture.
struct PlacedItem {
    LevelItem item;
    std::string objectName;  // i_<base>_<group>_p1
    int left = 0, top = 0, size = 0, layer = 0;
    Shape shape = Shape::Circle;
    float hue = 0;
};

// A bonus object of a picture (a fairy, a diamond, one state of a
// switchable zone): not an item of the cards, placed on the floor strip
// below the items, with the kinds its data entry lists.
struct BonusObject {
    PlacedItem placed;  // placed.item.base is the label painted on it
    std::vector<std::string> kinds;
};

struct LevelPicture {
    std::string location;  // a room id
    int picture = 1;
    std::vector<LevelItem> items;
    std::vector<std::string> specialCardItems;  // bases of the special card's items
    std::vector<LevelFile> levels;
    std::size_t stage = 0;  // the scene project's stage its regular levels join; 0 is open from the start

    std::string SceneName() const { return location + "_" + std::to_string(picture); }
    std::string Folder() const { return "Scenes\\" + location + "\\"; }
    std::string SceneFile() const { return Folder() + SceneName() + ".xml"; }
    std::string DataFile() const { return Folder() + SceneName() + "(data).xml"; }
    std::string LevelFileName(const LevelFile& level) const { return Folder() + level.name + ".xml"; }
    // Layer pictures, relative to the scene file's folder.
    std::string LayerPicture(const std::string& layer) const { return SceneName() + "\\" + layer + ".png"; }
    std::string RoomAnimation() const { return location + "Anim"; }
};

const std::vector<LevelPicture>& LevelPictures();
// The items of a picture placed on a jittered grid inside x 60-964, y 60-560,
// none overlapping, each 56-96 pixels, layers from 10 up.
std::vector<PlacedItem> PlaceItems(const LevelPicture& picture);
// Every picture's fairy, diamond, switchable zone ("InteractiveOFF" and
// "InteractiveON" at one place) and catalog page, inside x 60-964, y 580-700,
// layers from 60 up.
std::vector<BonusObject> PlaceBonusObjects(const LevelPicture& picture);
std::string ItemObjectName(const LevelItem& item);
std::string ItemCaption(const LevelItem& item);

// The scene project's stages, each a list of scene names; the first stage
// is every new player's opened rooms.
std::vector<std::vector<std::string>> SceneProjectStages();
constexpr const char* SceneProjectFile = "Scenes\\QuorvantProject.xml";

void AddLevelJobs(const MakeContext& context, std::vector<Job>& jobs);

}  // namespace ContentMaker
