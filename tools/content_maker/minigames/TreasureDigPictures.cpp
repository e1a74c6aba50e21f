#include "minigames/TreasureDigPictures.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

constexpr Colour kWood{132, 88, 46, 255};
constexpr Colour kIron{150, 156, 166, 255};
constexpr Colour kIronEdge{86, 90, 100, 255};
constexpr Colour kFlagRed{214, 40, 40, 255};

// A shovel from the top of its handle down to the tip of its blade: a
// T-grip, a wooden handle over the upper half and more, an iron blade.
void DrawShovel(RgbaImage& image, float topX, float topY, float tipX, float tipY, float bladeWidth) {
    const float length = std::hypot(tipX - topX, tipY - topY);
    const float dx = (tipX - topX) / length, dy = (tipY - topY) / length;
    const float px = -dy, py = dx;
    const float neck = 0.55f * length, handle = bladeWidth * 0.16f;
    const float neckX = topX + dx * neck, neckY = topY + dy * neck;
    Paint(image, kWood, Bar(topX, topY, neckX, neckY, handle));
    const float grip = bladeWidth * 0.35f;
    Paint(image, kWood, Bar(topX - px * grip, topY - py * grip, topX + px * grip, topY + py * grip, handle));
    const float half = bladeWidth / 2, shoulder = 0.6f * (length - neck);
    auto at = [&](float along, float across) {
        return std::pair{topX + dx * along + px * across, topY + dy * along + py * across};
    };
    const std::vector<std::pair<float, float>> blade = {at(neck, -half * 0.8f), at(neck, half * 0.8f),
                                                        at(neck + shoulder, half), at(length, 0),
                                                        at(neck + shoulder, -half)};
    const std::vector<std::pair<float, float>> inner = {at(neck + 2, -half * 0.8f + 2), at(neck + 2, half * 0.8f - 2),
                                                        at(neck + shoulder, half - 2.5f), at(length - 3.5f, 0),
                                                        at(neck + shoulder, -half + 2.5f)};
    Paint(image, kIronEdge, Polygon(blade));
    Paint(image, kIron, Polygon(inner));
}

// A pole standing at (footX, footY) with a pennant at its top, flying to
// the right (direction 1) or the left (-1).
void DrawFlag(RgbaImage& image, float footX, float footY, float topY, float poleHalf, float pennant, int direction) {
    Paint(image, kWood, Bar(footX, topY, footX, footY, poleHalf));
    const float edge = footX + direction * poleHalf;
    Paint(image, kFlagRed, Polygon({{edge, topY}, {edge, topY + pennant * 0.75f},
                                        {edge + direction * pennant, topY + pennant * 0.375f}}));
}

// An ellipse by its centre and radii.
Figure Oval(float centreX, float centreY, float radiusX, float radiusY) {
    return InBox(Shape::Circle, centreX - radiusX, centreY - radiusY, 2 * radiusX, 2 * radiusY);
}

void DrawJellyfish(RgbaImage& image, float centreY, Colour body, Colour edge) {
    const float w = static_cast<float>(image.width), cx = w / 2, rx = w * 0.43f, ry = w * 0.38f;
    const float rim = centreY + ry * 0.35f, bottom = static_cast<float>(image.height) - 3;
    for (int i = 0; i < 4; ++i) {
        const float x0 = cx + (i - 1.5f) * rx * 0.5f;
        Paint(image, edge, Anywhere(image, [=](float x, float y) {
                  if (y < rim || y > bottom) return false;
                  return std::fabs(x - x0 - 3.5f * std::sin((y - rim) / 6.0f + static_cast<float>(i))) <= 2.2f;
              }));
    }
    // The dome: the top of an ellipse, cut flat below its middle.
    for (const auto& [grow, colour] : {std::pair{2.0f, edge}, {0.0f, body}})
        Paint(image, colour, Where(Oval(cx, centreY, rx + grow, ry + grow), [=, grow = grow](float, float y) { return y <= rim + grow; }));
    Paint(image, {252, 206, 236, 200}, Oval(cx - rx * 0.35f, centreY - ry * 0.4f, rx * 0.3f, ry * 0.2f));
}

// The shock round a jellyfish whose dome is centred at that height: a
// yellow halo and sparks down both sides.
void DrawShock(RgbaImage& image, float centreY) {
    const Colour spark{255, 232, 40, 255};
    const float w = static_cast<float>(image.width), cx = w / 2, rx = w * 0.43f, ry = w * 0.38f;
    Paint(image, spark, Where(Without(Oval(cx, centreY, rx + 6, ry + 6), Oval(cx, centreY, rx + 2, ry + 2)),
                              [=](float, float y) { return y <= centreY + ry * 0.5f; }));
    for (const float side : {-1.0f, 1.0f}) {
        const float x = cx + side * (rx + 1);
        float y = centreY + ry * 0.3f;
        for (int step = 0; step < 4; ++step) {
            const float zig = side * (step % 2 == 0 ? 5.0f : -2.0f);
            Paint(image, spark, Bar(x, y, x + zig, y + 8, 1.6f));
            y += 8;
        }
    }
}

