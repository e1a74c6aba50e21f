#include "GameNames.h"

#include <algorithm>
#include <cmath>

namespace ContentMaker {

const std::vector<NamedCaption>& Rooms() {
    // The rooms map writes a room's name over the top of its picture, from
    // near its left edge: where the picture, or the frame round it, leaves
    // less room than the name takes on one line (the back porch, the music
    // room, the garden shed), the name takes two.
    static const std::vector<NamedCaption> rooms = {
        {"BackPorch", "Back\nPorch"},     {"Attic", "Attic"},
        {"Treehouse", "Treehouse"},       {"Pergola", "Pergola"},
        {"Basement", "Basement"},         {"Balcony", "Balcony"},
        {"PlayRoom", "Play Room"},        {"ChildrensQuarters", "Children's Quarters"},
        {"Garage", "Garage"},             {"Library", "Library"},
        {"Kitchen", "Kitchen"},           {"DinningRoom", "Dining Room"},
        {"LivingRoom", "Living Room"},    {"MusicRoom", "Music\nRoom"},
        {"Office", "Office"},             {"Gallery", "Gallery"},
        {"Stairway", "Stairway"},         {"Entryway", "Entryway"},
        {"RuvudazeesBedroom", "Ruvudazee's Bedroom"}, {"GardenShed", "Garden\nShed"},
    };
    return rooms;
}

const std::vector<UpgradeItem>& UpgradeItems() {
    // The first three start buyable and must be affordable after a level and
    // a few sales; the rest climb from 300 to 800.
    static const std::vector<UpgradeItem> items = [] {
        const NamedCaption names[] = {
            {"BuildingBalcony", "Balcony"},   {"BuildingChimney", "Chimney"},     {"BuildingColumns", "Columns"},
            {"BuildingDoor", "Front Door"},   {"BuildingPaint", "Fresh Paint"},   {"BuildingRoof", "Roof"},
            {"BuildingSteps", "Steps"},       {"BuildingWindows", "Windows"},     {"GardenBath", "Bird Bath"},
            {"GardenBed", "Flower Bed"},      {"GardenBench", "Bench"},           {"GardenBridge", "Bridge"},
            {"GardenBushes", "Bushes"},       {"GardenDoghouse", "Doghouse"},     {"GardenFence", "Fence"},
            {"GardenFish", "Fish Pond"},      {"GardenFountain", "Fountain"},     {"GardenGardens", "Gardens"},
            {"GardenGate", "Gate"},           {"GardenGazebo", "Gazebo"},         {"GardenHammock", "Hammock"},
            {"GardenLamps", "Lamps"},         {"GardenMailbox", "Mailbox"},       {"GardenPathway", "Pathway"},
            {"GardenPlants", "Plants"},       {"GardenSandbox", "Sandbox"},       {"GardenSeeSaw", "Seesaw"},
            {"GardenShed", "Garden Shed"},    {"GardenShip", "Ship"},             {"GardenSlide", "Slide"},
            {"GardenStatue", "Statue"},
        };
        std::vector<UpgradeItem> list;
        for (int i = 0; i < 31; ++i) {
            const float price = i < 3 ? 100.0f + 50 * i : 300.0f + std::round((i - 3) * 500.0f / 27 / 10) * 10;
            list.push_back({names[i].id, names[i].caption, price});
        }
        return list;
    }();
    return items;
}

const std::vector<NamedCaption>& Speakers() {
    static const std::vector<NamedCaption> speakers = {
        {"Zoz", "Zoz"},           {"Bill", "Bill"},           {"DarivJo", "Dariv Jo"},
        {"Ravuvaze", "Ravuvaze"}, {"Darby", "Darby"},         {"Zizir", "Zizir"},
        {"Dizive", "Dizive"},     {"Zorareru", "Zorareru"},   {"Ruvudazee", "Ruvudazee"},
        {"Malcolm", "Malcolm"},   {"Dezavod", "Dezavod"},     {"Zaroda", "Zaroda"},
        {"Snipetooth", "Snipetooth"}, {"Darodari", "Darodari"}, {"Zizove", "Zizove"},
    };
    return speakers;
}

bool IsRoomId(const std::string& name) {
    const auto& rooms = Rooms();
    return std::any_of(rooms.begin(), rooms.end(), [&](const NamedCaption& room) { return room.id == name; });
}

}  // namespace ContentMaker
