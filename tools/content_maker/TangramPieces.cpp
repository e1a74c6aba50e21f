#include "TangramPieces.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "anims/minigames1/Tangram.h"
#include "core/render/Sprite.h"
#include "minigames/MiniGameScenes.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

struct TangramPiece {
    int set;     // 1 to 8: level set - 1
    int number;  // the piece's number within the set
    float x, y;  // its place in the level scene (the square's coordinates)
    float width, height;
};

// Where the core's snap puts a piece dropped on its solved place.
struct TangramPlace {
    float x, y, width, height;
};

// The target square the pieces fill, in the level scene's coordinates.
struct TangramSquare {
    float minX, minY, maxX, maxY;
};

// Clear pixels on each side of a border between two pieces.
constexpr int Seam = 4;

// What the painters read off the tangram's scenes, read once.
struct Geometry {
    std::vector<TangramPiece> pieces;  // every set's, in part order
    TangramSquare square{};
    std::vector<Core::Rect> backPictures;  // the back scene's pictures, in its coordinates
};

// The set and number of a piece's scene class, the last two numbers of its
// name ("Anims::Ctanagram_element_3_5").
void PieceNumbers(const Core::CComponent& piece, int& set, int& number) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typeid(piece).name(), nullptr, nullptr, &status),
                                                     &std::free);
    const std::string text = status == 0 && name ? name.get() : "";
    const std::size_t last = text.rfind('_');
    const std::size_t before = last == std::string::npos || last == 0 ? std::string::npos : text.rfind('_', last - 1);
    if (before == std::string::npos) throw std::runtime_error("a tangram piece's class has no set and number: " + text);
    set = std::stoi(text.substr(before + 1, last - before - 1));
    number = std::stoi(text.substr(last + 1));
}

Geometry ReadGeometry() {
    Geometry geometry;
    const Core::THolder<Anims::CTanagramBackAnim> back = Anims::CTanagramBackAnim::Create();
    const Core::Rect inner = back->GetInnerPlace()->GetBounds();
    geometry.square = {inner.minX, inner.minY, inner.maxX, inner.maxY};
    for (const auto& child : back->GetChildren())
        if (dynamic_cast<Core::CSprite*>(child.Get())) geometry.backPictures.push_back(child->GetBounds());
    back->Destroy();

    const Core::THolder<CLelevAnim> levels[] = {
        Anims::CTanagramLevel0::Create(), Anims::CTanagramLevel1::Create(), Anims::CTanagramLevel2::Create(),
        Anims::CTanagramLevel3::Create(), Anims::CTanagramLevel4::Create(), Anims::CTanagramLevel5::Create(),
        Anims::CTanagramLevel6::Create(), Anims::CTanagramLevel7::Create(),
    };
    for (const auto& level : levels) {
        for (const auto& part : level->GetParts()) {
            TangramPiece piece{};
            PieceNumbers(*part, piece.set, piece.number);
            const Core::Vector2 at = part->GetPosition();
            piece.x = at.x;
            piece.y = at.y;
            // A piece's first child is its picture, scaled to the picture's size.
            const auto* container = dynamic_cast<Core::CContainer*>(part.Get());
            if (!container || container->GetChildren().empty())
                throw std::runtime_error("a tangram piece without its picture");
            const Core::Vector2 size = container->GetChildren().front()->GetScale();
            piece.width = size.x;
            piece.height = size.y;
            geometry.pieces.push_back(piece);
        }
        level->Destroy();
    }
    return geometry;
}

const Geometry& TangramGeometry() {
    static const Geometry geometry = ReadGeometry();
    return geometry;
}

// The core's snap (a drop inside the box): the nearer edge flush with the
// square's when it is under 21 pixels away; on a tie the far edge.
float SnapShift(float frameMin, float frameMax, float pieceMin, float pieceMax) {
    const float toMin = frameMin - pieceMin, toMax = frameMax - pieceMax;
    const float shift = std::fabs(toMax) > std::fabs(toMin) ? toMin : toMax;
    return std::fabs(shift) > 0 && std::fabs(shift) < 21 ? shift : 0;
}

// The piece that owns a point of the square: among the pictures covering
// it, the one whose centre is nearest (the earlier on a tie); -1 for none.
int OwnerAt(const std::vector<TangramPlace>& places, float x, float y) {
    int owner = -1;
    float best = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TangramPlace& p = places[i];
        if (std::fabs(x - p.x) > p.width / 2 || std::fabs(y - p.y) > p.height / 2) continue;
        const float d = (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
        if (owner < 0 || d < best) {
            owner = static_cast<int>(i);
            best = d;
        }
    }
    return owner;
}

bool InSquare(const TangramSquare& square, float x, float y) {
    return x >= square.minX && x <= square.maxX && y >= square.minY && y <= square.maxY;
}

// The pieces of a set in the level scene's part order, at their places.
std::vector<TangramPiece> TangramSolvedPieces(int set) {
    std::vector<TangramPiece> pieces;
    for (const TangramPiece& piece : TangramGeometry().pieces)
        if (piece.set == set) pieces.push_back(piece);
    return pieces;
}

