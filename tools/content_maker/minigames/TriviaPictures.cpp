#include "minigames/TriviaPictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

constexpr Colour kWhite{255, 255, 255, 255};

void DrawChalkboard(RgbaImage& image) {
    const int frame = 14;
    Fill(image, {132, 88, 48, 255});
    DrawBorder(image, 3, {86, 54, 26, 255});
    RgbaImage board(image.width - 2 * frame, image.height - 2 * frame);
    // A mid green, not a near-black one: the final score's orange letters
    // grow over it on a white glow copy, and their dark rim must stand out
    // from the board lit by that glow as much as from the board alone.
    FillVerticalGradient(board, {74, 126, 94, 255}, {58, 106, 78, 255});
    for (int y = 0; y < board.height; ++y)
        std::copy_n(board.At(0, y), board.width * 4, image.At(frame, frame + y));
    ClearRoundedCorners(image, 10);
}

// Lying from the lower left to the right, below where the answers stand.
void DrawPencil(RgbaImage& image) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float x0 = 0.2f * w, y0 = 0.9f * h, x1 = 0.95f * w, y1 = 0.5f * h, half = 0.05f * h;
    const float tip = 0.16f, eraser = 0.1f;
    auto along = [&](float t) { return std::pair{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t}; };
    const auto [ex, ey] = along(1 - eraser);
    const auto [tx, ty] = along(tip);
    Paint(image, {240, 150, 160, 255}, Bar(ex, ey, x1, y1, half));
    Paint(image, {246, 200, 50, 255}, Bar(tx, ty, ex, ey, half));
    Paint(image, {210, 160, 30, 255}, Bar(tx, ty, ex, ey, half * 0.3f));
    // The sharpened wood and the lead at its point.
    const float dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    const float px = -dy / length * half, py = dx / length * half;
    Paint(image, {226, 190, 140, 255}, Polygon({{tx + px, ty + py}, {tx - px, ty - py}, {x0, y0}}));
    const auto [lx, ly] = along(tip * 0.35f);
    Paint(image, {60, 60, 60, 255}, Polygon({{lx + px * 0.35f, ly + py * 0.35f}, {lx - px * 0.35f, ly - py * 0.35f}, {x0, y0}}));
}

void DrawTick(RgbaImage& image, Colour ink, float half) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float ax = 0.16f * w, ay = 0.55f * h, bx = 0.42f * w, by = 0.82f * h, cx = 0.86f * w, cy = 0.16f * h;
    for (const auto& [grow, colour] : {std::pair{2.0f, kWhite}, {0.0f, ink}}) {
        Paint(image, colour, Bar(ax, ay, bx, by, half + grow));
        Paint(image, colour, Bar(bx, by, cx, cy, half + grow));
    }
}

void DrawCross(RgbaImage& image, Colour ink, float half) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float m = 0.18f * std::min(w, h);
    for (const auto& [grow, colour] : {std::pair{2.0f, kWhite}, {0.0f, ink}}) {
        Paint(image, colour, Bar(m, m, w - m, h - m, half + grow));
        Paint(image, colour, Bar(w - m, m, m, h - m, half + grow));
    }
}

}  // namespace

RgbaImage PaintTriviaPicture(const std::string& path, int width, int height) {
    const std::string stem = PictureStem(path);
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (stem == "TriviaBack") {
        DrawChalkboard(image);
    } else if (stem == "pencil") {
        DrawPencil(image);
    } else if (stem == "answer") {
        Fill(image, {250, 248, 240, 255});
        DrawBorder(image, 2, {70, 60, 50, 255});
    } else if (stem == "ButtonLong") {
        // The fill and the caption lie beneath: only the rim is drawn.
        Paint(image, {212, 170, 80, 255}, RoundedBox(0, 0, w, h, 10));
        ClearRectangle(image, 6, 7, width - 6, height - 7);
    } else if (stem == "Coin") {
        for (const auto& [inset, colour] : {std::pair{1.0f, Colour{176, 124, 20, 255}}, {4.0f, Colour{246, 200, 60, 255}},
                                            {w / 4, Colour{212, 160, 34, 255}}})
            Paint(image, colour, InBox(Shape::Circle, inset, inset * h / w, w - 2 * inset, h - 2 * inset * h / w));
    } else if (stem == "Yes") {
        DrawTick(image, {70, 210, 80, 255}, 0.08f * std::min(w, h));
    } else if (stem == "No") {
        DrawCross(image, {226, 44, 44, 255}, 0.09f * std::min(w, h));
    } else {
        throw std::runtime_error(path + ": no trivia picture");
    }
    return image;
}

}  // namespace ContentMaker