// A few things washed up on the beach, spread over the picture.
void DrawBeachThings(RgbaImage& image, std::uint32_t seed) {
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
    };
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const int count = std::max(3, static_cast<int>(w * h / 14000));
    for (int i = 0; i < count; ++i) {
        const float size = 24 + 30 * next();
        const float x = size + (w - 2 * size) * next(), y = size + (h - 2 * size) * next();
        switch (i % 4) {
            case 0:  // a rock
                Paint(image, {118, 112, 104, 255}, Oval(x, y, size * 0.8f, size * 0.5f));
                Paint(image, {156, 150, 140, 255}, Oval(x - size * 0.2f, y - size * 0.15f, size * 0.45f, size * 0.22f));
                break;
            case 1:  // a starfish
                Paint(image, {236, 120, 54, 255}, InBox(Shape::Star, x - size / 2, y - size / 2, size, size));
                break;
            case 2:  // a shell
                Paint(image, {240, 196, 186, 255}, Oval(x, y, size * 0.45f, size * 0.35f));
                for (int ridge = -2; ridge <= 2; ++ridge)
                    Paint(image, {200, 140, 130, 255}, Bar(x, y + size * 0.3f, x + ridge * size * 0.15f, y - size * 0.25f, 1.2f));
                break;
            default:  // seaweed
                for (int blade = -1; blade <= 1; ++blade)
                    Paint(image, {60, 130, 70, 255}, Anywhere(image, [=](float px, float py) {
                              if (py > y + size * 0.6f || py < y - size * 0.6f) return false;
                              const float wave = x + blade * size * 0.25f + 4 * std::sin((py - y) / 7.0f + blade);
                              return std::fabs(px - wave) <= 2.5f;
                          }));
        }
    }
}

void DrawSand(RgbaImage& image) {
    FillVerticalGradient(image, {240, 220, 170, 255}, {214, 186, 130, 255});
    std::uint32_t seed = 7;
    const int grains = image.width * image.height / 260;
    for (int i = 0; i < grains; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int x = static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(image.width));
        seed = seed * 1664525u + 1013904223u;
        const int y = static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(image.height));
        BlendPixel(image.At(x, y), {170, 136, 86, 255}, 140);
    }
}

// The counts 1 to 8, each in a colour of its own.
Colour CountColour(int count) {
    constexpr Colour colours[] = {{24, 70, 206, 255}, {28, 128, 40, 255}, {206, 36, 36, 255}, {40, 30, 140, 255},
                                  {130, 30, 30, 255}, {18, 128, 128, 255}, {30, 30, 30, 255}, {110, 110, 110, 255}};
    return colours[(count - 1) % 8];
}

}  // namespace

RgbaImage PaintTreasureDigPicture(const std::string& path, int width, int height, GlyphPainter& painter) {
    const std::string stem = PictureStem(path);
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const std::string countPrefix = "TreasureDig1_";
    if (stem == "TreasureDigSand") {
        DrawSand(image);
    } else if (stem == "closedcell") {
        // A frame over the mound, clear inside: the mound shows through.
        Fill(image, {122, 92, 52, 255});
        ClearRectangle(image, 4, 4, width - 4, height - 4);
    } else if (stem == "mount") {
        // Kept off the picture's left edge, which the opened cell leaves uncovered.
        Paint(image, {188, 156, 100, 255}, Oval(w / 2, h * 0.62f, w * 0.42f, h * 0.3f));
        Paint(image, {224, 190, 126, 255},
              Where(Oval(w / 2, h * 0.56f, w * 0.4f, h * 0.36f), [=](float, float y) { return y <= h * 0.78f; }));
        Paint(image, {244, 218, 166, 190}, Oval(w * 0.4f, h * 0.4f, w * 0.17f, h * 0.1f));
    } else if (stem == "emptycell") {
        Fill(image, {244, 234, 206, 255});
        DrawBorder(image, 4, {218, 200, 160, 255});
        DrawBorder(image, 1, {184, 160, 116, 255});
    } else if (stem.rfind(countPrefix, 0) == 0) {
        const int count = std::stoi(stem.substr(countPrefix.size()));
        painter.DrawFitted(image, std::to_string(count), CountColour(count), width / 2, height / 2, width, height, true);
    } else if (stem == "flag") {
        Paint(image, {150, 116, 70, 255}, Oval(w * 0.28f, h * 0.95f, w * 0.18f, h * 0.04f));
        // Planted, it rests with its top inside the cell.
        DrawFlag(image, w * 0.28f, h * 0.95f, h * 0.17f, w * 0.045f, w * 0.62f, 1);
    } else if (stem == "flag_pointer") {
        // The pole's foot is the mouse point: 33, 50 of the picture.
        DrawFlag(image, 33, 50, 3, 2, 27, -1);
    } else if (stem == "shovel") {
        DrawShovel(image, w * 0.86f, h * 0.08f, w * 0.14f, h * 0.92f, w * 0.3f);
    } else if (stem == "shovel_pointer") {
        // The blade's tip is the mouse point, at the lower right corner.
        DrawShovel(image, 5, 4, w - 6, h - 1, 18);
    } else if (stem == "meduse") {
        DrawJellyfish(image, h * 0.34f, {236, 118, 196, 240}, {168, 58, 138, 255});
    } else if (stem == "meduse_shock") {
        // Drawn 8 pixels above the body at the same size: the halo goes round the body's dome.
        DrawShock(image, h * 0.34f + 8 * h / 90);
    } else if (stem == "flash") {
        Fill(image, {255, 255, 255, 255});
    } else if (stem.rfind("Layer ", 0) == 0) {
        DrawBeachThings(image, NameHash(stem));
    } else {
        throw std::runtime_error(path + ": no treasure dig picture");
    }
    return image;
}

}  // namespace ContentMaker
