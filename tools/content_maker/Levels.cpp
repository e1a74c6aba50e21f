#include "Levels.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "GameNames.h"
#include "PictureFiles.h"
#include "PictureLooks.h"
#include "platform/ScreenSize.h"
#include "ScreenSurvey.h"
#include "XmlWriter.h"
#include "ispy/strategies/PlacementGroupStrategy.h"

namespace ContentMaker {

namespace {

// The room picture fills the screen.
constexpr int BackgroundWidth = Platform::ScreenWidth, BackgroundHeight = Platform::ScreenHeight;

RgbaImage PaintBackground(const LevelPicture& picture) {
    RgbaImage image(BackgroundWidth, BackgroundHeight);
    const float hue = static_cast<float>(NameHash(picture.location) % 360) / 360.0f;
    // Light all the way down to the floor: the finds' pop-ups, light letters
    // with a dark rim, stand out by their rim wherever they rise.
    FillVerticalGradient(image, HueColour(hue, 0.15f, 0.95f), HueColour(hue, 0.25f, 0.8f));
    // A floor in the strip the level screen shows between the board and its
    // bottom panels (the top of the picture lies under the screen's top bar).
    RgbaImage floor(BackgroundWidth, BackgroundHeight - 560);
    FillVerticalGradient(floor, HueColour(hue + 0.08f, 0.4f, 0.45f), HueColour(hue + 0.08f, 0.4f, 0.3f));
    for (int y = 0; y < floor.height; ++y)
        std::copy(floor.At(0, y), floor.At(0, y) + floor.width * 4, image.At(0, 560 + y));
    return image;
}

// The cut log of a layer picture: the picture is one piece, the whole of it.
std::string CutLogText(const std::string& layer, int width, int height) {
    XmlWriter xml;
    xml.Open("CutLog");
    xml.Leaf("Piece", {{"name", layer + ".png"},
                       {"x", "0"},
                       {"y", "0"},
                       {"w", std::to_string(width)},
                       {"h", std::to_string(height)}});
    xml.Close();
    return xml.Text();
}

// The layer's picture and its cut log.
std::string WriteLayer(const MakeContext& context, const LevelPicture& picture, const std::string& layer,
                       const RgbaImage& image) {
    std::string error = WritePicture(context.tree, picture.Folder() + picture.LayerPicture(layer), image);
    if (error.empty())
        error = context.tree.Write(picture.Folder() + picture.LayerCutLog(layer), CutLogText(layer, image.width, image.height));
    return error;
}

std::string SceneFileText(const LevelPicture& picture, const std::vector<PlacedItem>& items) {
    auto layer = [&](const std::string& name, int layerNumber, int x, int y, int w, int h) -> XmlAttributes {
        return {{"name", name},
                {"layer", std::to_string(layerNumber)},
                {"posX", std::to_string(x)},
                {"posY", std::to_string(y)},
                {"opacity", "100"},
                {"fillOpacity", "100"},
                {"layerwidth", std::to_string(w)},
                {"layerheight", std::to_string(h)},
                {"filename", picture.LayerPicture(name)}};
    };
    XmlWriter xml;
    xml.Open("Root").Open("Scene", {{"name", picture.SceneName()}}).Open("Layers");
    xml.Leaf("L", layer("background", 0, 0, 0, BackgroundWidth, BackgroundHeight));
    for (const PlacedItem& placed : items)
        xml.Leaf("L", layer(placed.objectName, placed.layer, placed.left, placed.top, placed.size, placed.size));
    xml.Close().Close().Close();
    return xml.Text();
}

void WriteCard(XmlWriter& xml, int price, const std::vector<const LevelItem*>& items) {
    xml.Open("Card", {{"Price", std::to_string(price)}, {"IconID", "0"}}).Open("Captions");
    for (const LevelItem* item : items) xml.Leaf("C", {}, ItemCaption(*item));
    xml.Close().Open("Items");
    for (const LevelItem* item : items) xml.Leaf("I", {}, ItemObjectName(*item));
    xml.Close().Close();
}

std::string DataFileText(const LevelPicture& picture, const FreeArea& area) {
    XmlWriter xml;
    xml.Open("Data", {{"Background", picture.RoomAnimation()}}).Open("Objects");
    for (const LevelItem& item : picture.items) {
        xml.Open("O", {{"Name", ItemObjectName(item)}}).Open("K");
        xml.Leaf("A", {{"Name", "ClickableObject"}}).Leaf("A", {{"Name", "GameObject"}});
        xml.Close().Close();
    }
    for (const BonusObject& bonus : PlaceBonusObjects(picture, area)) {
        xml.Open("O", {{"Name", bonus.placed.objectName}}).Open("K");
        for (const std::string& kind : bonus.kinds) xml.Leaf("A", {{"Name", kind}});
        xml.Close().Close();
    }
    xml.Close().Open("ShopperCards");
    for (const LevelItem& item : picture.items) WriteCard(xml, item.price, {&item});
    xml.Close().Open("SpecialShopperCards");
    std::vector<const LevelItem*> special;
    int price = 0;
    for (const std::string& base : picture.specialCardItems) {
        for (const LevelItem& item : picture.items) {
            if (item.base != base) continue;
            special.push_back(&item);
            price += item.price;
        }
    }
    WriteCard(xml, price, special);
    xml.Close().Close();
    return xml.Text();
}

std::string LevelFileText(const LevelFile& level) {
    XmlWriter xml;
    xml.Open("Level", {{"LevelType", level.levelType}});
    xml.Leaf("LevelTime", {}, std::to_string(level.seconds)).Leaf("TimeBonus", {}, "0");
    xml.Close();
    return xml.Text();
}

std::string SceneProjectText() {
    XmlWriter xml;
    xml.Open("RootDocument").Open("Stages");
    for (const auto& stage : SceneProjectStages()) {
        xml.Open("Stage").Open("Scenes");
        for (const std::string& scene : stage) xml.Leaf("Scene", {}, scene);
        xml.Close().Close();
    }
    xml.Close().Close();
    return xml.Text();
}

// The items of every picture; each picture places them anew.
const std::vector<LevelItem>& SampleItems() {
    static const std::vector<LevelItem> items = {
        {"vase", "a1", 40},  {"clock", "a1", 55}, {"cup", "a2", 20},  {"lamp", "a2", 45},  {"hat", "a3", 25},
        {"book", "a3", 30},  {"bell", "a4", 35},  {"shoe", "a4", 20}, {"drum", "a5", 50},  {"key", "a5", 25},
        {"boot", "a6", 30},  {"comb", "a6", 20},  {"kite", "a7", 40}, {"mask", "a7", 45},  {"rope", "a8", 20},
        {"sock", "a8", 20},  {"tape", "a9", 25},  {"fork", "a9", 20}, {"bowl", "a10", 30}, {"coin", "a10", 60},
        {"jar", "b1", 25},   {"mug", "b1", 20},   {"harp", "b2", 60}, {"nut", "b2", 20},   {"fan", "b3", 30},
        {"glove", "b3", 25}, {"dice", "b4", 30},  {"ladle", "b4", 35}, {"pot", "b5", 35},  {"box", "b5", 25},
        // A third item in the groups the first layouts keep: every layout
        // keeps 20 cards or more.
        {"pen", "a1", 20},   {"brush", "a2", 25}, {"flute", "a3", 45}, {"pipe", "a4", 30}, {"ring", "a5", 60},
        {"scarf", "a6", 25}, {"spoon", "a7", 20}, {"candle", "a8", 30},
    };
    return items;
}

}  // namespace

RgbaImage PaintItem(const PlacedItem& placed, GlyphPainter& painter) {
    RgbaImage image(placed.size, placed.size);
    const Colour colour = placed.deep ? HueColour(placed.hue, 0.8f, 0.4f) : HueColour(placed.hue, 0.75f, 0.9f);
    const Colour rim = placed.deep ? HueColour(0.13f, 0.7f, 0.95f) : Shade(colour, 0.5f);
    const Colour ink = placed.deep ? Colour{255, 240, 200, 255} : Colour{20, 20, 30, 255};
    const float s = static_cast<float>(placed.size);
    FillShape(image, rim, ShapeInBox(placed.shape, 0, 0, s, s));
    FillShape(image, colour, ShapeInBox(placed.shape, 3, 3, s - 6, s - 6));
    const int size = painter.FitSize(placed.item.base, placed.size - 8, 7, 14);
    if (size <= 0) return image;
    // The board picks an item by its pixels' alpha and the player clicks
    // its name: a shape open in the middle (a ring, a crescent) carries the
    // name on an opaque tag.
    if (!ShapeInBox(placed.shape, 0, 0, s, s)(s / 2, s / 2)) {
        // The square shape fills 0.85 of its box.
        const float w = (painter.Measure(placed.item.base, size) + 8) / 0.85f, h = (size + 6) / 0.85f;
        FillShape(image, Shade(colour, 1.25f), ShapeInBox(Shape::Square, (s - w) / 2, (s - h) / 2, w, h));
    }
    painter.DrawCentred(image, placed.item.base, size, ink, placed.size / 2, placed.size / 2);
    return image;
}

RgbaImage PaintCatalogPage(int width, int height, GlyphPainter& painter) {
    PlacedItem page;
    page.item.base = CatalogPageLabel;
    page.shape = Shape::Star;
    page.hue = CatalogPageHue;
    page.deep = true;
    page.size = std::min(width, height);
    const RgbaImage star = PaintItem(page, painter);
    RgbaImage image(width, height);
    const int left = (width - page.size) / 2, top = (height - page.size) / 2;
    for (int y = 0; y < page.size; ++y)
        std::copy(star.At(0, y), star.At(0, y) + page.size * 4, image.At(left, top + y));
    return image;
}

// The third stage's rooms open from this many gems up, in steps: a level
// and its puzzle bring about ten gems, so the next room is always a level
// or two away and most rooms open before the mansion is whole.
constexpr int LaterRoomGems = 20, LaterRoomGemsStep = 10;

const std::vector<LevelPicture>& LevelPictures() {
    static const std::vector<LevelPicture> pictures = [] {
        std::vector<LevelPicture> list = {
            {"Entryway",
             1,
             SampleItems(),
             // Groups a2 to a4 survive the special-task layout.
             {"cup", "hat", "bell"},
             {{"Entryway_1_1", "LT_RegularLevel", 600}, {"Entryway_1_add", "LT_SpecialTaskLevel", 300}}},
            // The Entryway's extra level pays the gems that open it.
            {"Library", 1, SampleItems(), {"cup", "hat", "bell"}, {{"Library_1_1", "LT_RegularLevel", 600}}, 1, 10},
        };
        int gems = LaterRoomGems;
        for (const NamedCaption& room : Rooms()) {
            if (std::any_of(list.begin(), list.end(), [&](const LevelPicture& p) { return p.location == room.id; }))
                continue;
            list.push_back({room.id, 1, SampleItems(), {"cup", "hat", "bell"},
                            {{room.id + "_1_1", "LT_RegularLevel", 600}}, 2, gems});
            gems += LaterRoomGemsStep;
        }
        return list;
    }();
    return pictures;
}

namespace {

constexpr int SlotSize = 80, MinItemSize = 56;
// More than the screen holds.
constexpr std::size_t MaxSlots = 256;

// The top-left corners of the free area's slots, in reading order: columns
// of SlotSize squares from the free area's top-left corner, every other
// column half a slot lower. A find's bonus pop-ups are wider than a slot and
// rise beside its neighbours' names: staggered, no neighbour's name stands
// level with the find.
std::vector<std::pair<int, int>> FreeSlots(const FreeArea& area) {
    int firstColumn = FreeCellColumns, firstRow = FreeCellRows;
    for (int row = 0; row < FreeCellRows; ++row)
        for (int column = 0; column < FreeCellColumns; ++column)
            if (area.cells.at(row * FreeCellColumns + column)) {
                firstColumn = std::min(firstColumn, column);
                firstRow = std::min(firstRow, row);
            }
    std::vector<std::pair<int, int>> slots;
    int column = 0;
    for (int left = firstColumn * FreeCellSize; left + SlotSize <= FreeCellColumns * FreeCellSize;
         left += SlotSize, ++column)
        for (int top = firstRow * FreeCellSize + column % 2 * SlotSize / 2; top + SlotSize <= FreeCellRows * FreeCellSize;
             top += SlotSize)
            if (area.IsFree(left, top, SlotSize)) slots.emplace_back(left, top);
    std::sort(slots.begin(), slots.end(), [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
    return slots;
}

// Puts the object in the slot: its size and sideways jitter from its name,
// so every run places alike; its middle at the slot's, which keeps its name
// half a slot above or below its staggered neighbours'.
void PutInSlot(PlacedItem& placed, std::pair<int, int> slot) {
    const std::uint32_t hash = NameHash(placed.objectName);
    placed.size = MinItemSize + static_cast<int>(hash % (SlotSize - MinItemSize + 1));
    placed.left = slot.first + static_cast<int>((hash >> 8) % (SlotSize - placed.size + 1));
    placed.top = slot.second + (SlotSize - placed.size) / 2;
}

bool Meets(const Core::Rect& a, const Core::Rect& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

// Whether an object in the slot lies under the box.
bool UnderBox(std::pair<int, int> slot, const Core::Rect& box) {
    const float left = static_cast<float>(slot.first), top = static_cast<float>(slot.second);
    return Meets(Core::Rect(left, top, left + SlotSize, top + SlotSize), box);
}

// The places of the bonus objects (PlaceBonusObjects' kinds less the second
// lamp), and those of them a tip points at: the diamond, the closed zone,
// the catalog page.
constexpr std::size_t BonusPlaces = 4;
struct PointedAtPlace {
    std::size_t place;
    const char* name;  // the object's, which sets its size and place in the slot
    bool wholeSlot;    // the catalog page takes its whole slot
};
constexpr const char* FairyName = "fairy";
constexpr PointedAtPlace PointedAtPlaces[] = {{1, "diamond", false}, {2, "lamp_off", false}, {3, "catalog", true}};

// The object of that name put in the slot, or filling it.
PlacedItem PlacedIn(const std::string& name, std::pair<int, int> slot, bool wholeSlot = false) {
    PlacedItem placed;
    placed.objectName = name;
    if (wholeSlot) placed.left = slot.first, placed.top = slot.second, placed.size = SlotSize;
    else PutInSlot(placed, slot);
    return placed;
}

Core::Vector2 Middle(const PlacedItem& placed) {
    return {placed.left + placed.size / 2.0f, placed.top + placed.size / 2.0f};
}

// Where the object's middle stands in the slot, which its tip points at.
Core::Vector2 MiddleInSlot(const PointedAtPlace& object, std::pair<int, int> slot) {
    return Middle(PlacedIn(object.name, slot, object.wholeSlot));
}

// The band across the object's middle that its name is painted in.
Core::Rect NameBand(const PlacedItem& placed) {
    const Core::Vector2 middle = Middle(placed);
    const float half = std::ceil(placed.size * 0.15f);
    return Core::Rect(static_cast<float>(placed.left), middle.y - half, static_cast<float>(placed.left + placed.size),
                      middle.y + half);
}

// Where the bonus pop-ups of a find of the item pass, held inside the
// screen as the level holds them.
std::vector<Core::Rect> BonusSweeps(const PlacedItem& placed, const LevelTips& tips) {
    const Core::Vector2 middle = Middle(placed);
    std::vector<Core::Rect> sweeps;
    for (const LevelTips::BonusSweep& sweep : tips.bonusSweeps) {
        const float x = std::clamp(middle.x - Platform::ScreenCentreX, -sweep.reach, sweep.reach) + Platform::ScreenCentreX;
        sweeps.emplace_back(sweep.box.minX + x, sweep.box.minY + middle.y, sweep.box.maxX + x, sweep.box.maxY + middle.y);
    }
    return sweeps;
}

// Whether some layout keeps both objects in the room, as the level's
// placement rule keeps items by the groups in their names; the bonus objects
// stay under every layout.
bool ShownTogether(const std::string& a, const std::string& b) {
    using Groups = ISpy::CPlacementGroupStrategy;
    const auto kept = [](const std::string& name, const std::vector<std::string>& layout) {
        return name.rfind("i_", 0) != 0 || std::any_of(layout.begin(), layout.end(), [&](const std::string& group) {
                   return name.find(group) != std::string::npos;
               });
    };
    for (int index = 0; index < Groups::LayoutCount; ++index) {
        const std::vector<std::string> layout = Groups::Layout(index);
        if (kept(a, layout) && kept(b, layout)) return true;
    }
    return false;
}

// The objects placed so far, with where their finds' pop-ups pass (none for
// the bonus objects, which pay no bonus): a further object's name keeps out
// of those, and its pop-ups out of their names; every name keeps out of the
// won level's caption.
struct NameKeeper {
    struct Placed {
        std::string object;
        Core::Rect name;
        std::vector<Core::Rect> passes;
    };
    const LevelTips& tips;
    std::vector<Placed> placed;

    bool Fits(const PlacedItem& object, bool paysBonus) const {
        const Core::Rect band = NameBand(object);
        if (Meets(band, tips.wonCaption)) return false;
        const std::vector<Core::Rect> sweeps = paysBonus ? BonusSweeps(object, tips) : std::vector<Core::Rect>{};
        for (const auto& [other, name, passes] : placed) {
            if (!ShownTogether(other, object.objectName)) continue;
            for (const Core::Rect& pass : passes)
                if (Meets(pass, band)) return false;
            for (const Core::Rect& pass : sweeps)
                if (Meets(pass, name)) return false;
        }
        return true;
    }
    void Add(const PlacedItem& object, bool paysBonus) {
        placed.push_back({object.objectName, NameBand(object),
                          paysBonus ? BonusSweeps(object, tips) : std::vector<Core::Rect>{}});
    }
};

// Where each object stands (its left, top and size).
struct SlotPlan {
    std::vector<PlacedItem> items, bonus;
};

// The bonus objects the tips point at go first, together where their tips'
// scrolls and arrows hide the fewest slots still clear of the fixed tips;
// the items then take the slots clear of every tip in reading order, the
// fairy the next, each name clear of the pop-ups of the finds shown with it.
// None when the clear slots are too few.
std::optional<SlotPlan> TrySlots(const LevelPicture& picture, const FreeArea& area,
                                 const std::vector<std::pair<int, int>>& slots, const std::vector<Core::Rect>& fixedTips) {
    using Slots = std::bitset<MaxSlots>;
    const auto under = [&](const std::vector<Core::Rect>& boxes, std::size_t except) {
        Slots hidden;
        for (std::size_t j = 0; j < slots.size(); ++j)
            if (j != except && std::any_of(boxes.begin(), boxes.end(), [&](const Core::Rect& b) { return UnderBox(slots[j], b); }))
                hidden.set(j);
        return hidden;
    };
    const Slots fixedHidden = under(fixedTips, slots.size());
    NameKeeper keeper{area.tips, {}};
    // Each tipped object's slots, with what its tip hides there: never a
    // slot under a fixed tip, under the won caption, or whose tip hides a HUD text.
    struct Choice {
        std::size_t slot;
        Slots hides;
    };
    std::vector<std::vector<Choice>> choices;
    for (const PointedAtPlace& object : PointedAtPlaces) {
        std::vector<Choice>& list = choices.emplace_back();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (fixedHidden[i] || !keeper.Fits(PlacedIn(object.name, slots[i], object.wholeSlot), false)) continue;
            const Core::Vector2 target = MiddleInSlot(object, slots[i]);
            const std::vector<Core::Rect> tip = {area.tips.ScrollPointingAt(target), area.tips.ArrowAt(target)};
            if (std::any_of(area.tips.keepClear.begin(), area.tips.keepClear.end(), [&](const Core::Rect& text) {
                    return std::any_of(tip.begin(), tip.end(), [&](const Core::Rect& b) { return Meets(b, text); });
                }))
                continue;
            list.push_back({i, under(tip, i)});
        }
    }
    // The three together where they leave the most slots clear, none under
    // another's tip.
    static_assert(std::size(PointedAtPlaces) == 3);
    std::size_t bestCount = MaxSlots + 1;
    std::array<const Choice*, 3> best{};
    for (const Choice& a : choices[0])
        for (const Choice& b : choices[1]) {
            if (b.slot == a.slot || a.hides[b.slot] || b.hides[a.slot]) continue;
            const Slots ab = fixedHidden | a.hides | b.hides;
            for (const Choice& c : choices[2]) {
                if (c.slot == a.slot || c.slot == b.slot || ab[c.slot] || c.hides[a.slot] || c.hides[b.slot]) continue;
                const std::size_t count = (ab | c.hides).count();
                if (count < bestCount) bestCount = count, best = {&a, &b, &c};
            }
        }
    if (!best[0]) return std::nullopt;
    SlotPlan plan;
    plan.bonus.resize(BonusPlaces);
    for (std::size_t k = 0; k < best.size(); ++k) {
        const PointedAtPlace& object = PointedAtPlaces[k];
        plan.bonus[object.place] = PlacedIn(object.name, slots[best[k]->slot], object.wholeSlot);
        keeper.Add(plan.bonus[object.place], false);
    }
    // The tips' boxes: an object whose own square lies clear of them all
    // may stand in a slot they touch.
    std::vector<Core::Rect> tips = fixedTips;
    for (std::size_t k = 0; k < best.size(); ++k) {
        const Core::Vector2 target = MiddleInSlot(PointedAtPlaces[k], slots[best[k]->slot]);
        tips.push_back(area.tips.ScrollPointingAt(target));
        tips.push_back(area.tips.ArrowAt(target));
    }
    std::vector<std::pair<int, int>> clear;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (std::none_of(best.begin(), best.end(), [&](const Choice* c) { return c->slot == i; })) clear.push_back(slots[i]);
    // Each item in the first clear slot where its name and pop-ups keep
    // clear of those placed before, the fairy after them: where its name
    // puts it in the slot, else at a side or an end of the slot.
    // An item no layout shows with the one placed in a slot may share it.
    std::vector<bool> used(clear.size(), false);
    std::vector<std::vector<std::string>> sharers(clear.size());
    const auto put = [&](const std::string& name, bool paysBonus) -> std::optional<PlacedItem> {
        for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < clear.size(); ++i) {
            if (pass == 0 && (!used[i] || std::any_of(sharers[i].begin(), sharers[i].end(), [&](const std::string& other) {
                                  return ShownTogether(other, name);
                              })))
                continue;
            if (pass == 1 && used[i]) continue;
            const PlacedItem named = PlacedIn(name, clear[i]);
            const int far = SlotSize - named.size;
            for (const auto& [left, top] : {std::pair{named.left, named.top}, std::pair{clear[i].first, named.top},
                                            std::pair{clear[i].first + far, named.top}, std::pair{named.left, clear[i].second},
                                            std::pair{named.left, clear[i].second + far}}) {
                PlacedItem placed = named;
                placed.left = left, placed.top = top;
                const Core::Rect square(static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + placed.size),
                                        static_cast<float>(top + placed.size));
                if (std::any_of(tips.begin(), tips.end(), [&](const Core::Rect& tip) { return Meets(square, tip); })) continue;
                if (!keeper.Fits(placed, paysBonus)) continue;
                used[i] = true;
                sharers[i].push_back(name);
                keeper.Add(placed, paysBonus);
                return placed;
            }
        }
        return std::nullopt;
    };
    for (const LevelItem& item : picture.items) {
        const auto slot = put(ItemObjectName(item), true);
        if (!slot) return std::nullopt;
        plan.items.push_back(*slot);
    }
    const auto fairy = put(FairyName, false);
    if (!fairy) return std::nullopt;
    plan.bonus[0] = *fairy;
    return plan;
}

// The fixed tips' scrolls, the most seen first: the arrowless tips' in the
// middle, the first level's opening tip, the hint button's, the opened
// zones'. The objects keep out of each that leaves them room.
SlotPlan PlanSlots(const LevelPicture& picture, const FreeArea& area) {
    const auto slots = FreeSlots(area);
    if (slots.size() > MaxSlots) throw std::runtime_error("the level screen's free area holds more slots than planned for");
    std::vector<Core::Rect> candidates;
    const LevelTips& tips = area.tips;
    if (!tips.standAt.empty()) candidates.push_back(tips.ScrollAt(tips.standAt.front()));
    for (Core::Vector2 at : tips.pointedAt) candidates.push_back(tips.ScrollPointingAt(at));
    for (std::size_t i = 1; i < tips.standAt.size(); ++i) candidates.push_back(tips.ScrollAt(tips.standAt[i]));
    std::vector<Core::Rect> kept;
    std::optional<SlotPlan> plan = TrySlots(picture, area, slots, kept);
    if (!plan)
        throw std::runtime_error(picture.SceneFile() + ": the level screen leaves room for " + std::to_string(slots.size()) +
                                 " objects, too few for " + std::to_string(picture.items.size() + BonusPlaces) +
                                 " with their tips clear of them");
    for (const Core::Rect& box : candidates) {
        kept.push_back(box);
        if (auto tighter = TrySlots(picture, area, slots, kept)) plan = std::move(tighter);
        else kept.pop_back();
    }
    return *plan;
}

}  // namespace

bool FreeArea::IsFree(int left, int top, int size) const {
    if (left < 0 || top < 0) return false;
    const int lastColumn = (left + size - 1) / FreeCellSize, lastRow = (top + size - 1) / FreeCellSize;
    if (lastColumn >= FreeCellColumns || lastRow >= FreeCellRows) return false;
    for (int row = top / FreeCellSize; row <= lastRow; ++row)
        for (int column = left / FreeCellSize; column <= lastColumn; ++column)
            if (!cells.at(row * FreeCellColumns + column)) return false;
    return true;
}

FreeArea FreeArea::Without(const std::vector<Core::Rect>& taken) const {
    FreeArea area = *this;
    for (const Core::Rect& r : taken) {
        const int first = std::max(0, static_cast<int>(std::floor(r.minX)) / FreeCellSize);
        const int last = std::min(FreeCellColumns - 1, static_cast<int>(std::ceil(r.maxX)) / FreeCellSize);
        const int top = std::max(0, static_cast<int>(std::floor(r.minY)) / FreeCellSize);
        const int bottom = std::min(FreeCellRows - 1, static_cast<int>(std::ceil(r.maxY)) / FreeCellSize);
        for (int row = top; row <= bottom; ++row)
            for (int column = first; column <= last; ++column) area.cells.at(row * FreeCellColumns + column) = false;
    }
    return area;
}

std::vector<std::string> LevelRooms() {
    std::vector<std::string> rooms;
    for (const LevelPicture& picture : LevelPictures())
        if (std::find(rooms.begin(), rooms.end(), picture.RoomAnimation()) == rooms.end())
            rooms.push_back(picture.RoomAnimation());
    return rooms;
}

std::vector<BonusObject> PlaceBonusObjects(const LevelPicture& picture, const FreeArea& area) {
    struct Kind {
        const char* name;
        const char* label;
        const char* kind;
        Shape shape;
        float hue;
    };
    // The two zone states share a place: only one shows at a time.
    static const Kind kinds[] = {
        {"fairy", "fairy", "FairyHintObject", Shape::Circle, 0.85f},
        {"diamond", "gem", "DiamondObject", Shape::Diamond, 0.55f},
        {"lamp_off", "lamp", "InteractiveOFF", Shape::Square, 0.12f},
        {"lamp_on", "LAMP", "InteractiveON", Shape::Square, 0.16f},
        // The catalog page sparkles in its own shape: a star as large as a
        // slot takes, deep blue with a golden rim, so that its sparkles
        // spread wide and shine out for a player to notice it among the items.
        {"catalog", CatalogPageLabel, "CatalogObject", Shape::Star, CatalogPageHue},
    };
    constexpr int FirstLayer = 60;
    const auto places = PlanSlots(picture, area).bonus;
    std::size_t place = 0;
    std::vector<BonusObject> objects;
    for (const Kind& kind : kinds) {
        BonusObject bonus;
        bonus.placed.item.base = kind.label;
        bonus.placed.objectName = kind.name;
        // The "on" lamp takes the place and size of the "off" one.
        const bool secondLamp = std::string(kind.kind) == "InteractiveON";
        if (secondLamp) {
            const PlacedItem& lamp = objects.back().placed;
            bonus.placed.left = lamp.left, bonus.placed.top = lamp.top, bonus.placed.size = lamp.size;
        } else {
            const PlacedItem& at = places[place++];
            bonus.placed.left = at.left, bonus.placed.top = at.top, bonus.placed.size = at.size;
        }
        if (std::string(kind.kind) == "CatalogObject") bonus.placed.deep = true;
        bonus.placed.layer = FirstLayer + static_cast<int>(objects.size());
        bonus.placed.shape = kind.shape;
        bonus.placed.hue = kind.hue;
        bonus.kinds = {"ClickableObject", kind.kind};
        objects.push_back(bonus);
    }
    return objects;
}

std::string ItemObjectName(const LevelItem& item) { return "i_" + item.base + "_" + item.group + "_p1"; }

std::string ItemCaption(const LevelItem& item) {
    std::string caption = item.base;
    if (!caption.empty()) caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
    return caption;
}

std::vector<PlacedItem> PlaceItems(const LevelPicture& picture, const FreeArea& area) {
    const auto places = PlanSlots(picture, area).items;
    std::vector<PlacedItem> placed;
    for (std::size_t i = 0; i < picture.items.size(); ++i) {
        PlacedItem p;
        p.item = picture.items[i];
        p.objectName = ItemObjectName(p.item);
        p.left = places[i].left, p.top = places[i].top, p.size = places[i].size;
        p.layer = FirstItemLayer + static_cast<int>(i);
        p.shape = static_cast<Shape>(i % ShapeCount);
        p.hue = static_cast<float>(i) * 0.618034f;
        placed.push_back(p);
    }
    return placed;
}

std::vector<std::vector<std::string>> SceneProjectStages() {
    std::vector<std::vector<std::string>> stages(1);
    for (const LevelPicture& picture : LevelPictures()) {
        if (stages.size() <= picture.stage) stages.resize(picture.stage + 1);
        for (const LevelFile& level : picture.levels)
            if (level.levelType == "LT_RegularLevel") stages[picture.stage].push_back(level.name);
    }
    return stages;
}

void AddLevelJobs(const MakeContext& context, const FreeArea& screenArea,
                  const std::map<std::string, std::vector<Core::Rect>>& roomCovers, std::vector<Job>& jobs) {
    jobs.push_back({SceneProjectFile, 0, [&context] { return context.tree.Write(SceneProjectFile, SceneProjectText()); }});
    for (const LevelPicture& picture : LevelPictures()) {
        const auto covers = roomCovers.find(picture.RoomAnimation());
        const FreeArea area = covers == roomCovers.end() ? screenArea : screenArea.Without(covers->second);
        auto placedObjects = PlaceItems(picture, area);
        for (const BonusObject& bonus : PlaceBonusObjects(picture, area)) placedObjects.push_back(bonus.placed);
        jobs.push_back({picture.SceneFile(), 0, [&context, &picture, area, items = placedObjects] {
                            std::string error = context.tree.Write(picture.SceneFile(), SceneFileText(picture, items));
                            if (error.empty()) error = context.tree.Write(picture.DataFile(), DataFileText(picture, area));
                            for (const LevelFile& level : picture.levels)
                                if (error.empty()) error = context.tree.Write(picture.LevelFileName(level), LevelFileText(level));
                            return error;
                        }});
        jobs.push_back({picture.Folder() + picture.LayerPicture("background"), BackgroundWidth * BackgroundHeight,
                        [&context, &picture] {
                            return WriteLayer(context, picture, "background", PaintBackground(picture));
                        }});
        for (const PlacedItem& placed : placedObjects) {
            const std::string file = picture.Folder() + picture.LayerPicture(placed.objectName);
            jobs.push_back({file, static_cast<double>(placed.size) * placed.size * 16, [&context, &picture, placed] {
                                GlyphPainter& painter = ThreadGlyphPainter(context.LabelFont());
                                return WriteLayer(context, picture, placed.objectName, PaintItem(placed, painter));
                            }});
        }
    }
}

}  // namespace ContentMaker
