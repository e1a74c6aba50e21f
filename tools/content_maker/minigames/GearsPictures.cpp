#include "minigames/GearsPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "anims/minigames3/Gears.h"
#include "minigames/PieceDrawing.h"
#include "minigames/gears/Gear2Item.h"

namespace ContentMaker {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Teeth about this far apart along the pitch circle on every size, so any
// two gears' teeth fit each other.
constexpr float kToothPitch = 18;

// The wheel colour of each picture index: loose gears steel and copper, the
// driving gear red, the target gold.
Colour WheelColour(int picture) {
    switch (picture) {
        case 1: return {150, 162, 178, 255};
        case 2: return {196, 122, 70, 255};
        case 3: return {206, 62, 52, 255};
        default: return {232, 190, 58, 255};
    }
}

// The stem's "<size>_<picture>" after "Gear"; false for the other pictures.
bool GearNumbers(const std::string& stem, int& size, int& picture) {
    if (stem.size() != 7 || stem.compare(0, 4, "Gear") != 0 || stem[5] != '_') return false;
    size = stem[4] - '0';
    picture = stem[6] - '0';
    return size >= 1 && size <= 4 && picture >= 1 && picture <= 4;
}

RgbaImage PaintGear(int width, int height, int size, int picture) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f;
    const float pitch = CGear2Item::RadiusOfSize(size);
    const float outer = std::min(width, height) / 2.0f - 1, root = 2 * pitch - outer;
    const int teeth = std::max(6, static_cast<int>(std::lround(2 * kPi * pitch / kToothPitch)));
    const float rim = std::max(4.0f, pitch * 0.14f), hub = std::max(8.0f, pitch * 0.3f);
    const int spokes = size <= 2 ? 5 : 4;
    const float spokeHalf = std::max(2.5f, pitch * 0.08f);
    const Colour wheel = WheelColour(picture);

    // Teeth: full height over the middle of a tooth, sloping flanks, none in the gap.
    auto inWheel = [&](float x, float y) {
        const float u = x - cx, v = y - cy, r = std::hypot(u, v);
        if (r > outer) return false;
        if (r <= root) return true;
        const float phase = std::atan2(v, u) / (2 * kPi) * teeth;
        const float t = std::fabs(phase - std::floor(phase) - 0.5f) * 2;  // 0 mid-tooth, 1 mid-gap
        const float rise = std::clamp((0.62f - t) / 0.25f, 0.0f, 1.0f);
        return r <= root + (outer - root) * rise;
    };
    // Holes between the spokes, where the plate behind shows through.
    auto inHole = [&](float x, float y) {
        const float u = x - cx, v = y - cy, r = std::hypot(u, v);
        if (r <= hub + 2 || r >= root - rim) return false;
        const float step = 2 * kPi / spokes, a = std::atan2(v, u) + kPi / 2;
        const float nearest = std::round(a / step) * step;
        return std::fabs(std::sin(a - nearest)) * r > spokeHalf;
    };
    FillShape(image, Shade(wheel, 0.55f), [&](float x, float y) { return inWheel(x, y) && !inHole(x, y); });
    FillShape(image, wheel, [&](float x, float y) {
        return inWheel(x, y) && std::hypot(x - cx, y - cy) <= outer - 1.5f && !inHole(x, y);
    });
    // The rim's inner edge and the hub, darker, so the turning shows.
    FillShape(image, Shade(wheel, 0.7f), [&](float x, float y) {
        const float r = std::hypot(x - cx, y - cy);
        return r <= hub || (r >= root - rim && r <= root - rim + 1.5f && !inHole(x, y));
    });
    // The axle hole, drawn dark and not cut, so the whole hub takes a press.
    FillShape(image, {40, 34, 30, 255}, [&](float x, float y) { return std::hypot(x - cx, y - cy) <= hub * 0.35f; });
    if (picture == 4) {
        // The target's star: the gear the chain must reach.
        const float s = hub * 1.7f;
        FillShape(image, {120, 40, 20, 255}, [&](float x, float y) {
            const float u = (x - cx) / s * 2, v = (y - cy) / s * 2;
            const float a = std::atan2(v, u), r = std::hypot(u, v);
            const float edge = 0.55f + 0.45f * std::pow(std::fabs(std::cos(2.5f * (a + kPi / 2))), 4.0f);
            return r <= edge && r > 0.22f;
        });
    }
    return image;
}

