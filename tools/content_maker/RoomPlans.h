#pragma once
// The rooms map's pictures of each room ("Images/Map/Rooms/<room>.png", its
// "...Pic.png" and its "...Black.png"): the room drawn as a plan of its own.
// The coloured picture and its dark double share the room's outline and
// its mark, so a room at rest, its double over its picture, reads as that
// room of the mansion and not as a box; the mouse over it uncovers the
// colours. The frame under both is a card in a light tint of the room's
// colour: the dark double stands out on it, as on the map's ground, and
// the room's light name reads on it by its own fill and its dark rim.

#include <string>
#include <vector>

#include "PicturePainter.h"
#include "Shapes.h"

namespace ContentMaker {

// The outlines a room's plan takes, in its picture's box.
enum class RoomOutline {
    Gable, Bay, Tee, Steps, StepsLeft, TwinGables, Octagon, Arch, Court, Gambrel,
    LeanTo, MirroredEll, Chimney, Tower, Ell, Hip, DoorNotch, Round, Plus, Spire,
};

struct RoomPlan {
    std::string word;  // of the pictures' names
    RoomOutline outline;
    Shape mark;
};

// Every room of the map, each with an outline of its own and a mark.
const std::vector<RoomPlan>& RoomPlans();

// The picture of that path and size: a room's frame, picture or dark double.
// A frame hit by pixel alpha (`hitMode` 2) gets clear rounded corners.
RgbaImage PaintRoomPlanPicture(const std::string& path, int width, int height, int hitMode);

// The rooms map's ground, in a mid tone: the rooms' dark doubles stand out
// on it, and the white prices of the locks, the text that greets a new room
// and "Every room is open!" lie on it, their letters told from it by their
// own light and carried by their dark rims.
RgbaImage PaintRoomsMapGround(int width, int height);

}  // namespace ContentMaker
