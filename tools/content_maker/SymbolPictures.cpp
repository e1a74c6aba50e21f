/*
 * Paints small RGBA pictures in code, each public function making a clear image of the asked size
 * and filling it in one of two ways. The symbol pictures lay figures from PieceDrawing one after
 * another, later ones over earlier ones, most of them through Outlined so that each gets a dark
 * rim. The light and shadow pictures instead set every pixel directly, with a fixed colour and an
 * alpha that follows the pixel's distance from the edge or the centre. The functions share only
 * the constant palette below and keep no state between calls.
 */
#include "SymbolPictures.h"

#include <algorithm>
#include <cmath>

#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

constexpr Colour kInk{35, 28, 20, 255};
constexpr Colour kGold{240, 190, 50, 255};
constexpr Colour kGoldLight{255, 232, 140, 255};
constexpr Colour kGoldDark{170, 115, 20, 255};

// A figure filled, then outlined, so that it reads on light and dark ground.
void Outlined(RgbaImage& image, Colour fill, const Figure& figure, float outline = 1.5f) {
    Paint(image, fill, figure);
    Paint(image, kInk, Rim(figure, outline));
}

// The test scales the point by each radius and keeps it when u² + v² ≤ 1, boundary included; with
// rx = 10, a point 10 to the right of the centre gives u = 1 and is inside. The last four values
// are the figure's bounding box.
Figure Ellipse(float cx, float cy, float rx, float ry) {
    return {[=](float x, float y) {
                const float u = (x - cx) / rx, v = (y - cy) / ry;
                return u * u + v * v <= 1;
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

// A coin seen face on, filling the ellipse: gold with a raised rim and a
// light glint.
void DrawCoin(RgbaImage& image, float cx, float cy, float rx, float ry) {
    // The outline is 9% of the smaller radius, and never under one pixel: radii of 20 give 1.8,
    // and radii of 5 would give 0.45, raised to 1.
    const float outline = std::max(1.0f, std::min(rx, ry) * 0.09f);
    Outlined(image, kGold, Ellipse(cx, cy, rx, ry), outline);
    // The raised rim is a thinner ring at 72% of the radii (1.26 pixels when the outline is 1.8),
    // and the glint is a small ellipse up and to the left of the centre.
    Paint(image, kGoldDark, Rim(Ellipse(cx, cy, rx * 0.72f, ry * 0.72f), std::max(1.0f, outline * 0.7f)));
    Paint(image, kGoldLight, Ellipse(cx - rx * 0.25f, cy - ry * 0.3f, rx * 0.18f, ry * 0.14f));
}

// A cut gem: a flat top, a pointed bottom, a facet line across.
void DrawGem(RgbaImage& image, float left, float top, float width, float height, Colour colour) {
    const float right = left + width, bottom = top + height, cx = left + width / 2;
    // The crown line sits 38% down. The stone's top edge is inset 22% on each side, it is widest
    // at the crown and it comes to a point at the bottom centre.
    const float crown = top + height * 0.38f;
    const Figure stone = Polygon({{left + width * 0.22f, top},
                                  {right - width * 0.22f, top},
                                  {right, crown},
                                  {cx, bottom},
                                  {left, crown}});
    const float outline = std::max(1.0f, std::min(width, height) * 0.05f);
    Outlined(image, colour, stone, outline);
    // Three overlays follow: a lightened facet on the upper left, a dark bar along the crown and a
    // darker lower right facet that stops one outline above the point.
    Paint(image, Shade(colour, 1.35f), Polygon({{left + width * 0.3f, top + 1}, {cx, top + 1}, {cx - width * 0.05f, crown}, {left + width * 0.12f, crown}}));
    Paint(image, Shade(colour, 0.6f), Bar(left + outline, crown, right - outline, crown, std::max(0.6f, outline * 0.5f)));
    Paint(image, Shade(colour, 0.7f), Polygon({{cx, crown}, {right - width * 0.08f, crown}, {cx, bottom - outline}}));
}

}  // namespace

RgbaImage PaintCoin(int width, int height) {
    RgbaImage image(width, height);
    // The radii are half a pixel short of half the size, so the outline stays inside the image; a
    // 32 x 32 picture gives a centre of 16 and radii of 15.5.
    DrawCoin(image, width / 2.0f, height / 2.0f, width / 2.0f - 0.5f, height / 2.0f - 0.5f);
    return image;
}

RgbaImage PaintCoinPile(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Every coin is 40% of the picture wide and high, and the spots below are its centres as
    // fractions of the size.
    const float rx = w * 0.2f, ry = h * 0.2f;
    // Back row first, so the front coins overlap it.
    const float spots[][2] = {{0.32f, 0.3f}, {0.68f, 0.3f}, {0.2f, 0.62f}, {0.5f, 0.52f}, {0.8f, 0.62f}, {0.5f, 0.76f}};
    for (const auto& spot : spots) DrawCoin(image, spot[0] * w, spot[1] * h, rx, ry);
    return image;
}

RgbaImage PaintGem(int width, int height) {
    RgbaImage image(width, height);
    // The gem is inset by half a pixel on every side, like the single coin.
    DrawGem(image, 0.5f, 0.5f, width - 1.0f, height - 1.0f, {60, 170, 235, 255});
    return image;
}

RgbaImage PaintGems(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The two back gems overlap in the middle, and the large blue one is drawn last so that it
    // lies in front of both.
    DrawGem(image, w * 0.05f, h * 0.12f, w * 0.5f, h * 0.42f, {225, 60, 90, 255});
    DrawGem(image, w * 0.45f, h * 0.1f, w * 0.5f, h * 0.42f, {80, 200, 110, 255});
    DrawGem(image, w * 0.2f, h * 0.45f, w * 0.6f, h * 0.5f, {60, 170, 235, 255});
    return image;
}

RgbaImage PaintPresent(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Colour paper{200, 60, 70, 255}, ribbon{250, 215, 70, 255};
    const float boxTop = h * 0.38f, lidBottom = h * 0.52f;
    // The box body is painted first, the wider lid over its top, then the ribbon strip down both,
    // then the bow loops and the knot above the lid.
    Outlined(image, paper, RoundedBox(w * 0.14f, lidBottom, w * 0.86f, h * 0.96f, 2));
    Outlined(image, Shade(paper, 1.15f), RoundedBox(w * 0.08f, boxTop, w * 0.92f, lidBottom, 2));
    Outlined(image, ribbon, RoundedBox(w * 0.44f, boxTop, w * 0.56f, h * 0.96f, 1), 1);
    // The bow: two loops over the lid.
    Outlined(image, ribbon, Ellipse(w * 0.36f, boxTop - h * 0.11f, w * 0.13f, h * 0.1f));
    Outlined(image, ribbon, Ellipse(w * 0.64f, boxTop - h * 0.11f, w * 0.13f, h * 0.1f));
    Outlined(image, Shade(ribbon, 0.85f), Disc(w * 0.5f, boxTop - h * 0.04f, std::min(w, h) * 0.06f), 1);
    return image;
}

RgbaImage PaintRainbowFish(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float cx = w * 0.42f, cy = h * 0.5f, rx = w * 0.34f, ry = h * 0.24f;
    const Figure body = Ellipse(cx, cy, rx, ry);
    // The tail starts inside the body, at 85% of rx, so the body painted after it hides the join.
    const Figure tail = Polygon({{cx + rx * 0.85f, cy}, {w * 0.97f, h * 0.26f}, {w * 0.97f, h * 0.74f}});
    const Colour stripes[] = {{230, 60, 60, 255}, {245, 150, 40, 255}, {245, 220, 60, 255},
                              {80, 190, 90, 255}, {60, 140, 230, 255}, {140, 80, 200, 255}};
    const auto rainbow = [&](float, float y) {
        // The band index maps y from the body's top to its bottom onto six stripes, and the clamp
        // keeps points outside that span on the first or last stripe. For h = 100, cy = 50 and ry
        // = 24, so y = 50 gives (50 − 26) / 48 × 6 = 3, the fourth stripe.
        const int band = std::clamp(static_cast<int>((y - (cy - ry)) / (2 * ry) * 6), 0, 5);
        return stripes[band];
    };
    Paint(image, rainbow, tail);
    Paint(image, kInk, Rim(tail, 2));
    Paint(image, rainbow, body);
    Paint(image, kInk, Rim(body, 2.5f));
    // A white eye with a dark pupil set slightly to its left.
    Paint(image, {250, 250, 250, 255}, Disc(cx - rx * 0.55f, cy - ry * 0.2f, ry * 0.2f));
    Paint(image, kInk, Disc(cx - rx * 0.58f, cy - ry * 0.2f, ry * 0.1f));
    return image;
}

RgbaImage PaintSeaStar(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float outline = std::max(1.0f, std::min(w, h) * 0.05f);
    Outlined(image, {250, 150, 40, 255}, InBox(Shape::Star, 1, 1, w - 2, h - 2), outline);
    Paint(image, {255, 225, 120, 255}, Disc(w / 2, h / 2, std::min(w, h) * 0.12f));
    return image;
}

RgbaImage PaintGrass(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // One blade per 9 pixels of width, at least 5; a width of 90 gives 10 blades.
    const int blades = std::max(5, width / 9);
    for (int i = 0; i < blades; ++i) {
        const float base = (i + 0.5f) / blades * w;
        // Heights and leans come from fixed sequences, so each run paints the same tuft. Height
        // runs from 35% to 65% of the picture: i = 1 gives 37 % 11 = 4, so 0.35 + 0.12 = 0.47. The
        // lean runs from −3 to 3 steps of 1.2% of the width.
        const float tall = h * (0.35f + 0.3f * static_cast<float>((i * 37) % 11) / 10);
        const float lean = (static_cast<float>((i * 53) % 7) - 3) * w * 0.012f;
        const float half = std::max(2.0f, w / blades * 0.55f);
        const Colour green = i % 2 ? Colour{70, 150, 60, 255} : Colour{95, 175, 70, 255};
        Outlined(image, green, Polygon({{base - half, h}, {base + lean, h - tall}, {base + half, h}}), 1);
    }
    return image;
}

RgbaImage PaintPhotoCorners(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Each corner is a right triangle whose legs are 10% of the shorter side.
    const float s = std::min(w, h) * 0.1f;
    const Colour corner{70, 45, 30, 255};
    Outlined(image, corner, Polygon({{0, 0}, {s, 0}, {0, s}}), 1);
    Outlined(image, corner, Polygon({{w, 0}, {w - s, 0}, {w, s}}), 1);
    Outlined(image, corner, Polygon({{0, h}, {s, h}, {0, h - s}}), 1);
    Outlined(image, corner, Polygon({{w, h}, {w - s, h}, {w, h - s}}), 1);
    return image;
}

RgbaImage PaintSoftLight(int width, int height) {
    RgbaImage image(width, height);
    const float soft = std::max(2.0f, std::min(width, height) * 0.15f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // edge is the distance from the pixel's centre to the nearest border, and alpha ramps
            // from 0 there to 110 at soft pixels in. For a 100 x 40 image soft is 6, so x = 2
            // (edge 2.5) gets about 46.
            const float edge = std::min({x + 0.5f, width - x - 0.5f, y + 0.5f, height - y - 0.5f});
            std::uint8_t* p = image.At(x, y);
            p[0] = 255, p[1] = 240, p[2] = 160;
            p[3] = static_cast<std::uint8_t>(std::lround(110 * std::clamp(edge / soft, 0.0f, 1.0f)));
        }
    return image;
}

RgbaImage PaintRoomLight(int width, int height) {
    // Below the alpha from which a picture takes the mouse (64).
    return PaintRadialLight(width, height, 48);
}

RgbaImage PaintEyeLight(int width, int height) {
    // Bright enough to tell the hovered eye from the resting one, clear
    // enough that the eye reads through it.
    return PaintRadialLight(width, height, 140);
}

RgbaImage PaintRoomBack(int width, int height, Colour tint) {
    RgbaImage image(width, height);
    constexpr float Strongest = 80;        // in alpha, in the middle of a band
    constexpr float BandPeriod = 28;       // pixels from one band to the next
    const float fade = std::max(1.0f, std::min(width, height) * 0.3f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float edge = std::min({x + 0.5f, width - x - 0.5f, y + 0.5f, height - y - 0.5f});
            const float inside = std::clamp(edge / fade, 0.0f, 1.0f);
            // The band factor swings between 0.4 and 1.0 once every 28 rows.
            const float band = 0.7f + 0.3f * std::sin((y + 0.5f) * 6.2831853f / BandPeriod);
            std::uint8_t* p = image.At(x, y);
            p[0] = tint.r, p[1] = tint.g, p[2] = tint.b;
            // Squaring inside makes the fade from the edges start gently, and alpha never passes
            // 80.
            p[3] = static_cast<std::uint8_t>(std::lround(Strongest * inside * inside * band));
        }
    return image;
}

RgbaImage PaintRadialLight(int width, int height, float brightest) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // dx and dy run from −1 to 1 across each axis, so the glow follows the picture's
            // proportions. fall is 1 − r², which is nearly full at the centre and zero on the
            // inscribed ellipse and beyond it, so the corners stay clear.
            const float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
            const float fall = std::clamp(1 - (dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = image.At(x, y);
            p[0] = 255, p[1] = 232, p[2] = 170;
            p[3] = static_cast<std::uint8_t>(std::lround(brightest * fall));
        }
    return image;
}

RgbaImage PaintShadowRound(int width, int height, int innerWidth, int innerHeight) {
    RgbaImage image(width, height);
    // The inner picture is centred. reach is the narrower margin, at least 1, and sets how far the
    // shadow spreads.
    const float left = (width - innerWidth) / 2.0f, top = (height - innerHeight) / 2.0f;
    const float right = left + innerWidth, bottom = top + innerHeight;
    const float reach = std::max(1.0f, std::min(left, top));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float dx = std::max({left - px, px - right, 0.0f}), dy = std::max({top - py, py - bottom, 0.0f});
            // Pixels over the inner picture are left clear.
            if (dx == 0 && dy == 0) continue;
            // Alpha falls from 150 at the inner picture's edge to 0 at reach + 1 away, measured
            // with hypot so that the corners round off. With width 120 and innerWidth 100, reach
            // is 10, and a pixel 5 out gets 150 × (1 − 5/11) ≈ 82.
            const float fade = std::clamp(1 - std::hypot(dx, dy) / (reach + 1), 0.0f, 1.0f);
            std::uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = 10;
            p[3] = static_cast<std::uint8_t>(std::lround(150 * fade));
        }
    return image;
}

}  // namespace ContentMaker
