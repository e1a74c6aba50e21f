#include "GameNames.h"

#include <algorithm>
#include <cmath>

namespace ContentMaker {

const std::vector<NamedCaption>& Rooms() {
    static const std::vector<NamedCaption> rooms = {
        {"BackPorch", "Back Porch"},      {"Attic", "Attic"},
        {"Treehouse", "Treehouse"},       {"Pergola", "Pergola"},
        {"Basement", "Basement"},         {"Balcony", "Balcony"},
        {"PlayRoom", "Play Room"},        {"ChildrensQuarters", "Children's Quarters"},
        {"Garage", "Garage"},             {"Library", "Library"},
        {"Kitchen", "Kitchen"},           {"DinningRoom", "Dining Room"},
        {"LivingRoom", "Living Room"},    {"MusicRoom", "Music Room"},
        {"Office", "Office"},             {"Gallery", "Gallery"},
        {"Stairway", "Stairway"},         {"Entryway", "Entryway"},
        {"RuvudazeesBedroom", "Ruvudazee's Bedroom"}, {"GardenShed", "Garden Shed"},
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

const std::vector<MiniGameKind>& MiniGameKinds() {
    static const std::vector<MiniGameKind> kinds = {
        {0, "Memory", "Turn two cards at a time and find every matching pair"},
        {1, "Sudoku", "Fill the grid so that every row, column and box holds the digits 1 to 9 once"},
        {2, "Jigsaw", "Drag the pieces onto the board until the picture is whole"},
        {3, "Spot the Difference", "Click every place where the two pictures differ"},
        {4, "Slider", "Push the blocks until the key stands on its mark, then drag it out through the exit"},
        {6, "Piano", "Six keys light the candles: find them all, a wrong key puts every candle out"},
        {7, "Pipes", "Click pipes to turn them, drag loose pieces into empty cells: join the tap to the target"},
        {8, "Gears", "Place the gears so that every wheel turns"},
        {9, "Party", "Drag a chip onto every seat so that touching edges have the same colour; the star fits any"},
        {10, "Invisible Painting", "Reveal the hidden picture using the numbers at the edges"},
        {11, "Treasure Dig", "Dig for treasure and watch out for jellyfish"},
        {12, "Two Match", "Click two items next to each other, not diagonally, that show the two pictures on the right"},
        {13, "Carpet Samples", "Click every sample that has no twin on the board; a wrong click adds a sample"},
        {14, "Bus Lines", "Click from stop to stop to travel every line once in one trip; click the last stop to go back"},
        {15, "Squid", "Untangle the tentacles so that none of them cross"},
        {16, "Corner Blocks", "Drag the net between jellyfish so that its four corners are of one kind, until every cell is caught"},
        {17, "Light", "Turn the mirrors to lead the light beam to the gem"},
        {18, "Trivia", "Tick the right answers to every question"},
        {19, "Cards", "Drag a lower card onto a pile one rank above or below, click a pile to score it, and beat the record"},
        {20, "Tangram", "Fit every shape into the outline"},
    };
    return kinds;
}

bool IsRoomId(const std::string& name) {
    const auto& rooms = Rooms();
    return std::any_of(rooms.begin(), rooms.end(), [&](const NamedCaption& room) { return room.id == name; });
}

}  // namespace ContentMaker
