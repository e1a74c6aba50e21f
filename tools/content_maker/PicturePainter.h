#pragma once
// Drawing on placeholder pictures: fills, gradients, borders, shapes and
// the alpha cut-outs the game's overlays and pixel hit tests need.

#include <cstdint>
#include <functional>
#include <string>

#include "ImageFiles.h"

namespace ContentMaker {

using ImageFiles::RgbaImage;

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A colour from hue (0..1), saturation and value (0..1).
Colour HueColour(float hue, float saturation, float value);
// The colour with r, g, b scaled (alpha kept).
Colour Shade(Colour colour, float factor);
// Perceived brightness, 0..255.
int Brightness(Colour colour);

// A stable number for a text (FNV-1a), for colours and pitches by name.
std::uint32_t NameHash(const std::string& text);

void Fill(RgbaImage& image, Colour colour);
void FillVerticalGradient(RgbaImage& image, Colour top, Colour bottom);
// A frame of the given thickness along the edges.
void DrawBorder(RgbaImage& image, int thickness, Colour colour);
// Alpha 0 outside rounded corners of that radius.
void ClearRoundedCorners(RgbaImage& image, int radius);
// Alpha 0 inside the rectangle [left, right) x [top, bottom).
void ClearRectangle(RgbaImage& image, int left, int top, int right, int bottom);
// Alpha 0 wherever the shape leaves out the pixel's centre; inside(x, y)
// takes pixel coordinates.
void ClearOutside(RgbaImage& image, const std::function<bool(float x, float y)>& inside);
// Source-over blend of the colour at coverage 0..255.
void BlendPixel(std::uint8_t* pixel, Colour colour, int coverage);
// Blends the colour wherever the shape covers the pixel, with 4 x 4 samples
// per pixel; inside(x, y) takes pixel coordinates.
void FillShape(RgbaImage& image, Colour colour, const std::function<bool(float x, float y)>& inside);

}  // namespace ContentMaker