std::vector<TangramPlace> TangramSnappedPlaces(int set) {
    const TangramSquare square = TangramGeometry().square;
    std::vector<TangramPlace> places;
    for (const TangramPiece& piece : TangramSolvedPieces(set)) {
        TangramPlace place{piece.x, piece.y, piece.width, piece.height};
        place.x += SnapShift(square.minX, square.maxX, place.x - place.width / 2, place.x + place.width / 2);
        place.y += SnapShift(square.minY, square.maxY, place.y - place.height / 2, place.y + place.height / 2);
        places.push_back(place);
    }
    return places;
}

}  // namespace

RgbaImage PaintTangramPiece(const std::string& path, int width, int height) {
    // The set and number are the stem's last two numbers.
    const std::string stem = PictureStem(path);
    const std::size_t last = stem.rfind('_');
    const std::size_t before = stem.rfind('_', last - 1);
    const int set = std::stoi(stem.substr(before + 1, last - before - 1));
    const int number = std::stoi(stem.substr(last + 1));

    const std::vector<TangramPiece> pieces = TangramSolvedPieces(set);
    const std::vector<TangramPlace> places = TangramSnappedPlaces(set);
    int self = -1;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].number == number) self = static_cast<int>(i);
    if (self < 0) throw std::runtime_error(path + ": no tangram level lays out this piece");

    const TangramSquare square = TangramGeometry().square;
    const TangramPlace& place = places[static_cast<std::size_t>(self)];
    const float left = place.x - width / 2.0f, top = place.y - height / 2.0f;
    std::vector<bool> mine(static_cast<std::size_t>(width) * height);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const float x = left + px + 0.5f, y = top + py + 0.5f;
            bool own = InSquare(square, x, y) && OwnerAt(places, x, y) == self;
            for (int dy = -Seam; own && dy <= Seam; dy += Seam)
                for (int dx = -Seam; own && dx <= Seam; dx += Seam) {
                    const float qx = x + dx, qy = y + dy;
                    if (!InSquare(square, qx, qy)) continue;
                    const int owner = OwnerAt(places, qx, qy);
                    if (owner >= 0 && owner != self) own = false;
                }
            mine[static_cast<std::size_t>(py) * width + px] = own;
        }
    }
    // A colour of its own in the set, round the colour wheel; the edge darker.
    const Colour fill = HueColour(static_cast<float>(self) / static_cast<float>(pieces.size()), 0.55f, 0.92f);
    const Colour edge = Shade(fill, 0.55f);
    constexpr int EdgeWidth = 3;
    auto owns = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < width && py < height && mine[static_cast<std::size_t>(py) * width + px];
    };
    RgbaImage image(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            if (!owns(px, py)) continue;
            const bool onEdge = !owns(px - EdgeWidth, py) || !owns(px + EdgeWidth, py) || !owns(px, py - EdgeWidth) ||
                                !owns(px, py + EdgeWidth);
            BlendPixel(image.At(px, py), onEdge ? edge : fill, 255);
        }
    return image;
}

RgbaImage PaintTangramBoard(const std::string& path, int width, int height) {
    RgbaImage image(width, height);
    if (PictureStem(path) != "tanagram_Box") {
        FillVerticalGradient(image, {92, 120, 88, 255}, {48, 66, 46, 255});
        return image;
    }
    // The box: a wooden tray whose floor shows the square to fill, light
    // inside a dark rule, where the back scene puts it. The tray keeps to the
    // play area (the back lies at the game's origin); clear around it.
    const Geometry& geometry = TangramGeometry();
    Core::Rect box(-width / 2.0f, -height / 2.0f, width / 2.0f, height / 2.0f);
    for (const Core::Rect& picture : geometry.backPictures)
        if (std::lround(picture.GetWidth()) == width && std::lround(picture.GetHeight()) == height) box = picture;
    const PictureSpan tray = InsidePlayArea({(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2, box.GetWidth(), box.GetHeight()},
                                           width, height);
    constexpr float TrayRim = 10;
    const auto inTray = [&](float x, float y, float inset) {
        return x >= tray.left + inset && x <= tray.right - inset && y >= tray.top + inset && y <= tray.bottom - inset;
    };
    FillShape(image, {82, 56, 34, 255}, [&](float x, float y) { return inTray(x, y, 0); });
    FillShape(image, {120, 84, 52, 255}, [&](float x, float y) { return inTray(x, y, TrayRim); });
    const TangramSquare& s = geometry.square;
    const float left = s.minX - box.minX, top = s.minY - box.minY, right = s.maxX - box.minX, bottom = s.maxY - box.minY;
    constexpr float Rule = 4;
    FillShape(image, {40, 26, 16, 255}, [&](float x, float y) {
        return x >= left - Rule && x <= right + Rule && y >= top - Rule && y <= bottom + Rule;
    });
    FillShape(image, {214, 196, 160, 255}, [&](float x, float y) { return x >= left && x <= right && y >= top && y <= bottom; });
    return image;
}

}  // namespace ContentMaker
