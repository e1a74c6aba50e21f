#include "RoomPlans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "DrawnText.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

// A foot corner's shape takes this share of the picture's width and height;
// the doorway this share of its width and of its height.
constexpr float CornerShare = 0.33f;
constexpr float DoorWidthShare = 0.2f, DoorHeightShare = 0.2f;

// The mark: centred this far down the picture, this large a share of its
// shorter side, below the name and above the foot.
constexpr float MarkCentreShare = 0.58f, MarkSizeShare = 0.32f;

// The luminance of a room's picture (deep: the white name reads on it by
// its own light), of the mark on it (light) and of the ground (the white
// prices on it tell their letters from it too).
constexpr float PictureLuminance = 0.08f, MarkLuminance = 0.45f, GroundLuminance = 0.36f;
// The dark double and its mark's tone of the room's colour.
constexpr Colour DoubleColour{24, 23, 29, 255};
constexpr float DoubleMarkValue = 0.6f;
// The frame's band round the room, in a light wood.
constexpr float FrameBandShare = 0.05f;
constexpr Colour FrameColour{196, 170, 128, 255};

// The room's colour: hues spread round the wheel in the rooms' order.
float RoomHue(std::size_t index) { return std::fmod(0.07f + static_cast<float>(index) * 0.618034f, 1.0f); }

// The hue at the saturation, as bright as `luminance` whatever the hue: a
// yellow room and a blue one carry the white name on them alike.
Colour AtLuminance(float hue, float saturation, float luminance) {
    float low = 0, high = 1;
    for (int step = 0; step < 20; ++step) {
        const float value = (low + high) / 2;
        const Colour c = HueColour(hue, saturation, value);
        (Luminance(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b) < luminance ? low : high) = value;
    }
    return HueColour(hue, saturation, (low + high) / 2);
}

const RoomPlan* FindPlan(const std::string& word, std::size_t& index) {
    const auto& plans = RoomPlans();
    for (index = 0; index < plans.size(); ++index)
        if (plans[index].word == word) return &plans[index];
    return nullptr;
}

// The picture's part of the map: its room's word and which of its three pictures.
enum class Part { Frame, Picture, Silhouette };
std::pair<std::string, Part> PartOf(const std::string& path) {
    std::string stem = path.substr(path.rfind('/') + 1);
    stem = stem.substr(0, stem.rfind('.'));
    for (const auto& [ending, part] : {std::pair{std::string("Pic"), Part::Picture}, std::pair{std::string("Black"), Part::Silhouette}})
        if (stem.size() > ending.size() && stem.compare(stem.size() - ending.size(), ending.size(), ending) == 0)
            return {stem.substr(0, stem.size() - ending.size()), part};
    return {stem, Part::Frame};
}

// Whether the corner's shape leaves the point out, (u, v) measured in the
// corner's own box from the picture's outer side and its foot, 0 to 1.
bool LeftOut(RoomCorner corner, float u, float v) {
    if (u < 0 || v < 0 || u > 1 || v > 1) return false;
    switch (corner) {
        case RoomCorner::Square: return false;
        case RoomCorner::Bevel: return u + v < 1;
        case RoomCorner::Notch: return true;
        case RoomCorner::Steps: return v < 0.5f || u < 0.5f;
    }
    return false;
}

// The room's outline in the picture: the whole of its box but at its foot.
Figure OutlineIn(const RoomPlan& plan, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float cornerW = CornerShare * w, cornerH = CornerShare * h;
    const float doorHalf = DoorWidthShare * w / 2, doorTop = h - DoorHeightShare * h;
    return {[=](float x, float y) {
                if (x < 0 || y < 0 || x > w || y > h) return false;
                const float v = (h - y) / cornerH;
                if (LeftOut(plan.left, x / cornerW, v) || LeftOut(plan.right, (w - x) / cornerW, v)) return false;
                return !(plan.door && y > doorTop && std::fabs(x - w / 2) < doorHalf);
            },
            0, 0, w, h};
}

