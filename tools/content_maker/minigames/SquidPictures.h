#pragma once
// The squid tentacles puzzle's pictures: the squid (its mantle and head,
// with the eyes where the back scene puts them; clear elsewhere, so the
// sand shows), the gold it guards, its eyes, the points as suckers and the
// tentacle line light, so that a line the game darkens for crossing
// another reads at once.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// A picture of the folder Images/Minigames/SquidTentacles (its content path).
RgbaImage PaintSquidPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
