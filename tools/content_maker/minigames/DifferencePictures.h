#pragma once
// The spot-the-difference pictures. Both pictures of a pair draw the same
// base picture, a landscape of the pair's own colours with its trees,
// clouds and stones; each difference is an overlay that one picture alone
// draws over it: a thing of its own shape and colour with a dark rim, clear
// around it (the game hits it by its pixels). So the two pictures differ
// exactly where their overlays lie. The divider between them is a plain bar.

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

RgbaImage PaintDifferencePicture(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
