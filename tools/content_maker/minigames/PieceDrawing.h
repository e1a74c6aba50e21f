#pragma once
// Figures for the mini-game pieces painted from their levels: an outline in
// picture pixels and the box that holds it, so that painting one samples
// only that box. And a soft glow.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PicturePainter.h"
#include "Shapes.h"

namespace ContentMaker {

// The file name of a content path without its folder and extension.
std::string PictureStem(const std::string& path);

struct Figure {
    std::function<bool(float x, float y)> inside;
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Within `half` of the segment from (x0, y0) to (x1, y1): a bar with round ends.
Figure Bar(float x0, float y0, float x1, float y1, float half);
Figure Disc(float centreX, float centreY, float radius);
// A box with corners rounded to `radius`.
Figure RoundedBox(float left, float top, float right, float bottom, float radius);
// One of the unit shapes stretched over the box.
Figure InBox(Shape shape, float left, float top, float width, float height);
// Inside `outer` and not inside `inner`.
Figure Without(Figure outer, Figure inner);
// Inside `figure` where `keep` holds too.
Figure Where(Figure figure, std::function<bool(float x, float y)> keep);

// Blends the colour over the figure, with 4 x 4 samples per pixel.
void Paint(RgbaImage& image, Colour colour, const Figure& figure);
// The same with the colour of each point.
void Paint(RgbaImage& image, const std::function<Colour(float x, float y)>& colour, const Figure& figure);

// A glow of the colour that fades from its full alpha at the centre to
// nothing at the ellipse's edge.
void PaintGlow(RgbaImage& image, Colour colour, float centreX, float centreY, float radiusX, float radiusY);

// A colour from `a` (t = 0) to `b` (t = 1).
Colour Mix(Colour a, Colour b, float t);
// Sets every pixel to the colour of its centre (x + 0.5, y + 0.5).
void PaintEach(RgbaImage& image, const std::function<Colour(float x, float y)>& colour);
// Any shape, bounded by the whole picture.
Figure Anywhere(const RgbaImage& image, std::function<bool(float x, float y)> inside);
// The points of the figure within `thickness` of its edge (looked for eight
// ways round): an outline along any shape.
Figure Rim(Figure figure, float thickness);
// The band of a rounded box within `thickness` of its edge.
Figure RoundedBand(float left, float top, float right, float bottom, float radius, float thickness);
// Inside the polygon of those corners, in either winding.
Figure Polygon(std::vector<std::pair<float, float>> corners);

}  // namespace ContentMaker
