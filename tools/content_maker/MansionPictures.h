#pragma once
// The mansion on the main screen's map: the stage pictures of the roof, the
// walls (the paint), the windows, the balcony, the chimney, the door, the
// columns and the steps, with the ivy and the moss of the worn house, and
// the map's own pictures that lie over the house (its corner boards, trims
// and porch). All lie over one another in the map's coordinates, so each is
// drawn as its own part of one house and clear elsewhere: what a purchase
// changes shows instead of hiding under the parts drawn above it. Each
// design keeps its colour (DesignColours.h).

#include <optional>
#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// Where a stage picture's centre lies on the map, in the map layer's
// pixels, as the stage scenes place it; empty for a picture that is no
// part of the mansion.
struct MapSpot {
    float x = 0, y = 0;
};
std::optional<MapSpot> MansionPictureSpot(const std::string& path);

// The picture of that path and size (a path MansionPictureSpot knows).
RgbaImage PaintMansionPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
