#include "ControlSymbols.h"

#include <algorithm>
#include <cmath>

#include "TextDocuments.h"

namespace ContentMaker {

namespace {

// Controls with no caption, by picture: the UI text of what they do.
const struct {
    const char* picture;
    const char* text;
} kControlNames[] = {
    // The mansion's trophy button shows its cup alone: at 38 pixels wide a
    // name under it would be too small to read.
    {"Images/MainMenu/tools.png", "BuyText"},  // an upgrade item's buy button on the mansion's map
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string ControlNameOf(const std::string& path) {
    for (const auto& entry : kControlNames)
        if (path == entry.picture) return SampleText("UI", entry.text);
    return {};
}

void DrawEye(RgbaImage& image) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float cx = w / 2, cy = h / 2;
    const float ry = h * 0.3f, rx = std::min(w * 0.45f, ry * 2.2f);
    // The almond: two arcs meeting at the corners of the eye.
    auto almond = [=](float x, float y) {
        const float u = (x - cx) / rx, v = (y - cy) / ry;
        return std::fabs(u) <= 1 && std::fabs(v) <= 1 - u * u;
    };
    auto disc = [](float cx0, float cy0, float r) {
        return [=](float x, float y) { return (x - cx0) * (x - cx0) + (y - cy0) * (y - cy0) <= r * r; };
    };
    auto grown = [=](float x, float y) {
        const float u = (x - cx) / (rx + 2), v = (y - cy) / (ry + 2);
        return std::fabs(u) <= 1 && std::fabs(v) <= 1 - u * u;
    };
    FillShape(image, {30, 30, 40, 255}, grown);
    FillShape(image, {250, 250, 245, 255}, almond);
    FillShape(image, {60, 120, 190, 255}, [&](float x, float y) { return almond(x, y) && disc(cx, cy, ry * 0.75f)(x, y); });
    FillShape(image, {15, 15, 20, 255}, disc(cx, cy, ry * 0.35f));
    FillShape(image, {255, 255, 255, 255}, disc(cx + ry * 0.2f, cy - ry * 0.25f, ry * 0.12f));
}

void DrawArrow(RgbaImage& image, const std::string& path) {
    std::string stem = path.substr(0, path.rfind('.'));
    // A hover glow is named after its arrow with "Glow" added; the trophies'
    // down arrow's glow is "ArrowGlow" alone.
    if (path == "Images/TrophyScreen/ArrowGlow.png") stem = "ArrowDown";
    const auto glow = stem.find("Glow");
    if (glow != std::string::npos) stem.erase(glow, 4);
    // Unit vector of the way: right unless the stem says otherwise.
    float dx = 1, dy = 0;
    if (EndsWith(stem, "Left")) dx = -1;
    else if (EndsWith(stem, "Up")) dx = 0, dy = -1;
    else if (EndsWith(stem, "Down")) dx = 0, dy = 1;
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float cx = w / 2, cy = h / 2;
    // Along and across the way, in pixels from the middle.
    const float length = (dx != 0 ? w : h) * 0.36f, breadth = (dx != 0 ? h : w) * 0.34f;
    const auto arrow = [=](float grow) {
        return [=](float x, float y) {
            const float along = (x - cx) * dx + (y - cy) * dy, across = std::fabs((x - cx) * dy - (y - cy) * dx);
            if (along > length + grow * 2 || along < -length - grow) return false;
            if (along >= 0) return across <= breadth * (1 - along / length) + grow * 2;  // the head
            return across <= breadth * 0.38f + grow;                                       // the shaft
        };
    };
    // A dark rim keeps the arrow apart from its panel in every look, the
    // disabled one's grey included.
    FillShape(image, {45, 30, 40, 255}, arrow(std::max(1.5f, std::min(w, h) * 0.05f)));
    FillShape(image, {250, 235, 160, 255}, arrow(0));
}

RgbaImage PaintTrophyCup(int width, int height, const std::string& name, GlyphPainter& painter, bool won) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width);
    const int nameSize = name.empty() ? 0 : painter.FitSize(name, width - 2, 7, 12);
    const float cupHeight = static_cast<float>(nameSize > 0 ? height - nameSize - 4 : height);
    const Colour gold = won ? Colour{235, 185, 45, 255} : Colour{150, 150, 160, 255};
    const Colour dark = won ? Colour{120, 80, 10, 255} : Colour{70, 70, 80, 255};
    const float cx = w / 2, top = 1, bowlWidth = w * 0.62f, bowlHeight = cupHeight * 0.55f;
    auto bowl = [=](float x, float y) {
        const float u = (x - cx) / (bowlWidth / 2), v = (y - top) / bowlHeight;
        return v >= 0 && v <= 1 && u * u + v * v * 0.8f <= 1.0f - 0.2f * v;
    };
    auto handles = [=](float x, float y) {
        const float hx = bowlWidth / 2 + w * 0.1f, hy = top + bowlHeight * 0.35f, r = bowlHeight * 0.3f;
        const float dl = std::hypot(x - (cx - hx + r * 0.3f), y - hy), dr = std::hypot(x - (cx + hx - r * 0.3f), y - hy);
        return (dl <= r && dl >= r * 0.55f) || (dr <= r && dr >= r * 0.55f);
    };
    auto stem = [=](float x, float y) {
        return std::fabs(x - cx) <= w * 0.06f && y >= top + bowlHeight && y <= cupHeight * 0.86f;
    };
    auto base = [=](float x, float y) { return std::fabs(x - cx) <= w * 0.26f && y > cupHeight * 0.84f && y <= cupHeight - 1; };
    FillShape(image, dark, [&](float x, float y) {
        for (const float ox : {-1.0f, 1.0f})
            if (bowl(x + ox, y) || bowl(x, y + ox)) return true;
        return handles(x, y) || stem(x + 1, y) || stem(x - 1, y) || base(x, y + 1) || base(x, y - 1);
    });
    FillShape(image, gold, [&](float x, float y) { return bowl(x, y) || stem(x, y) || base(x, y); });
    if (nameSize > 0) {
        // On a plate of its own, so that it reads over whatever the cup stands on.
        const int plateTop = static_cast<int>(cupHeight) + 1;
        for (int y = plateTop; y < height; ++y)
            for (int x = 0; x < width; ++x) BlendPixel(image.At(x, y), {250, 240, 210, 255}, 255);
        painter.DrawCentred(image, name, nameSize, {60, 40, 10, 255}, width / 2, (plateTop + height) / 2);
    }
    return image;
}

}  // namespace ContentMaker
