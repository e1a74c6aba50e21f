#pragma once
// The hidden-object levels and the scene project. Entryway picture 1 is
// every new player's first level and the loading screen's: a background and
// thirty-eight items ("i_<base>_<group>_p1", two or three per group), one shopper card per
// item and one special card, its regular level and its extra ("_add")
// level. Library picture 1, with the same items, is the room of the second
// stage, which the rooms map opens once the player's gems reach its price.
// Every other room of the map has a picture 1 with the same items in the
// third stage, dearer: each stands locked with its price on the rooms map
// (a room no stage names would show as a bare button without its name).
// To add a picture, add a LevelPicture with its items and its stage; its
// regular levels join that stage of the scene project through
// SceneProjectStages.

#include <map>
#include <string>
#include <vector>

#include "GlyphPainter.h"
#include "MakeContext.h"
#include "PicturePainter.h"
#include "ScreenSurvey.h"
#include "core/tree/Rect.h"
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
    // Drawn deep with a light name and a bright rim: light that sparkles
    // over it (the catalog page's) stands out as it would not on a bright fill.
    bool deep = false;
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
    int gems = 0;           // after the first stage: the gems that open its room on the rooms map

    std::string SceneName() const { return location + "_" + std::to_string(picture); }
    std::string Folder() const { return "Scenes\\" + location + "\\"; }
    std::string SceneFile() const { return Folder() + SceneName() + ".xml"; }
    std::string DataFile() const { return Folder() + SceneName() + "(data).xml"; }
    std::string LevelFileName(const LevelFile& level) const { return Folder() + level.name + ".xml"; }
    // Layer pictures, relative to the scene file's folder.
    std::string LayerPicture(const std::string& layer) const { return SceneName() + "\\" + layer + ".png"; }
    // The cut log beside a layer picture, which the scene loader looks for first.
    std::string LayerCutLog(const std::string& layer) const { return SceneName() + "\\" + layer + "_cut_log.xml"; }
    std::string RoomAnimation() const { return location + "Anim"; }
};

const std::vector<LevelPicture>& LevelPictures();

// Where the level screen lets a click reach the picture: one flag per 8 x 8
// cell of the screen, true where no HUD picture, panel, frame
// or control lies (read from the level screen's scene, ScreenSurvey.h).
struct FreeArea {
    std::vector<bool> cells;
    // Where the level's tips show: the objects keep out of their scrolls.
    LevelTips tips;
    // Whether every cell the box [left, left + size) x [top, top + size) touches is free.
    bool IsFree(int left, int top, int size) const;
    // The area less every cell the rectangles (screen pixels) touch.
    FreeArea Without(const std::vector<Core::Rect>& taken) const;
};

// The items of a picture, then its bonus objects, each in a square slot of
// the free area's staggered grid, each 56-80 pixels, jittered sideways in
// its slot; items that no layout keeps together may share a slot. The
// tips' scrolls hide what lies beneath them: those of the bonus objects the
// tips point at stand where the fixed tips' stand and leave the items
// counter readable, and the items keep out of them all, in reading order in
// the slots left. No object's name lies where the pop-ups of a find shown
// with it pass, nor under the won level's caption.
// Throws when the free area has too few slots.
std::vector<PlacedItem> PlaceItems(const LevelPicture& picture, const FreeArea& area);
// Every picture's fairy, diamond, switchable zone ("InteractiveOFF" and
// "InteractiveON" at one place) and catalog page, in the slots after the
// items, layers from 60 up.
std::vector<BonusObject> PlaceBonusObjects(const LevelPicture& picture, const FreeArea& area);
std::string ItemObjectName(const LevelItem& item);

// An item's picture as the level shows it: its shape in its hue, rimmed,
// its name on it.
RgbaImage PaintItem(const PlacedItem& placed, GlyphPainter& painter);
// The catalog page's label and hue on every level, and its picture (a deep
// star, rimmed in gold) centred in a box of that size, clear around it: the
// dialog that tells of a found page shows the page the player clicked.
constexpr const char* CatalogPageLabel = "catalog";
constexpr float CatalogPageHue = 0.64f;
RgbaImage PaintCatalogPage(int width, int height, GlyphPainter& painter);
std::string ItemCaption(const LevelItem& item);

// The scene project's stages, each a list of scene names; the first stage
// is every new player's opened rooms.
std::vector<std::vector<std::string>> SceneProjectStages();
constexpr const char* SceneProjectFile = "Scenes\\QuorvantProject.xml";

// The levels' files and pictures, placed in the free area less what each
// level's room draws in front of its items (by room, RoomCovers.h).
void AddLevelJobs(const MakeContext& context, const FreeArea& area,
                  const std::map<std::string, std::vector<Core::Rect>>& roomCovers, std::vector<Job>& jobs);
// The lowest layer of the levels' items.
constexpr int FirstItemLayer = 10;
// The rooms the levels stand in, by their levels' "Background".
std::vector<std::string> LevelRooms();

}  // namespace ContentMaker
