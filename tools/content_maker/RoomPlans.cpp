#include "RoomPlans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "DrawnText.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

using Corners = std::vector<std::pair<float, float>>;

// The outline's corners in the unit square, (0, 0) top left.
Corners UnitCorners(RoomOutline outline) {
    // A round or arched top, as corners along the curve.
    const auto curve = [](Corners corners, float centreX, float centreY, float radiusX, float radiusY, float from, float to) {
        constexpr int Steps = 24;
        for (int i = 0; i <= Steps; ++i) {
            const float a = from + (to - from) * static_cast<float>(i) / Steps;
            corners.emplace_back(centreX + radiusX * std::cos(a), centreY - radiusY * std::sin(a));
        }
        return corners;
    };
    constexpr float Pi = std::numbers::pi_v<float>;
    switch (outline) {
        case RoomOutline::Gable: return {{0, 0.38f}, {0.5f, 0}, {1, 0.38f}, {1, 1}, {0, 1}};
        case RoomOutline::Bay: return {{0, 0}, {1, 0}, {1, 0.55f}, {0.75f, 1}, {0.25f, 1}, {0, 0.55f}};
        case RoomOutline::Tee: return {{0, 0}, {1, 0}, {1, 0.42f}, {0.8f, 0.42f}, {0.8f, 1}, {0.2f, 1}, {0.2f, 0.42f}, {0, 0.42f}};
        case RoomOutline::Steps:
            return {{0, 0.62f}, {0.34f, 0.62f}, {0.34f, 0.3f}, {0.67f, 0.3f}, {0.67f, 0}, {1, 0}, {1, 1}, {0, 1}};
        case RoomOutline::StepsLeft:
            return {{0, 0}, {0.33f, 0}, {0.33f, 0.3f}, {0.66f, 0.3f}, {0.66f, 0.62f}, {1, 0.62f}, {1, 1}, {0, 1}};
        case RoomOutline::TwinGables: return {{0, 0.34f}, {0.25f, 0}, {0.5f, 0.34f}, {0.75f, 0}, {1, 0.34f}, {1, 1}, {0, 1}};
        case RoomOutline::Octagon:
            return {{0.28f, 0}, {0.72f, 0}, {1, 0.28f}, {1, 0.72f}, {0.72f, 1}, {0.28f, 1}, {0, 0.72f}, {0, 0.28f}};
        case RoomOutline::Arch: return curve({{1, 1}, {0, 1}}, 0.5f, 0.45f, 0.5f, 0.45f, Pi, 0);
        case RoomOutline::Court:
            return {{0, 0}, {0.36f, 0}, {0.36f, 0.36f}, {0.64f, 0.36f}, {0.64f, 0}, {1, 0}, {1, 1}, {0, 1}};
        case RoomOutline::Gambrel: return {{0, 0.5f}, {0.14f, 0.16f}, {0.5f, 0}, {0.86f, 0.16f}, {1, 0.5f}, {1, 1}, {0, 1}};
        case RoomOutline::LeanTo: return {{0, 0}, {1, 0.4f}, {1, 1}, {0, 1}};
        case RoomOutline::MirroredEll: return {{0.42f, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.44f}, {0.42f, 0.44f}};
        case RoomOutline::Chimney:
            return {{0, 0.2f}, {0.6f, 0.2f}, {0.6f, 0}, {0.8f, 0}, {0.8f, 0.2f}, {1, 0.2f}, {1, 1}, {0, 1}};
        case RoomOutline::Tower:
            return {{0.22f, 0}, {0.78f, 0}, {0.78f, 0.3f}, {1, 0.3f}, {1, 1}, {0, 1}, {0, 0.3f}, {0.22f, 0.3f}};
        case RoomOutline::Ell: return {{0, 0}, {0.58f, 0}, {0.58f, 0.44f}, {1, 0.44f}, {1, 1}, {0, 1}};
        case RoomOutline::Hip: return {{0.22f, 0}, {0.78f, 0}, {1, 0.36f}, {1, 1}, {0, 1}, {0, 0.36f}};
        case RoomOutline::DoorNotch:
            return {{0, 0}, {1, 0}, {1, 1}, {0.65f, 1}, {0.65f, 0.66f}, {0.35f, 0.66f}, {0.35f, 1}, {0, 1}};
        case RoomOutline::Round: return curve({}, 0.5f, 0.5f, 0.5f, 0.5f, 0, 2 * Pi);
        case RoomOutline::Plus:
            return {{0.3f, 0}, {0.7f, 0}, {0.7f, 0.3f}, {1, 0.3f}, {1, 0.7f}, {0.7f, 0.7f}, {0.7f, 1}, {0.3f, 1},
                    {0.3f, 0.7f}, {0, 0.7f}, {0, 0.3f}, {0.3f, 0.3f}};
        case RoomOutline::Spire: return {{0.5f, 0}, {0.68f, 0.3f}, {1, 0.3f}, {1, 1}, {0, 1}, {0, 0.3f}, {0.32f, 0.3f}};
    }
    return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}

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

