#pragma once
// Small drawing steps the mini-game painters share, on top of
// PicturePainter and Shapes: mixing colours, painting each pixel from a
// function of its place, rounded boxes, outlines and text.

#include <functional>
#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

using Inside = std::function<bool(float x, float y)>;
using ColourAt = std::function<Colour(float x, float y)>;

// A part of a picture, in pixel coordinates.
struct Area {
    float left, top, right, bottom;
};

Colour Mix(Colour a, Colour b, float t);
// Sets every pixel to the colour of its centre (x + 0.5, y + 0.5).
void PaintEach(RgbaImage& image, const ColourAt& colour);
// Blends, with coverage, the colour of each covered point; only over the
// area when one is given (a small shape on a large picture).
void PaintShape(RgbaImage& image, const Inside& inside, const ColourAt& colour);
void PaintShape(RgbaImage& image, const Inside& inside, const ColourAt& colour, const Area& area);
// A box with rounded corners, in pixel coordinates.
Inside RoundedBox(float left, float top, float width, float height, float radius);
// The band of such a box within `thickness` of its edge.
Inside RoundedFrame(float left, float top, float width, float height, float radius, float thickness);
// The points of the shape within `thickness` pixels of its edge, inside it.
Inside Rim(const Inside& shape, float thickness);
// The points within `half` pixels of the segment.
Inside Segment(float x0, float y0, float x1, float y1, float half);
// Text centred on a point, at the largest size up to `maxSize` that fits
// `maxWidth`; thicker strokes with `bold`.
void DrawLabel(RgbaImage& image, GlyphPainter& painter, const std::string& text, Colour colour, float centreX,
               float centreY, int maxWidth, int maxSize, bool bold = false);

}  // namespace ContentMaker
