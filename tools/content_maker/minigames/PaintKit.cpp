/*
 * Shapes are predicates over pixel coordinates (Inside), built as closures that can wrap one
 * another, as RoundedFrame and Rim do. PaintShape turns such a shape into antialiased coverage and
 * blends a colour over each covered pixel. PaintEach instead overwrites every pixel. Mix and
 * DrawLabel give colour blends and text sized to a width.
 */
#include "PaintKit.h"

#include <algorithm>
#include <cmath>


namespace ContentMaker {

Colour Mix(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // The uint8 values promote to int, so a negative difference works. Example: 0 to 255 at t
        // = 0.5 gives 127.5, which rounds to 128.
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

void PaintEach(RgbaImage& image, const ColourAt& colour) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Each pixel is sampled at its centre and written with no blending.
            const Colour c = colour(x + 0.5f, y + 0.5f);
            std::uint8_t* p = image.At(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
}

void PaintShape(RgbaImage& image, const Inside& inside, const ColourAt& colour) {
    PaintShape(image, inside, colour, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)});
}

void PaintShape(RgbaImage& image, const Inside& inside, const ColourAt& colour, const Area& area) {
    constexpr int Samples = 4;
    // The area is widened to whole pixels and clamped to the image.
    const int left = std::max(0, static_cast<int>(std::floor(area.left)));
    const int top = std::max(0, static_cast<int>(std::floor(area.top)));
    const int right = std::min(image.width, static_cast<int>(std::ceil(area.right)));
    const int bottom = std::min(image.height, static_cast<int>(std::ceil(area.bottom)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // A pixel whose corners and centre agree lies wholly in or out;
            // the others are sampled finely. No shape here is thinner than a pixel.
            const bool centre = inside(x + 0.5f, y + 0.5f);
            // Nearly-corner points stay just inside the pixel, so they are not shared with
            // neighbouring pixels.
            const bool whole = inside(x + 0.01f, y + 0.01f) == centre && inside(x + 0.99f, y + 0.01f) == centre &&
                               inside(x + 0.01f, y + 0.99f) == centre && inside(x + 0.99f, y + 0.99f) == centre;
            int coverage = centre ? 255 : 0;
            if (!whole) {
                int hits = 0;
                for (int sy = 0; sy < Samples; ++sy)
                    for (int sx = 0; sx < Samples; ++sx)
                        hits += inside(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples) ? 1 : 0;
                // Four by four samples. Example: 6 hits give 6 * 255 / 16 = 95.
                coverage = hits * 255 / (Samples * Samples);
            }
            // The colour is taken at the pixel's centre; pixels with zero coverage are left
            // untouched.
            if (coverage) BlendPixel(image.At(x, y), colour(x + 0.5f, y + 0.5f), coverage);
        }
}

Inside RoundedBox(float left, float top, float width, float height, float radius) {
    return [=](float x, float y) {
        if (x < left || y < top || x > left + width || y > top + height) return false;
        // Clamping to the box shrunk by the radius gives the nearest core point. Along straight
        // edges that point has the same x or y, so only the corners curve.
        const float cx = std::clamp(x, left + radius, left + width - radius);
        const float cy = std::clamp(y, top + radius, top + height - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Inside RoundedFrame(float left, float top, float width, float height, float radius, float thickness) {
    const Inside outer = RoundedBox(left, top, width, height, radius);
    const Inside inner = RoundedBox(left + thickness, top + thickness, width - 2 * thickness, height - 2 * thickness,
                                    std::max(0.0f, radius - thickness));
    return [=](float x, float y) { return outer(x, y) && !inner(x, y); };
}

Inside Rim(const Inside& shape, float thickness) {
    return [=](float x, float y) {
        if (!shape(x, y)) return false;
        for (int k = 0; k < 8; ++k) {
            // Eight directions 45 degrees apart; a point is on the rim if any probe at `thickness`
            // falls outside the shape.
            const float a = static_cast<float>(k) * 0.785398f;
            if (!shape(x + thickness * std::cos(a), y + thickness * std::sin(a))) return true;
        }
        return false;
    };
}

Inside Segment(float x0, float y0, float x1, float y1, float half) {
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
        // Projects onto the segment and clamps to its ends. A zero-length segment is treated as a
        // point at (x0, y0).
        const float t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0f, 1.0f) : 0;
        return std::hypot(x - x0 - t * dx, y - y0 - t * dy) <= half;
    };
}

void DrawLabel(RgbaImage& image, GlyphPainter& painter, const std::string& text, Colour colour, float centreX,
               float centreY, int maxWidth, int maxSize, bool bold) {
    const int size = painter.FitSize(text, maxWidth, 6, maxSize);
    // A non-positive fitted size draws nothing.
    if (size <= 0) return;
    const int x = static_cast<int>(std::lround(centreX)), y = static_cast<int>(std::lround(centreY));
    painter.DrawCentred(image, text, size, colour, x, y);
    // Bold draws the text a second time one pixel to the right.
    if (bold) painter.DrawCentred(image, text, size, colour, x + 1, y);
}

}  // namespace ContentMaker
