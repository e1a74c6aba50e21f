#include "minigames/LightPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "anims/minigames2/Light.h"
#include "levels/LightLevels.h"
#include "minigames/PieceDrawing.h"
#include "platform/ScreenSize.h"

namespace ContentMaker {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Colour kRayLight{255, 244, 186, 255};
const Colour kGold{226, 178, 64, 255};

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A colour blended over the pixel at alpha 0..1.
void Blend(RgbaImage& image, int x, int y, Colour colour, float alpha) {
    BlendPixel(image.At(x, y), colour, static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)));
}

// A lamp standing at (x, y) of the picture, its lens turned to (dx, dy):
// the housing behind the lens and a glow in front of it.
void PaintLamp(RgbaImage& image, float x, float y, float dx, float dy) {
    const float length = std::hypot(dx, dy);
    if (length <= 0) return;
    const float ux = dx / length, uy = dy / length;
    for (int py = 0; py < image.height; ++py)
        for (int px = 0; px < image.width; ++px) {
            const float along = (px + 0.5f - x) * ux + (py + 0.5f - y) * uy;
            const float d = std::hypot(px + 0.5f - x, py + 0.5f - y);
            if (d < 70) Blend(image, px, py, kRayLight, 0.35f * (1 - Smooth(d / 70)) * (0.4f + 0.6f * Smooth((along + 30) / 60)));
        }
    FillShape(image, {92, 70, 40, 255}, [&](float px, float py) {
        const float along = (px - x) * ux + (py - y) * uy, across = (px - x) * uy - (py - y) * ux;
        return along <= 2 && along >= -34 && std::fabs(across) <= 16 + along * 0.15f;
    });
    FillShape(image, {160, 124, 60, 255}, [&](float px, float py) {
        const float along = (px - x) * ux + (py - y) * uy, across = (px - x) * uy - (py - y) * ux;
        return along <= -2 && along >= -30 && std::fabs(across) <= 12 + along * 0.15f;
    });
    FillShape(image, kRayLight, [&](float px, float py) { return std::hypot(px - x, py - y) <= 11; });
}

// The room, dark so the light reads, with the sample levels' lamps.
RgbaImage PaintBack(int width, int height) {
    RgbaImage image(width, height);
    FillVerticalGradient(image, {40, 44, 66, 255}, {16, 18, 30, 255});
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> lamps;
    for (const CLightPuzzleLevelInfo& level : LightLevels()) {
        const CLightPuzzleBoardInfo& board = level.Board;
        lamps.insert({{board.StartPosition.First, board.StartPosition.Second},
                      {board.RayDirection.First, board.RayDirection.Second}});
    }
    // Level positions are screen pixels; the background covers the screen.
    const float sx = width / float(Platform::ScreenWidth), sy = height / float(Platform::ScreenHeight);
    for (const auto& [at, direction] : lamps)
        PaintLamp(image, at.first * sx, at.second * sy, static_cast<float>(direction.first),
                  static_cast<float>(direction.second));
    return image;
}

// At angle 0 the mirror's line runs from the top left corner to the bottom
// right one and it reflects on its upper right side: a silvered face there,
// the wooden back on the other side, on a round stand that takes the click.
RgbaImage PaintMirror(int width, int height) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f, r = std::min(width, height) / 2.0f - 1;
    const float unit = std::min(width, height) / 64.0f;
    FillShape(image, {60, 66, 90, 200}, [&](float x, float y) { return std::hypot(x - cx, y - cy) <= r; });
    auto across = [&](float x, float y) { return ((x - cx) - (y - cy)) / std::numbers::sqrt2_v<float>; };
    auto along = [&](float x, float y) { return ((x - cx) + (y - cy)) / std::numbers::sqrt2_v<float>; };
    const float halfLength = std::hypot(cx, cy) - 2 * unit;
    FillShape(image, {96, 62, 36, 255}, [&](float x, float y) {
        const float a = across(x, y);
        return a >= -9 * unit && a < 0 && std::fabs(along(x, y)) <= halfLength;
    });
    FillShape(image, {226, 240, 255, 255}, [&](float x, float y) {
        const float a = across(x, y);
        return a >= 0 && a <= 5 * unit && std::fabs(along(x, y)) <= halfLength;
    });
    FillShape(image, {140, 200, 250, 255}, [&](float x, float y) {
        const float a = across(x, y);
        return a >= 3.5f * unit && a <= 5 * unit && std::fabs(along(x, y)) <= halfLength;
    });
    return image;
}

