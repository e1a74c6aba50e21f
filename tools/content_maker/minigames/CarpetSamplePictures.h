#pragma once
// The thirty-two carpet samples: pattern k weaves one of eight colours
// (k mod 8) in one of four designs (k / 8) inside a fringed border, so that
// the two samples of a pair look alike and any two patterns differ at a
// glance.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

RgbaImage PaintCarpetSample(const std::string& path, int width, int height);

}  // namespace ContentMaker
