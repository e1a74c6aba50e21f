#include "DifferencePictures.h"

#include <cmath>
#include <stdexcept>

#include "MiniGameScenes.h"
#include "PieceDrawing.h"

namespace ContentMaker {

namespace {

// Scattered things of the landscape stand one to a square of this side.
constexpr float ThingSpacing = 84;

std::uint32_t Scramble(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// The base picture of a pair: sky, hills and things scattered over them,
// within the part its level shows inside the play area; clear around it.
RgbaImage PaintBase(const std::string& path, const std::string& folder, int width, int height) {
    const std::uint32_t seed = NameHash(folder);
    const float hue = static_cast<float>(seed % 360) / 360.0f;
    const Colour skyTop = HueColour(std::fmod(hue + 0.55f, 1.0f), 0.45f, 0.95f), skyLow = Colour{236, 232, 220, 255};
    const Colour hill = HueColour(std::fmod(hue + 0.25f, 1.0f), 0.45f, 0.62f), far = Shade(hill, 1.25f);
    DrawnBox shown{width / 2.0f, height / 2.0f, static_cast<float>(width), static_cast<float>(height)};
    const auto& bases = ReadMiniGameScenes().differenceBases;
    if (const auto found = bases.find(path); found != bases.end()) shown = found->second;
    const float w = shown.width, h = shown.height;
    RgbaImage image(width, height);
    PaintEach(image, [&](float px, float py) {
        const float x = px - shown.Left(), y = py - shown.Top();
        if (x < 0 || y < 0 || x >= w || y >= h) return Colour{0, 0, 0, 0};
        const float horizon = h * 0.38f + 18 * std::sin(x * 0.021f + static_cast<float>(seed % 17));
        const float ridge = h * 0.5f + 30 * std::sin(x * 0.013f + static_cast<float>(seed % 29)) + 12 * std::sin(x * 0.05f);
        Colour c = y < horizon ? Mix(skyTop, skyLow, y / horizon) : y < ridge ? far : Mix(hill, Shade(hill, 0.6f), (y - ridge) / (h - ridge));
        // The sun.
        if (std::hypot(x - w * 0.78f, y - h * 0.12f) < w * 0.07f) c = Colour{252, 224, 120, 255};
        // Muted things, one per square: stones, bushes, clouds.
        const int cx = static_cast<int>(x / ThingSpacing), cy = static_cast<int>(y / ThingSpacing);
        const std::uint32_t k = Scramble(seed ^ static_cast<std::uint32_t>(cx * 7919 + cy * 104729));
        const float size = 26 + static_cast<float>(k % 18);
        const float mx = (static_cast<float>(cx) + 0.3f + 0.4f * static_cast<float>((k >> 8) % 100) / 100) * ThingSpacing;
        const float my = (static_cast<float>(cy) + 0.3f + 0.4f * static_cast<float>((k >> 16) % 100) / 100) * ThingSpacing;
        const float u = (x - mx) / size * 2, v = (y - my) / size * 2;
        constexpr Shape Things[] = {Shape::Circle, Shape::Drop, Shape::Hexagon, Shape::Triangle};
        if (std::fabs(u) <= 1 && std::fabs(v) <= 1 && ShapeContains(Things[(k >> 4) % 4], u, v))
            c = Shade(c, (k >> 6) % 2 ? 0.78f : 1.18f);
        return c;
    });
    return image;
}

// Below this many pixels a part of an overlay left seen is too small to
// show its thing; the whole picture takes it then.
constexpr float MinimumSeen = 8;

// A difference: a thing of its own shape and bright colour over the base,
// solid through its middle, where a click on it is surest. It keeps to the
// part of the picture its level leaves seen: a thing half under the
// divider or the frame reads as two, or as none.
RgbaImage PaintOverlay(const std::string& path, int width, int height) {
    const std::uint32_t k = Scramble(NameHash(path));
    constexpr Shape Marks[] = {Shape::Star, Shape::Heart, Shape::Circle, Shape::Diamond, Shape::Cross,
                               Shape::Hexagon, Shape::Drop, Shape::Fish, Shape::Square, Shape::Triangle};
    const Shape shape = Marks[k % 10];
    const Colour ink = HueColour(static_cast<float>((k >> 8) % 360) / 360.0f, 0.85f, 0.92f);
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    DrawnBox seen{w / 2, h / 2, w, h};
    const auto& overlays = ReadMiniGameScenes().differenceOverlays;
    if (const auto found = overlays.find(path); found != overlays.end() && found->second.width >= MinimumSeen &&
                                                 found->second.height >= MinimumSeen)
        seen = found->second;
    const float margin = std::min(seen.width, seen.height) * 0.06f;
    const Figure thing = InBox(shape, seen.Left() + margin, seen.Top() + margin, seen.width - 2 * margin,
                               seen.height - 2 * margin);
    Paint(image, ink, thing);
    Paint(image, Shade(ink, 0.45f), Rim(thing, std::max(1.5f, std::min(seen.width, seen.height) * 0.06f)));
    return image;
}

// The divider keeps to the play area as the pictures do; clear beyond.
RgbaImage PaintDivider(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width);
    const DrawnBox& shown = ReadMiniGameScenes().differenceDivider;
    PaintEach(image, [&](float x, float y) {
        if (shown.height > 0 && (y < shown.Top() || y >= shown.Top() + shown.height)) return Colour{0, 0, 0, 0};
        const float t = std::fabs(x - w / 2) / (w / 2);
        return Mix(Colour{150, 104, 62, 255}, Colour{84, 54, 30, 255}, t);
    });
    return image;
}

}  // namespace

RgbaImage PaintDifferencePicture(const std::string& path, int width, int height, GlyphPainter&) {
    const std::string file = path.substr(path.rfind('/') + 1);
    const std::string folder = path.substr(0, path.rfind('/'));
    if (file == "stick.png") return PaintDivider(width, height);
    if (file.size() > 8 && file.compare(file.size() - 8, 8, "Left.dds") == 0) return PaintBase(path, folder, width, height);
    if (folder.find("/DiffPuzzle") != std::string::npos) return PaintOverlay(path, width, height);
    throw std::runtime_error(path + ": no spot-the-difference picture of that name");
}

}  // namespace ContentMaker