// A cut gem: a flat top, a girdle and a point below.
RgbaImage PaintGem(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height), girdle = h * 0.38f;
    auto inGem = [&](float x, float y) {
        if (y < 1 || y > h - 1) return false;
        if (y <= girdle) return std::fabs(x - w / 2) <= w * 0.3f + (w * 0.2f - 1) * y / girdle;
        return std::fabs(x - w / 2) <= (w / 2 - 1) * (h - 1 - y) / (h - 1 - girdle);
    };
    FillShape(image, {30, 120, 140, 255}, inGem);
    FillShape(image, {90, 220, 235, 255}, [&](float x, float y) { return inGem(x, y) && (y <= girdle ? x < w / 2 : x > w / 2); });
    FillShape(image, {220, 255, 255, 255}, [&](float x, float y) { return inGem(x, y) && y <= girdle && std::fabs(x - w * 0.4f) < 3; });
    return image;
}

// Rays round a circle about (cx, cy), each as long as the picture allows.
void PaintSun(RgbaImage& image, float cx, float cy, float inner, Colour colour, bool filled) {
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        const float a = 2 * kPi * i / rays, ux = std::cos(a), uy = std::sin(a);
        float room = 1e9f;
        if (ux > 0.01f) room = std::min(room, (image.width - 2 - cx) / ux);
        if (ux < -0.01f) room = std::min(room, (1 - cx) / ux);
        if (uy > 0.01f) room = std::min(room, (image.height - 2 - cy) / uy);
        if (uy < -0.01f) room = std::min(room, (1 - cy) / uy);
        const float from = inner + 5, to = std::min(inner + 24, room);
        if (to <= from + 3) continue;
        FillShape(image, colour, [&](float x, float y) {
            const float along = (x - cx) * ux + (y - cy) * uy, across = (x - cx) * uy - (y - cy) * ux;
            return along >= from && along <= to && std::fabs(across) <= 4.5f * (to - along) / (to - from);
        });
    }
    FillShape(image, colour, [&](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return d <= inner && (filled || d >= inner - 3.5f);
    });
}

// The sun pictures lie centred on the end while the gem's picture stands
// off it (where the end scene puts it); both suns are drawn round the gem.
constexpr float kSunRadius = 39;

Core::Vector2 GemOffset() {
    static const Core::Vector2 offset = [] {
        const Core::THolder<Anims::CLightPuzzleEnd> end = Anims::CLightPuzzleEnd::Create();
        const Core::Vector2 at = end->GetChildren().empty() ? Core::Vector2{} : end->GetChildren().front()->GetPosition();
        end->Destroy();
        return at;
    }();
    return offset;
}

RgbaImage PaintSunSymbol(int width, int height) {
    RgbaImage image(width, height);
    const Core::Vector2 gem = GemOffset();
    PaintSun(image, width / 2.0f + gem.x, height / 2.0f + gem.y, kSunRadius, Shade(kGold, 0.85f), false);
    return image;
}

RgbaImage PaintSunLight(int width, int height) {
    RgbaImage image(width, height);
    const Core::Vector2 gem = GemOffset();
    const float cx = width / 2.0f + gem.x, cy = height / 2.0f + gem.y;
    PaintSun(image, cx, cy, kSunRadius, {255, 214, 80, 255}, true);
    FillShape(image, {255, 250, 220, 255}, [&](float x, float y) { return std::hypot(x - cx, y - cy) <= kSunRadius * 0.6f; });
    return image;
}

// Light across the picture's height: bright in the middle, fading out to
// both edges, the same in every column.
RgbaImage PaintBeam(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const float t = std::fabs(y + 0.5f - height / 2.0f) / (height / 2.0f);
        const float alpha = 1 - Smooth(t);
        const Colour colour = t < 0.25f ? Colour{255, 255, 240, 255} : kRayLight;
        for (int x = 0; x < width; ++x) Blend(image, x, y, colour, alpha);
    }
    return image;
}

// A four-pointed sparkle.
RgbaImage PaintSparkle(int width, int height) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f;
    FillShape(image, kRayLight, [&](float x, float y) {
        const float u = std::fabs(x - cx) / cx, v = std::fabs(y - cy) / cy;
        return std::sqrt(u) + std::sqrt(v) <= 1;
    });
    FillShape(image, {255, 255, 255, 255}, [&](float x, float y) {
        return std::hypot((x - cx) / cx, (y - cy) / cy) <= 0.18f;
    });
    return image;
}

}  // namespace

RgbaImage PaintLightPicture(const std::string& path, int width, int height) {
    const std::string stem = PictureStem(path);
    if (stem == "Mirror") return PaintMirror(width, height);
    if (stem == "Gem") return PaintGem(width, height);
    if (stem == "SunSymbol") return PaintSunSymbol(width, height);
    if (stem == "SunLight") return PaintSunLight(width, height);
    if (stem == "Ray" || stem == "FinalRay") return PaintBeam(width, height);
    if (stem == "Blink") return PaintSparkle(width, height);
    return PaintBack(width, height);
}

}  // namespace ContentMaker