// A brass axle standing out of the plate, clear round it.
RgbaImage PaintPin(int width, int height) {
    RgbaImage image(width, height);
    const float cx = width / 2.0f, cy = height / 2.0f, r = std::min(width, height) / 2.0f - 1;
    auto disc = [&](float radius) {
        return [=](float x, float y) { return std::hypot(x - cx, y - cy) <= radius; };
    };
    FillShape(image, {70, 52, 24, 255}, disc(r));
    FillShape(image, {214, 176, 88, 255}, disc(r - 3));
    FillShape(image, {250, 230, 160, 255}, [&](float x, float y) { return std::hypot(x - cx + r * 0.3f, y - cy + r * 0.3f) <= r * 0.25f; });
    FillShape(image, {70, 52, 24, 255}, disc(r * 0.22f));
    return image;
}

// The works' plate: greyish wood, lighter to the top, with a faint dial
// ring. Mid tones, not near-black: "Puzzle complete!" grows over it on a
// white glow copy, and its letters' dark rim must stand out from the plate
// lit by that glow; grey keeps the copper gears apart from it.
RgbaImage PaintClockPlate(int width, int height) {
    RgbaImage image(width, height);
    FillVerticalGradient(image, {150, 120, 96, 255}, {108, 86, 70, 255});
    const float cx = width / 2.0f, cy = height / 2.0f, r = std::min(width, height) * 0.46f;
    FillShape(image, {172, 142, 116, 255}, [&](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return d <= r && d >= r - 3;
    });
    return image;
}

// The clock's case over the plate and the gears: wood round an opening a
// little inside the plate, wherever the clock scene puts the two.
RgbaImage PaintClockCase(int width, int height) {
    static const Core::Rect plate = [] {
        // The plate is the clock's first picture, the case its second.
        const Core::THolder<Anims::CGearLevelAnim> clock = Anims::CGearLevelAnim::Create();
        std::vector<Core::Rect> pictures;
        for (const auto& child : clock->GetChildren()) pictures.push_back(child->GetBounds());
        clock->Destroy();
        if (pictures.size() < 2) return Core::Rect(0, 0, 0, 0);
        const Core::Rect& top = pictures[1];
        return Core::Rect(pictures[0].minX - top.minX, pictures[0].minY - top.minY, pictures[0].maxX - top.minX,
                          pictures[0].maxY - top.minY);
    }();
    RgbaImage image(width, height);
    FillVerticalGradient(image, {104, 70, 42, 255}, {64, 42, 26, 255});
    constexpr float Inset = 30, Rule = 4;
    const float left = plate.minX + Inset, top = plate.minY + Inset, right = plate.maxX - Inset, bottom = plate.maxY - Inset;
    FillShape(image, {200, 160, 84, 255}, [&](float x, float y) {
        return x >= left - Rule && x <= right + Rule && y >= top - Rule && y <= bottom + Rule;
    });
    ClearRectangle(image, static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
    return image;
}

}  // namespace

RgbaImage PaintGearsPicture(const std::string& path, int width, int height) {
    const std::string stem = PictureStem(path);
    int size = 0, picture = 0;
    if (GearNumbers(stem, size, picture)) return PaintGear(width, height, size, picture);
    if (stem == "pin") return PaintPin(width, height);
    if (stem == "ClockTop") return PaintClockCase(width, height);
    return PaintClockPlate(width, height);
}

}  // namespace ContentMaker
