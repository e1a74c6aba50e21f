#include "TangramPieces.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "anims/minigames1/Tangram.h"
#include "core/render/Sprite.h"
#include "core/tree/Vector2.h"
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

// Clear pixels on each side of a border between two pieces: a piece laid
// edge to edge with another by eye, a pixel or two over it, still leaves
// its neighbour's opaque pixels alone.
constexpr int Seam = 3;

// The outline of each piece in the square, in eighths of its side (x to the
// right, y down): triangles, squares, parallelograms and trapezoids that
// tile the square, each reaching the four sides of its picture's place, so
// that what the core measures of a piece (its picture's bounds) is what a
// player sees of it. Set 3's narrow strip is 2.72 eighths wide.
struct TangramOutline {
    int set, number;
    std::vector<Core::Vector2> corners;
};

const std::vector<TangramOutline>& TangramOutlines() {
    static const std::vector<TangramOutline> outlines = {
        {1, 1, {{0, 4}, {0, 8}, {4, 8}}},
        {1, 2, {{0, 0}, {4, 0}, {0, 4}}},
        {1, 3, {{4, 0}, {4, 4}, {0, 4}}},
        {1, 4, {{4, 0}, {8, 0}, {8, 4}, {4, 4}}},
        {1, 5, {{0, 4}, {8, 4}, {8, 8}, {4, 8}}},
        {2, 1, {{4, 0}, {8, 0}, {4, 4}}},
        {2, 2, {{0, 0}, {4, 0}, {4, 4}, {0, 6}}},
        {2, 3, {{8, 0}, {8, 8}, {4, 4}}},
        {2, 4, {{4, 4}, {8, 8}, {2, 8}}},
        {2, 5, {{4, 4}, {2, 8}, {0, 8}, {0, 6}}},
        {3, 1, {{0, 2.72f}, {2.72f, 0}, {2.72f, 5.28f}, {0, 8}}},
        {3, 2, {{2.72f, 0}, {8, 0}, {2.72f, 5.28f}}},
        {3, 3, {{0, 8}, {4, 4}, {8, 8}}},
        {3, 4, {{0, 0}, {2.72f, 0}, {0, 2.72f}}},
        {3, 5, {{8, 0}, {8, 8}, {4, 4}}},
        {4, 1, {{0, 0}, {4, 4}, {0, 8}}},
        {4, 2, {{0, 0}, {8, 0}, {4, 4}}},
        {4, 3, {{0, 8}, {2, 6}, {4, 8}}},
        {4, 4, {{4, 4}, {6, 6}, {4, 8}, {2, 6}}},
        {4, 5, {{4, 4}, {6, 2}, {6, 6}}},
        {4, 6, {{8, 0}, {8, 4}, {6, 6}, {6, 2}}},
        {4, 7, {{8, 4}, {8, 8}, {4, 8}}},
        {5, 1, {{0, 0}, {4, 4}, {0, 8}}},
        {5, 2, {{2, 6}, {4, 8}, {0, 8}}},
        {5, 3, {{4, 4}, {8, 8}, {4, 8}, {2, 6}}},
        {5, 4, {{5, 3}, {5, 5}, {4, 4}}},
        {5, 5, {{3, 3}, {5, 3}, {4, 4}}},
        {5, 6, {{8, 0}, {8, 8}, {5, 5}, {5, 3}}},
        {5, 7, {{0, 0}, {8, 0}, {5, 3}, {3, 3}}},
        {6, 1, {{0, 0}, {4, 0}, {2, 2}}},
        {6, 2, {{4, 0}, {8, 0}, {6, 2}}},
        {6, 3, {{4, 0}, {6, 2}, {4, 4}, {2, 2}}},
        {6, 4, {{8, 0}, {8, 4}, {4, 4}}},
        {6, 5, {{0, 0}, {4, 4}, {0, 8}}},
        {6, 6, {{0, 8}, {4, 4}, {4, 8}}},
        {6, 7, {{4, 4}, {8, 4}, {8, 8}, {4, 8}}},
        {7, 1, {{0, 0}, {2, 2}, {0, 4}}},
        {7, 2, {{0, 0}, {4, 0}, {4, 4}}},
        {7, 3, {{4, 0}, {8, 0}, {8, 8}, {4, 4}}},
        {7, 4, {{2, 2}, {4, 4}, {0, 8}, {0, 4}}},
        {7, 5, {{4, 4}, {8, 8}, {4, 8}, {2, 6}}},
        {7, 6, {{2, 6}, {4, 8}, {0, 8}}},
        {8, 1, {{4, 0}, {8, 0}, {8, 4}}},
        {8, 2, {{6, 2}, {8, 4}, {8, 8}, {6, 6}}},
        {8, 3, {{0, 0}, {4, 0}, {6, 2}, {6, 6}}},
        {8, 4, {{4, 4}, {8, 8}, {4, 8}, {2, 6}}},
        {8, 5, {{2, 2}, {4, 4}, {2, 6}, {0, 4}}},
        {8, 6, {{0, 0}, {2, 2}, {0, 4}}},
        {8, 7, {{0, 4}, {4, 8}, {0, 8}}},
    };
    return outlines;
}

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

const TangramOutline& OutlineOf(int set, int number) {
    for (const TangramOutline& outline : TangramOutlines())
        if (outline.set == set && outline.number == number) return outline;
    throw std::runtime_error("the tangram piece " + std::to_string(set) + "_" + std::to_string(number) +
                             " has no outline");
}

// Whether a point of the square (in eighths of its side) lies inside the outline.
bool InOutline(const TangramOutline& outline, float x, float y) {
    bool in = false;
    const std::vector<Core::Vector2>& c = outline.corners;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        if ((c[i].y > y) != (c[j].y > y) && x < c[j].x + (y - c[j].y) * (c[i].x - c[j].x) / (c[i].y - c[j].y)) in = !in;
    return in;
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
    const float eighth = (square.maxX - square.minX) / 8;
    // The piece whose outline holds a point of the square; -1 for none.
    const auto owner = [&](float x, float y) {
        const float u = (x - square.minX) / eighth, v = (y - square.minY) / eighth;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (InOutline(OutlineOf(set, pieces[i].number), u, v)) return static_cast<int>(i);
        return -1;
    };
    const TangramPlace& place = places[static_cast<std::size_t>(self)];
    const float left = place.x - width / 2.0f, top = place.y - height / 2.0f;
    std::vector<bool> mine(static_cast<std::size_t>(width) * height);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const float x = left + px + 0.5f, y = top + py + 0.5f;
            bool own = InSquare(square, x, y) && owner(x, y) == self;
            for (int dy = -Seam; own && dy <= Seam; dy += Seam)
                for (int dx = -Seam; own && dx <= Seam; dx += Seam) {
                    const float qx = x + dx, qy = y + dy;
                    if (!InSquare(square, qx, qy)) continue;
                    const int other = owner(qx, qy);
                    if (other >= 0 && other != self) own = false;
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
