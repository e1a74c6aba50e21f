#pragma once
// The rooms map's pictures of each room ("Images/Map/Rooms/<room>.png", its
// "...Pic.png" and its "...Black.png") and the ground they lie on
// ("Images/Map/Map.dds"): each room drawn as a plan of its own.
//
// The coloured picture and its dark double share the room's outline and its
// mark, so a room at rest, its double over its picture, reads as that room
// of the mansion and not as a box, and the mouse over it uncovers the
// colours. The frame round them is a thin band, clear within: the double
// lies on the map's ground, which it stands out from.
//
// The room's name lies over the top of its picture, where the rooms map
// writes it: the outlines keep their own shapes to the picture's foot (its
// corners and a door between them) and leave the top whole, the picture is
// deep and plain there, so the white name, lit over it, stands out by its
// letters' own light with the picture round it; the mark is light, below
// the name.

#include <string>
#include <vector>

#include "PicturePainter.h"
#include "Shapes.h"

namespace ContentMaker {

// How a room's plan leaves one of the foot corners of its picture.
enum class RoomCorner { Square, Bevel, Notch, Steps };

struct RoomPlan {
    std::string word;  // of the pictures' names
    RoomCorner left;
    bool door;  // a doorway in the middle of the foot
    RoomCorner right;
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
