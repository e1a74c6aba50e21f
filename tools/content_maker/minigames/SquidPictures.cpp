#include "minigames/SquidPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "anims/minigames2/Squid.h"
#include "core/render/Sprite.h"
#include "minigames/MiniGameScenes.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

const Colour kSkin{168, 82, 150, 255};
const Colour kTentacle{255, 150, 120, 255};

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1;
}

// Where the back scene puts the squid picture (the back lies at the game's
// origin) and the eyes.
struct SquidPlaces {
    DrawnBox squid;
    Core::Vector2 eyes;
};

const SquidPlaces& ReadSquidPlaces() {
    static const SquidPlaces places = [] {
        const Core::THolder<Anims::CSquidTentaclesAnim> back = Anims::CSquidTentaclesAnim::Create();
        SquidPlaces read;
        read.eyes = back->GetEyes()->GetPosition();
        // The squid is the back's last picture.
        for (const auto& child : back->GetChildren())
            if (dynamic_cast<Core::CSprite*>(child.Get()))
                read.squid = {child->GetPosition().x, child->GetPosition().y, child->GetScale().x, child->GetScale().y};
        back->Destroy();
        return read;
    }();
    return places;
}

// Where each pupil travels as the eyes look from left to right: the box of
// its places over the eyes' timeline, from the eyes' centre.
std::vector<Core::Rect> PupilPaths() {
    static const std::vector<Core::Rect> paths = [] {
        const Core::THolder<Anims::CSquidEyes> eyes = Anims::CSquidEyes::Create();
        std::vector<Core::Rect> boxes;
        for (int step = 0; step <= 20; ++step) {
            eyes->SetProgress(step / 20.0f);
            std::size_t pupil = 0;
            for (const auto& child : eyes->GetChildren()) {
                // The pupils are the eyes' smaller pictures.
                if (child->GetScale().x >= 20) continue;
                if (pupil == boxes.size()) boxes.push_back(Core::Rect::EmptyBounds());
                boxes[pupil++].Extend(child->GetPosition());
            }
        }
        eyes->Destroy();
        return boxes;
    }();
    return paths;
}

// An eyeball round the way each pupil travels, the eyes' centre at (cx, cy)
// of the image. The eyes' own picture is too small for them and cuts them
// at its edges: the squid beneath it carries the same eyes whole, so the
// cut never shows.
void PaintEyeballs(RgbaImage& image, float cx, float cy) {
    // White all round the pupil (7 pixels round its place) wherever it is.
    const float margin = 9.5f;
    const auto within = [&](const Core::Rect& path, float reach) {
        return [&path, cx, cy, reach](float x, float y) {
            const float dx = std::max({cx + path.minX - x, 0.0f, x - cx - path.maxX});
            const float dy = std::max({cy + path.minY - y, 0.0f, y - cy - path.maxY});
            return std::hypot(dx, dy) <= reach;
        };
    };
    // Every rim first: eyes that touch run into each other's white.
    for (const Core::Rect& path : PupilPaths()) FillShape(image, {60, 20, 50, 255}, within(path, margin + 1.5f));
    for (const Core::Rect& path : PupilPaths()) FillShape(image, {250, 250, 240, 255}, within(path, margin));
}

// The mantle rising above the head, the head round the eyes, and the roots
// of the tentacles below it; the rest clear. The mantle's tip keeps inside
// the play area.
RgbaImage PaintSquid(int width, int height) {
    RgbaImage image(width, height);
    const SquidPlaces& places = ReadSquidPlaces();
    const float ex = width / 2.0f + places.eyes.x - places.squid.x, ey = height / 2.0f + places.eyes.y - places.squid.y;
    const float tip = InsidePlayArea(places.squid, width, height).top + 2;
    const float headRx = 120, headRy = 66;
    auto inMantle = [&](float x, float y) {
        if (y > ey || y < tip) return false;
        const float t = (y - tip) / (ey - tip);  // 0 at the top, 1 at the eyes
        return std::fabs(x - ex) <= 30 + 80 * std::sqrt(t);
    };
    auto inBody = [&](float x, float y) {
        if (inMantle(x, y) || InEllipse(x, y, ex, ey + 6, headRx, headRy)) return true;
        // Eight stubs where the tentacles leave the head.
        for (int i = 0; i < 8; ++i) {
            const float sx = ex - headRx * 0.8f + i * headRx * 1.6f / 7;
            const float top = ey + headRy * 0.5f, bottom = ey + headRy + 34;
            if (y >= top && y <= bottom && std::fabs(x - sx) <= 11 * (bottom - y) / (bottom - top) + 3) return true;
        }
        return false;
    };
    FillShape(image, Shade(kSkin, 0.6f), inBody);
    FillShape(image, kSkin, [&](float x, float y) {
        return inBody(x, y) && !inBody(x - 3, y) + !inBody(x + 3, y) + !inBody(x, y - 3) + !inBody(x, y + 3) == 0;
    });
    // Spots on the mantle.
    for (int i = 0; i < 5; ++i) {
        const float sx = ex + (i % 2 ? 28.0f : -30.0f) + i * 3, sy = tip + (ey - tip) * (0.25f + 0.14f * i);
        FillShape(image, Shade(kSkin, 0.78f), [&](float x, float y) { return InEllipse(x, y, sx, sy, 9, 6); });
    }
    PaintEyeballs(image, ex, ey);
    return image;
}

