#pragma once
// The two-match pictures: a sea-blue back with a wooden tray holding a
// slot for each chip of the board and the two order slots, and the chips,
// each kind its own shape and colour (a red disc, a green triangle, a blue
// diamond), the order pictures the same shapes larger.

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

// Where the two-match wallpaper puts the board's first chip and the first
// order, from the screen's centre (a tools test holds them to the scene).
inline constexpr float TwoMatchBoardX = -171, TwoMatchBoardY = -315;
inline constexpr float TwoMatchOrdersX = 426.25f, TwoMatchOrdersY = -136.25f;

// By the picture's file stem; throws for a stem the game does not draw.
RgbaImage PaintTwoMatchPicture(const std::string& stem, int width, int height);

}  // namespace ContentMaker
