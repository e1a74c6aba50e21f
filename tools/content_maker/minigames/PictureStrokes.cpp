/*
 * Builds plain inside-tests in pixel coordinates as std::function predicates that carry no bounds,
 * and draws bold text that fills an image's height. Text is first drawn at full height into a
 * scratch image wide enough to hold it. That image is then squeezed horizontally into the target
 * by area-weighted column sampling.
 */
#include "minigames/PictureStrokes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ContentMaker {

Inside Segment(float x0, float y0, float x1, float y1, float half) {
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        const float length2 = dx * dx + dy * dy;
        // t is the point's projection onto the segment, clamped to its ends, so the distance is
        // measured to the nearest point on it. For example, with (0,0)-(10,0) and half 2, the
        // point (12,1) clamps to t=1 and lies 2.24 away, so it is outside. A zero-length segment
        // tests the distance to its one point.
        const float t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(x - x0 - t * dx, y - y0 - t * dy) <= half;
    };
}

Inside Ellipse(float centreX, float centreY, float radiusX, float radiusY) {
    return [=](float x, float y) {
        const float u = (x - centreX) / radiusX, v = (y - centreY) / radiusY;
        return u * u + v * v <= 1;
    };
}

Inside Polygon(std::vector<std::pair<float, float>> corners) {
    return [corners = std::move(corners)](float x, float y) {
        bool inside = false;
        // This is an even-odd crossing count of edges right of the point. j starts at the last
        // corner so that the closing edge is counted. The division runs only on edges that
        // straddle y, so its denominator is never zero. No corners gives false.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const auto [xi, yi] = corners[i];
            const auto [xj, yj] = corners[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
}

Inside RoundedBox(float left, float top, float right, float bottom, float radius) {
    return [=](float x, float y) {
        if (x < left || x >= right || y < top || y >= bottom) return false;
        // Clamping into the box shrunk by the radius finds the nearest core point. For example, in
        // a 0..10 box with radius 3, (0.5,0.5) clamps to (3,3), lies 3.54 away and is cut off as a
        // corner.
        const float cx = std::clamp(x, left + radius, right - radius), cy = std::clamp(y, top + radius, bottom - radius);
        return std::hypot(x - cx, y - cy) <= radius;
    };
}

void DrawBoldText(RgbaImage& image, GlyphPainter& painter, const std::string& text, Colour ink, Colour halo) {
    // As tall as the picture; a text wider than it is drawn wide and squeezed
    // to fit, so that a narrow "1" stands as tall as the other digits.
    const int size = image.height;
    // The scratch image is at least as wide as the target, so the resampling step below is never
    // under 1.
    RgbaImage wide(std::max(image.width, painter.Measure(text, size) + 6), image.height);
    const int cx = wide.width / 2, cy = wide.height / 2;
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {1, -1}, {0, 1}, {1, 1}})
        painter.DrawCentred(wide, text, size, halo, cx + dx, cy + dy);
    // Twice, a pixel apart: thin strokes would blur away when drawn smaller.
    painter.DrawCentred(wide, text, size, ink, cx, cy);
    painter.DrawCentred(wide, text, size, ink, cx + 1, cy);
    // For example, a 150-wide scratch into 100 gives step 1.5. Target x=1 takes column 1 at half
    // weight and column 2 at full weight.
    const float step = static_cast<float>(wide.width) / image.width;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The source columns under the pixel, weighted by how much of each it covers.
            const float from = x * step, to = from + step;
            float sum[4] = {0, 0, 0, 0}, weight = 0;
            for (int sx = static_cast<int>(from); sx < wide.width && sx < to; ++sx) {
                const float share = std::min<float>(sx + 1, to) - std::max<float>(sx, from);
                const std::uint8_t* p = wide.At(sx, y);
                // Colour is summed premultiplied by alpha, so transparent scratch pixels add no
                // colour to the average.
                for (int k = 0; k < 3; ++k) sum[k] += p[k] * p[3] * share;
                sum[3] += p[3] * share;
                weight += share;
            }
            std::uint8_t* out = image.At(x, y);
            // Pixels with no ink keep their earlier content. Inked ones are overwritten, not
            // blended.
            if (sum[3] <= 0) continue;
            for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>(std::lround(sum[k] / sum[3]));
            out[3] = static_cast<std::uint8_t>(std::lround(sum[3] / weight));
        }
}

}  // namespace ContentMaker
