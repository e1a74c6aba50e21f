#include "PointerPictures.h"

#include <map>
#include <stdexcept>

#include "anims/hud/Cursors.h"
#include "anims/menus/Cursors.h"
#include "core/render/Sprite.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

struct HotSpot {
    float x = 0, y = 0;  // in the picture's pixels
};

// The mouse point in the picture a pointer scene draws as its first child:
// the scene places the picture's centre relative to its origin.
HotSpot HotSpotOf(const Core::THolder<Core::CContainer>& scene, const std::string& what) {
    const auto& children = scene->GetChildren();
    if (children.empty() || !Core::HolderDynamicCast<Core::CSprite>(children.front()))
        throw std::runtime_error(what + " does not draw its picture first");
    const Core::CComponent& picture = *children.front();
    const HotSpot spot{picture.GetScale().x / 2 - picture.GetPosition().x,
                       picture.GetScale().y / 2 - picture.GetPosition().y};
    scene->Destroy();
    return spot;
}

std::map<std::string, HotSpot> Read() {
    return {
        {"Images/MainMenu/Cursor.png", HotSpotOf(Anims::CCursor::Create(), "the arrow pointer")},
        {"Images/MainMenu/HintCursor.png", HotSpotOf(Anims::CHintCursor::Create(), "the hint pointer")},
        {"Images/Ui/handCursor.png", HotSpotOf(Anims::CHandCursor::Create(), "the hand pointer")},
        {"Images/Ui/blockedCursor.png", HotSpotOf(Anims::CblockedCursorAnim::Create(), "the blocked pointer")},
    };
}

const std::map<std::string, HotSpot>& HotSpots() {
    static const std::map<std::string, HotSpot> spots = Read();
    return spots;
}

constexpr Colour kInk{20, 20, 24, 255};
constexpr Colour kWhite{250, 250, 250, 255};
constexpr Colour kGold{255, 205, 60, 255};
constexpr Colour kSkin{250, 222, 190, 255};
constexpr Colour kRed{215, 40, 40, 255};

// A figure filled, then outlined so that it reads on light and dark ground.
void Outlined(RgbaImage& image, Colour fill, const Figure& figure) {
    Paint(image, fill, figure);
    Paint(image, kInk, Rim(figure, 1.5f));
}

Figure Either(Figure a, Figure b) {
    Figure both{nullptr, std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
    both.inside = [a = std::move(a), b = std::move(b)](float x, float y) { return a.inside(x, y) || b.inside(x, y); };
    return both;
}

// The classic arrow, its tip on the spot, as long as the picture allows.
Figure ArrowAt(HotSpot at, float length) {
    const float s = length / 32;
    auto p = [&](float x, float y) { return std::pair{at.x + x * s, at.y + y * s}; };
    return Polygon({p(0, 0), p(0, 30), p(7, 23), p(12, 33), p(16, 31), p(11, 21), p(21, 21)});
}

RgbaImage PaintArrow(int width, int height, HotSpot at, Colour fill) {
    RgbaImage image(width, height);
    Outlined(image, fill, ArrowAt(at, std::min(height - at.y - 3, (width - at.x - 3) * 32 / 21)));
    return image;
}

// The hint pointer: a gold arrow with a star beside its tail.
RgbaImage PaintHintPointer(int width, int height, HotSpot at) {
    RgbaImage image = PaintArrow(width, height, at, kGold);
    const float side = std::min(width, height) * 0.38f;
    Outlined(image, kWhite, InBox(Shape::Star, width - side - 2, height - side - 2, side, side));
    return image;
}

// A hand with its forefinger up, the finger's tip on the spot.
RgbaImage PaintHand(int width, int height, HotSpot at) {
    RgbaImage image(width, height);
    const float finger = std::max(4.0f, width * 0.2f);
    const Figure forefinger = RoundedBox(at.x - finger / 2, at.y + 1, at.x + finger / 2, height * 0.7f, finger / 2);
    const float palmLeft = std::max(2.0f, at.x - finger * 1.2f);
    const Figure palm = RoundedBox(palmLeft, height * 0.42f, width - 3.0f, height - 3.0f, finger * 0.8f);
    Outlined(image, kSkin, Either(forefinger, palm));
    // The folded fingers' knuckles.
    for (int k = 1; k <= 3; ++k) {
        const float x = at.x + finger / 2 + k * (width - 3 - at.x - finger / 2) / 4;
        Paint(image, kInk, Bar(x, height * 0.45f, x, height * 0.6f, 0.8f));
    }
    return image;
}

// A red ring crossed by a bar: no click here.
RgbaImage PaintBlocked(int width, int height, HotSpot at) {
    RgbaImage image(width, height);
    const float radius = std::min({at.x, at.y, width - at.x, height - at.y}) - 2;
    const float ring = radius * 0.22f;
    const Figure disc = Disc(at.x, at.y, radius);
    Paint(image, Colour{255, 255, 255, 140}, disc);
    Paint(image, kRed, Without(disc, Disc(at.x, at.y, radius - ring)));
    const float d = (radius - ring) * 0.72f;
    Paint(image, kRed, Where(Bar(at.x - d, at.y - d, at.x + d, at.y + d, ring / 2), disc.inside));
    return image;
}

}  // namespace

void ReadPointerScenes() { HotSpots(); }

RgbaImage PaintPointerPicture(const std::string& path, int width, int height) {
    const auto found = HotSpots().find(path);
    if (found == HotSpots().end()) throw std::runtime_error(path + ": no pointer scene draws it");
    const HotSpot at = found->second;
    if (path == "Images/MainMenu/HintCursor.png") return PaintHintPointer(width, height, at);
    if (path == "Images/Ui/handCursor.png") return PaintHand(width, height, at);
    if (path == "Images/Ui/blockedCursor.png") return PaintBlocked(width, height, at);
    return PaintArrow(width, height, at, kWhite);
}

}  // namespace ContentMaker
