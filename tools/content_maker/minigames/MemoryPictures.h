#pragma once
// The memory game's pictures. Each card face is a card of its own colour
// with a large shape of its own, so two faces are told apart at a glance
// by either; the back is one pattern for all. The miss lights are shells:
// open and glowing while lit, shut and dim once a miss has put them out.

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

RgbaImage PaintMemoryPicture(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
