#pragma once
// The invisible painting's pictures: a canvas, light grid cells, the dark
// paint a cell fills with, the clue backs and the clue digits 1 to 10 in
// their three sets (plain ink, red for a line over its count, grey for a
// line done).

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

// Throws for a picture the game does not draw.
RgbaImage PaintInvisiblePaintPicture(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
