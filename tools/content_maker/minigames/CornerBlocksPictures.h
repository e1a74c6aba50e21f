#pragma once
// The corner blocks' pictures: four jellyfish that differ in colour and in
// the sign on their bell (the corners the rule compares), a rope net with
// open meshes, and a sea with the sand field the jellyfish lie on.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// The field's centre on the back (centred on the screen) and its side,
// transcribed from the corner blocks scenes (anims/minigames3/CornerBlocks.scene)
// and the core; a tools test holds them.
inline constexpr float CornerFieldX = 0, CornerFieldY = -50, CornerFieldSide = 448;

RgbaImage PaintCornerBlocksPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
