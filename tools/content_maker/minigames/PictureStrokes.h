#pragma once
// Strokes the mini-game pictures are drawn with: thick segments, ellipses,
// polygons and bold digits, as shapes in pixel coordinates for FillShape.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

using Inside = std::function<bool(float x, float y)>;

// Within `half` pixels of the segment from (x0, y0) to (x1, y1).
Inside Segment(float x0, float y0, float x1, float y1, float half);
Inside Ellipse(float centreX, float centreY, float radiusX, float radiusY);
// Inside the polygon of those corners (either winding).
Inside Polygon(std::vector<std::pair<float, float>> corners);
// A rectangle [left, right) x [top, bottom) with corners rounded by `radius`.
Inside RoundedBox(float left, float top, float right, float bottom, float radius);

// The text as large as the picture holds it, centred, with a thin halo of
// `halo` round it so that it reads on any ground beneath.
void DrawBoldText(RgbaImage& image, GlyphPainter& painter, const std::string& text, Colour ink, Colour halo);

}  // namespace ContentMaker