Figure MarkIn(Shape mark, int width, int height) {
    const float size = MarkSizeShare * static_cast<float>(std::min(width, height));
    return InBox(mark, (width - size) / 2, MarkCentreShare * height - size / 2, size, size);
}

}  // namespace

const std::vector<RoomPlan>& RoomPlans() {
    using C = RoomCorner;
    static const std::vector<RoomPlan> plans = {
        {"Attic", C::Steps, false, C::Steps, Shape::Star},
        {"BackPorch", C::Bevel, false, C::Bevel, Shape::Moon},
        {"Balcony", C::Notch, false, C::Notch, Shape::Circle},
        {"Basement", C::Steps, false, C::Square, Shape::Hexagon},
        {"ChildrensQuarters", C::Notch, true, C::Square, Shape::Heart},
        {"DiningRoom", C::Bevel, true, C::Bevel, Shape::Ring},
        {"Entryway", C::Steps, true, C::Steps, Shape::Diamond},
        {"Gallery", C::Square, true, C::Notch, Shape::Square},
        {"Garage", C::Notch, true, C::Notch, Shape::Cross},
        {"GardenShed", C::Bevel, false, C::Steps, Shape::Drop},
        {"RuvudazeesBedroom", C::Square, false, C::Notch, Shape::Moon},
        {"Kitchen", C::Notch, true, C::Steps, Shape::Fish},
        {"Library", C::Notch, false, C::Steps, Shape::Square},
        {"LivingRoom", C::Bevel, true, C::Notch, Shape::Heart},
        {"MusicRoom", C::Notch, false, C::Bevel, Shape::Triangle},
        {"Office", C::Square, false, C::Steps, Shape::Cross},
        {"Pergola", C::Square, true, C::Bevel, Shape::Star},
        {"PlayRoom", C::Steps, false, C::Bevel, Shape::Circle},
        {"Stairway", C::Steps, true, C::Square, Shape::Diamond},
        {"Treehouse", C::Square, true, C::Steps, Shape::Drop},
    };
    return plans;
}

RgbaImage PaintRoomPlanPicture(const std::string& path, int width, int height, int hitMode) {
    RgbaImage image(width, height);
    const auto [word, part] = PartOf(path);
    std::size_t index = 0;
    const RoomPlan* plan = FindPlan(word, index);
    const float hue = RoomHue(index);
    if (part == Part::Frame || !plan) {
        // A band round the room, clear within.
        const int shorter = std::min(width, height);
        const int band = std::max(3, static_cast<int>(std::lround(FrameBandShare * shorter)));
        Fill(image, FrameColour);
        DrawBorder(image, 1, Shade(FrameColour, 0.55f));
        ClearRectangle(image, band, band, width - band, height - band);
        if (hitMode == 2 && shorter >= 8) ClearRoundedCorners(image, std::min(16, shorter / 6));
        return image;
    }
    const Figure outline = OutlineIn(*plan, width, height);
    const Figure mark = MarkIn(plan->mark, width, height);
    // The picture and its double are plain but for a rim a shade off their
    // own tone, and the mark.
    const bool dark = part == Part::Silhouette;
    const Colour body = dark ? DoubleColour : AtLuminance(hue, 0.55f, PictureLuminance);
    const Colour ink = dark ? HueColour(hue, 0.55f, DoubleMarkValue) : AtLuminance(hue, 0.4f, MarkLuminance);
    Paint(image, body, outline);
    Paint(image, Shade(body, 0.7f), Rim(outline, 2));
    Paint(image, ink, mark);
    return image;
}

RgbaImage PaintRoomsMapGround(int width, int height) {
    RgbaImage image(width, height);
    // A sage green, apart from the locks' tan.
    const Colour ground = AtLuminance(0.27f, 0.22f, GroundLuminance);
    Fill(image, ground);
    DrawBorder(image, std::max(2, std::min(width, height) / 60), Shade(ground, 0.6f));
    return image;
}

}  // namespace ContentMaker
