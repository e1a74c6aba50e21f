/*
 * Provides Figures, each an inside-test plus a bounding box, and the routines that paint them.
 * Bar, Disc, RoundedBox, InBox, Polygon and Anywhere make Figures. Without, Where and Rim wrap a
 * Figure's test and keep its box, which can only stay the same or over-cover. Paint scans just the
 * box with 4x4 supersampling and blends by coverage. PaintEach overwrites every pixel, PaintGlow
 * blends a smooth radial falloff over the whole image, and Mix blends two colours.
 */
#include "minigames/PieceDrawing.h"

#include <algorithm>
#include <cmath>

namespace ContentMaker {

std::string PictureStem(const std::string& path) {
    const std::size_t slash = path.rfind('/'), dot = path.rfind('.');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // A dot before the last slash belongs to a folder, so it is ignored. For example,
    // "a.b/Top3.png" gives "Top3" and "a.b/Top3" gives "Top3".
    return path.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start);
}

Figure Bar(float x0, float y0, float x1, float y1, float half) {
    return {[=](float x, float y) {
                const float dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
                const float t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0f, 1.0f) : 0.0f;
                return std::hypot(x - x0 - t * dx, y - y0 - t * dy) <= half;
            },
            std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half};
}

Figure Disc(float centreX, float centreY, float radius) {
    return {[=](float x, float y) { return std::hypot(x - centreX, y - centreY) <= radius; }, centreX - radius,
            centreY - radius, centreX + radius, centreY + radius};
}

Figure RoundedBox(float left, float top, float right, float bottom, float radius) {
    return {[=](float x, float y) {
                // Edges are inclusive here, so a point exactly on right or bottom still counts.
                if (x < left || x > right || y < top || y > bottom) return false;
                const float cx = std::clamp(x, left + radius, right - radius);
                const float cy = std::clamp(y, top + radius, bottom - radius);
                return std::hypot(x - cx, y - cy) <= radius;
            },
            left, top, right, bottom};
}

Figure InBox(Shape shape, float left, float top, float width, float height) {
    return {ShapeInBox(shape, left, top, width, height), left, top, left + width, top + height};
}

Figure Without(Figure outer, Figure inner) {
    // Only the test changes; the outer box still bounds the result because the inner figure can
    // only remove points.
    outer.inside = [o = std::move(outer.inside), i = std::move(inner.inside)](float x, float y) { return o(x, y) && !i(x, y); };
    return outer;
}

Figure Where(Figure figure, std::function<bool(float x, float y)> keep) {
    figure.inside = [f = std::move(figure.inside), k = std::move(keep)](float x, float y) { return f(x, y) && k(x, y); };
    return figure;
}

void Paint(RgbaImage& image, Colour colour, const Figure& figure) {
    Paint(image, [colour](float, float) { return colour; }, figure);
}

void Paint(RgbaImage& image, const std::function<Colour(float x, float y)>& colour, const Figure& figure) {
    constexpr int Samples = 4;
    const int left = std::max(0, static_cast<int>(std::floor(figure.left)));
    const int top = std::max(0, static_cast<int>(std::floor(figure.top)));
    // The +1 and the clipping keep the scan inside the image while covering a box edge that falls
    // mid-pixel.
    const int right = std::min(image.width, static_cast<int>(std::ceil(figure.right)) + 1);
    const int bottom = std::min(image.height, static_cast<int>(std::ceil(figure.bottom)) + 1);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    hits += figure.inside(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples) ? 1 : 0;
            // Coverage is hits out of 16 sub-samples scaled to 255. For example, 8 hits gives 127.
            // The colour function is read once at the pixel centre.
            if (hits) BlendPixel(image.At(x, y), colour(x + 0.5f, y + 0.5f), hits * 255 / (Samples * Samples));
        }
}

void PaintGlow(RgbaImage& image, Colour colour, float centreX, float centreY, float radiusX, float radiusY) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float u = (x + 0.5f - centreX) / radiusX, v = (y + 0.5f - centreY) / radiusY;
            const float t = std::clamp(1 - std::hypot(u, v), 0.0f, 1.0f);
            // t falls from 1 at the centre to 0 at the ellipse edge, eased by smoothstep. For
            // example, halfway out t=0.5 eases to 0.5 and blends at 128.
            if (t > 0) BlendPixel(image.At(x, y), colour, static_cast<int>(std::lround(255 * t * t * (3 - 2 * t))));
        }
}

Colour Mix(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The channels promote to int, so y - x may be negative. For example, 100 to 200 at t=0.25
    // gives 125.
    auto channel = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

void PaintEach(RgbaImage& image, const std::function<Colour(float x, float y)>& colour) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Alpha is written as-is with no blending, so a transparent colour clears the pixel.
            const Colour c = colour(x + 0.5f, y + 0.5f);
            std::uint8_t* p = image.At(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
}

Figure Anywhere(const RgbaImage& image, std::function<bool(float x, float y)> inside) {
    // The box is the whole image, so Paint tests every pixel with the given function.
    return {std::move(inside), 0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
}

Figure Rim(Figure figure, float thickness) {
    figure.inside = [shape = std::move(figure.inside), thickness](float x, float y) {
        if (!shape(x, y)) return false;
        for (int k = 0; k < 8; ++k) {
            // This probes 8 directions 45 degrees apart. An inside point with any probe outside,
            // at the given thickness, is on the rim.
            const float a = static_cast<float>(k) * 0.785398f;
            if (!shape(x + thickness * std::cos(a), y + thickness * std::sin(a))) return true;
        }
        return false;
    };
    return figure;
}

Figure RoundedBand(float left, float top, float right, float bottom, float radius, float thickness) {
    // The inner radius shrinks by the thickness, floored at zero, so the band keeps an even width
    // round corners. For example, radius 24 and thickness 8 leave an inner radius of 16.
    return Without(RoundedBox(left, top, right, bottom, radius),
                   RoundedBox(left + thickness, top + thickness, right - thickness, bottom - thickness,
                              std::max(0.0f, radius - thickness)));
}

Figure Polygon(std::vector<std::pair<float, float>> corners) {
    // The box starts at the first corner and grows to hold every corner. The test is filled in
    // after the corners have been read for the box, because they are then moved into it.
    Figure figure{nullptr, corners.front().first, corners.front().second, corners.front().first, corners.front().second};
    for (const auto& [x, y] : corners) {
        figure.left = std::min(figure.left, x), figure.right = std::max(figure.right, x);
        figure.top = std::min(figure.top, y), figure.bottom = std::max(figure.bottom, y);
    }
    figure.inside = [corners = std::move(corners)](float x, float y) {
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const auto [xi, yi] = corners[i];
            const auto [xj, yj] = corners[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
    return figure;
}

}  // namespace ContentMaker
