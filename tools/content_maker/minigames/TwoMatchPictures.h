#pragma once
// The two-match pictures: a sea-blue back with a wooden tray holding a
// slot for each chip of the board and the two order slots, and the chips,
// each kind its own shape and colour (a red disc, a green triangle, a blue
// diamond), the order pictures the same shapes larger.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// Throws for a picture the game does not draw.
RgbaImage PaintTwoMatchPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
