#pragma once
// The gears puzzle's pictures: toothed wheels whose teeth stand round the
// meshing radius the game gives their size, so that two gears that mesh
// are drawn with their teeth in each other's; the loose gears in steel and
// copper, the driving gear red and the target gold with a star on its hub;
// the pins as brass axles; the clock's works plate behind them and its
// wooden case round them.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// A picture of the folder Images/Minigames/GearsPuzzle (its content path).
RgbaImage PaintGearsPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
