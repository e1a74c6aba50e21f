#pragma once
// The light puzzle's pictures: a dark room with the lamp at the start and
// facing the direction of every sample level's ray (LightLevels.h); a
// one-sided mirror whose silvered face lies on the side that reflects at
// the picture's angle 0; the gem, the sun symbol round it (clear over the
// gem it lies on), the lit sun; the ray and the sparkle.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// A picture of the folder Images/Minigames/LightPuzzle (its content path).
RgbaImage PaintLightPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