// Heaps of coins left and right below the squid's head.
RgbaImage PaintGold(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float heaps[][2] = {{0.16f, 0.42f}, {0.84f, 0.42f}};
    for (const auto& heap : heaps) {
        const float cx = w * heap[0], base = h * heap[1];
        FillShape(image, {176, 128, 30, 255}, [&](float x, float y) { return y <= base && InEllipse(x, y, cx, base, 82, 52); });
        for (int i = 0; i < 9; ++i) {
            const float x0 = cx - 60 + (i * 37) % 120, y0 = base - 8 - (i * 23) % 40;
            FillShape(image, {246, 206, 80, 255}, [&](float x, float y) { return InEllipse(x, y, x0, y0, 11, 6); });
            FillShape(image, {200, 150, 40, 255}, [&](float x, float y) { return InEllipse(x, y, x0, y0, 6, 3); });
        }
    }
    return image;
}

RgbaImage PaintEyesBack(int width, int height) {
    RgbaImage image(width, height);
    PaintEyeballs(image, width / 2.0f, height / 2.0f);
    return image;
}

RgbaImage PaintPupil(int width, int height) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f, r = std::min(width, height) / 2.0f - 0.5f;
    FillShape(image, {20, 16, 24, 255}, [&](float x, float y) { return std::hypot(x - cx, y - cy) <= r; });
    FillShape(image, {255, 255, 255, 255}, [&](float x, float y) { return std::hypot(x - cx + r * 0.35f, y - cy + r * 0.35f) <= r * 0.28f; });
    return image;
}

// A sucker: a pale ring round a darker cup, clear in the corners.
RgbaImage PaintPoint(int width, int height) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f, r = std::min(width, height) / 2.0f - 1;
    FillShape(image, {120, 40, 60, 255}, [&](float x, float y) { return std::hypot(x - cx, y - cy) <= r; });
    FillShape(image, {255, 214, 206, 255}, [&](float x, float y) { return std::hypot(x - cx, y - cy) <= r - 2.5f; });
    FillShape(image, {214, 110, 120, 255}, [&](float x, float y) { return std::hypot(x - cx, y - cy) <= r * 0.45f; });
    return image;
}

// Across the line's thickness: a light middle, darker edges, soft borders.
RgbaImage PaintTentacle(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const float t = std::fabs(y + 0.5f - height / 2.0f) / (height / 2.0f);
        const Colour colour = t < 0.55f ? kTentacle : Shade(kTentacle, 0.72f);
        const int alpha = t < 0.8f ? 255 : static_cast<int>(std::lround(255 * (1 - t) / 0.2f));
        for (int x = 0; x < width; ++x) BlendPixel(image.At(x, y), colour, alpha);
    }
    return image;
}

}  // namespace

RgbaImage PaintSquidPicture(const std::string& path, int width, int height) {
    const std::string stem = PictureStem(path);
    if (stem == "Gold") return PaintGold(width, height);
    if (stem == "EyesBack") return PaintEyesBack(width, height);
    if (stem == "eye") return PaintPupil(width, height);
    if (stem == "point") return PaintPoint(width, height);
    if (stem == "line") return PaintTentacle(width, height);
    return PaintSquid(width, height);
}

}  // namespace ContentMaker