// The luminance of a room's card, of its coloured picture and of the mark
// on it: the white name lit on them tells its letters from them, and its
// dark rim stands out on them.
constexpr float CardLuminance = 0.5f, PictureLuminance = 0.4f, MarkLuminance = 0.12f;
// The ground's: the white prices on it tell their letters from it too.
constexpr float GroundLuminance = 0.36f;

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

// The outline filling the picture but for a pixel's margin for its smoothed edge.
Figure OutlineIn(RoomOutline outline, int width, int height) {
    const float w = static_cast<float>(width) - 2, h = static_cast<float>(height) - 2;
    Corners corners = UnitCorners(outline);
    for (auto& [x, y] : corners) x = 1 + x * w, y = 1 + y * h;
    return Polygon(std::move(corners));
}

// The mark stands in the lower middle, where every outline is whole.
Figure MarkIn(Shape mark, int width, int height) {
    const float size = 0.42f * static_cast<float>(std::min(width, height));
    return InBox(mark, (width - size) / 2, 0.62f * height - size / 2, size, size);
}

}  // namespace

const std::vector<RoomPlan>& RoomPlans() {
    using O = RoomOutline;
    static const std::vector<RoomPlan> plans = {
        {"Attic", O::Gable, Shape::Star},           {"BackPorch", O::Bay, Shape::Moon},
        {"Balcony", O::Tee, Shape::Circle},         {"Basement", O::Steps, Shape::Hexagon},
        {"ChildrensQuarters", O::TwinGables, Shape::Heart}, {"DiningRoom", O::Octagon, Shape::Ring},
        {"Entryway", O::Arch, Shape::Diamond},      {"Gallery", O::Court, Shape::Square},
        {"Garage", O::Gambrel, Shape::Cross},       {"GardenShed", O::LeanTo, Shape::Drop},
        {"RuvudazeesBedroom", O::MirroredEll, Shape::Moon}, {"Kitchen", O::Chimney, Shape::Fish},
        {"Library", O::Tower, Shape::Square},       {"LivingRoom", O::Ell, Shape::Heart},
        {"MusicRoom", O::Hip, Shape::Triangle},     {"Office", O::DoorNotch, Shape::Cross},
        {"Pergola", O::Round, Shape::Star},         {"PlayRoom", O::Plus, Shape::Circle},
        {"Stairway", O::StepsLeft, Shape::Diamond}, {"Treehouse", O::Spire, Shape::Drop},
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
        // A light card in a darker edge; white letters still differ from it.
        const Colour card = AtLuminance(hue, 0.15f, CardLuminance);
        Fill(image, card);
        DrawBorder(image, 2, Shade(card, 0.55f));
        const int shorter = std::min(width, height);
        if (hitMode == 2 && shorter >= 8) ClearRoundedCorners(image, std::min(16, shorter / 6));
        return image;
    }
    const Figure outline = OutlineIn(plan->outline, width, height);
    const Figure mark = MarkIn(plan->mark, width, height);
    // The double is dark; its mark a deep shade of the room's colour.
    const bool dark = part == Part::Silhouette;
    const Colour body = dark ? Colour{40, 38, 48, 255} : AtLuminance(hue, 0.42f, PictureLuminance);
    const Colour edge = dark ? Colour{18, 17, 22, 255} : Shade(body, 0.45f);
    const Colour ink = dark ? HueColour(hue, 0.55f, 0.55f) : AtLuminance(hue, 0.65f, MarkLuminance);
    Paint(image, body, outline);
    Paint(image, edge, Rim(outline, 2));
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
