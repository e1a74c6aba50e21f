/*
 * Drawing helpers for the content maker's RGBA pictures, all working on 4-byte r,g,b,a pixels
 * reached through image.At(x, y). The colour helpers make or adjust a Colour, and the fills and
 * borders overwrite pixels outright. The clearing calls only zero a pixel's alpha and leave its
 * colour bytes as they were. BlendPixel and FillShape lay colour over what is already there,
 * weighted by how much of each pixel a shape covers.
 */
#include "PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ContentMaker {

namespace {

// Rounds to the nearest integer and clamps, so results out of range saturate rather than wrap:
// 300.4 gives 255 and -2 gives 0.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

// Hue-saturation-value to opaque RGB, with each of the three in 0..1. The hue keeps only its
// fractional part, so 1.25 and 0.25 give the same colour. Example: hue 0.5, saturation 1, value 1
// gives h=3, sector 3, f=0, p=0, q=1, so the result is (0,255,255).
Colour HueColour(float hue, float saturation, float value) {
    hue = hue - std::floor(hue);
    const float h = hue * 6;
    // The % 6 maps an h that rounds up to 6.0 back to sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    // These starting values serve sector 0.
    float r = value, g = t, b = p;
    switch (sector) {
        case 1: r = q; g = value; b = p; break;
        case 2: r = p; g = value; b = t; break;
        case 3: r = p; g = q; b = value; break;
        case 4: r = t; g = p; b = value; break;
        case 5: r = value; g = p; b = q; break;
        default: break;
    }
    return {ToByte(r * 255), ToByte(g * 255), ToByte(b * 255), 255};
}

// Scales only the colour channels and keeps alpha. A factor above 1 lightens, with each channel
// stopping at 255.
Colour Shade(Colour colour, float factor) {
    return {ToByte(colour.r * factor), ToByte(colour.g * factor), ToByte(colour.b * factor), colour.a};
}

// Weighted luma: the weights add up to 1000, so white gives 255 and black gives 0.
int Brightness(Colour colour) { return (299 * colour.r + 587 * colour.g + 114 * colour.b) / 1000; }

// 32-bit FNV-1a over the bytes, which gives a stable number per name.
std::uint32_t NameHash(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

void Fill(RgbaImage& image, Colour colour) { FillVerticalGradient(image, colour, colour); }

void FillVerticalGradient(RgbaImage& image, Colour top, Colour bottom) {
    for (int y = 0; y < image.height; ++y) {
        // t runs from 0 on the top row to 1 on the bottom row, so a height of 3 gives 0, 0.5 and
        // 1. A one-row image takes the top colour.
        const float t = image.height > 1 ? static_cast<float>(y) / (image.height - 1) : 0;
        const std::uint8_t c[4] = {ToByte(top.r + (bottom.r - top.r) * t), ToByte(top.g + (bottom.g - top.g) * t),
                                   ToByte(top.b + (bottom.b - top.b) * t), ToByte(top.a + (bottom.a - top.a) * t)};
        std::uint8_t* row = image.At(0, y);
        for (int x = 0; x < image.width; ++x) std::memcpy(row + 4 * x, c, 4);
    }
}

// Overwrites the band without blending. A thickness of at least half the smaller side paints the
// whole image.
void DrawBorder(RgbaImage& image, int thickness, Colour colour) {
    const std::uint8_t c[4] = {colour.r, colour.g, colour.b, colour.a};
    for (int y = 0; y < image.height; ++y) {
        const bool edgeRow = y < thickness || y >= image.height - thickness;
        for (int x = 0; x < image.width; ++x)
            if (edgeRow || x < thickness || x >= image.width - thickness) std::memcpy(image.At(x, y), c, 4);
    }
}

// Only corner pixels whose centre lies outside the circle of that radius lose their alpha. The
// radius is capped at half the smaller side.
void ClearRoundedCorners(RgbaImage& image, int radius) {
    radius = std::min({radius, image.width / 2, image.height / 2});
    if (radius <= 0) return;
    for (int y = 0; y < radius; ++y) {
        for (int x = 0; x < radius; ++x) {
            const float dx = radius - (x + 0.5f), dy = radius - (y + 0.5f);
            if (dx * dx + dy * dy <= static_cast<float>(radius * radius)) continue;
            image.At(x, y)[3] = 0;
            image.At(image.width - 1 - x, y)[3] = 0;
            image.At(x, image.height - 1 - y)[3] = 0;
            image.At(image.width - 1 - x, image.height - 1 - y)[3] = 0;
        }
    }
}

// The box is clamped to the image, so an empty or inverted box changes nothing.
void ClearRectangle(RgbaImage& image, int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image.width);
    bottom = std::min(bottom, image.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) image.At(x, y)[3] = 0;
}

void ClearOutside(RgbaImage& image, const std::function<bool(float x, float y)>& inside) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!inside(x + 0.5f, y + 0.5f)) image.At(x, y)[3] = 0;
}

// Source-over blending with straight alpha, where coverage (0..255) scales the colour's alpha. An
// opaque colour at coverage 128 over a clear pixel keeps its colour and gets alpha 128.
void BlendPixel(std::uint8_t* pixel, Colour colour, int coverage) {
    const float src = colour.a / 255.0f * coverage / 255.0f;
    if (src <= 0) return;
    const float dst = pixel[3] / 255.0f;
    const float out = src + dst * (1 - src);
    auto mix = [&](std::uint8_t s, std::uint8_t d) { return ToByte((s * src + d * dst * (1 - src)) / out); };
    pixel[0] = mix(colour.r, pixel[0]);
    pixel[1] = mix(colour.g, pixel[1]);
    pixel[2] = mix(colour.b, pixel[2]);
    pixel[3] = ToByte(out * 255);
}

// Each pixel is sampled on a 4x4 grid, and the hits become its coverage: 8 hits of 16 give 127.
void FillShape(RgbaImage& image, Colour colour, const std::function<bool(float x, float y)>& inside) {
    constexpr int Samples = 4;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    hits += inside(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples) ? 1 : 0;
            if (hits) BlendPixel(image.At(x, y), colour, hits * 255 / (Samples * Samples));
        }
    }
}

}  // namespace ContentMaker
