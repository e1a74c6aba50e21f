#include "TangramPieces.h"

#include <cmath>
#include <stdexcept>

#include "PictureLooks.h"
#include "platform/PathResolver.h"
#include "registry/TextureCatalogue.h"

namespace ContentMaker {

namespace {

// Transcribed from the tangram level scenes (anims/minigames1/Tangram.scene),
// in their part order; a tools test holds the two together.
const TangramPiece kPieces[] = {
    {1, 1, -117, 119.5}, {1, 2, -115.5, -118}, {1, 3, -116.5, -116}, {1, 4, 118.25f, -116.5}, {1, 5, 4.5f, 119},
    {2, 2, -114, -68}, {2, 5, -116, 107}, {2, 3, 122, -7}, {2, 1, 126, -126}, {2, 4, 62, 111},
    {3, 3, 0, 114}, {3, 5, 119, -3}, {3, 2, 80, -88}, {3, 1, -153, -6}, {3, 4, -153, -162},
    {4, 3, -120, 175}, {4, 1, -121, -3}, {4, 5, 60, -2}, {4, 4, -2, 115}, {4, 7, 120, 113}, {4, 6, 178, -65},
    {4, 2, -1, -122},
    {5, 5, 0, -34}, {5, 7, 0, -150}, {5, 4, 29, -2}, {5, 6, 145, -2}, {5, 3, 58, 116}, {5, 2, -115, 172},
    {5, 1, -117, -4},
    {6, 7, 114, 115}, {6, 4, 116, -117}, {6, 5, -122, -1}, {6, 6, -125, 114}, {6, 3, -4, -119}, {6, 2, 113, -179},
    {6, 1, -121, -179},
    {7, 3, 119, -1}, {7, 5, 62, 123}, {7, 2, -116, -121}, {7, 1, -175, -111}, {7, 4, -119, 60}, {7, 6, -115, 178},
    {8, 4, 61, 121}, {8, 5, -118, -1}, {8, 3, -58, -61}, {8, 6, -181, -119}, {8, 1, 121, -120}, {8, 2, 176, 58},
    {8, 7, -118, 117},
};

// The core's snap (a drop inside the box): the nearer edge flush with the
// square's when it is under 21 pixels away; on a tie the far edge.
float SnapShift(float frameMin, float frameMax, float pieceMin, float pieceMax) {
    const float toMin = frameMin - pieceMin, toMax = frameMax - pieceMax;
    const float shift = std::fabs(toMax) > std::fabs(toMin) ? toMin : toMax;
    return std::fabs(shift) > 0 && std::fabs(shift) < 21 ? shift : 0;
}

std::string PiecePath(int set, int number) {
    const std::string stem = set == 3 && number == 4 ? "tanagram_element_tanagram_element_" : "tanagram_element_";
    return "Images/Minigames/Tanagram/tanagram" + std::to_string(set) + "/" + stem + std::to_string(set) + "_" +
           std::to_string(number) + ".png";
}

// The picture size the catalogue gives the piece.
void PieceSize(int set, int number, float& width, float& height) {
    const std::string path = PiecePath(set, number);
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
        if (Platform::NormaliseContentPath(entry.path) != path) continue;
        width = static_cast<float>(entry.width);
        height = static_cast<float>(entry.height);
        return;
    }
    throw std::runtime_error(path + ": the catalogue has no such tangram piece");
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

bool InSquare(float x, float y) {
    return x >= TangramSquareMinX && x <= TangramSquareMaxX && y >= TangramSquareMinY && y <= TangramSquareMaxY;
}

}  // namespace

std::vector<TangramPiece> TangramSolvedPieces(int set) {
    std::vector<TangramPiece> pieces;
    for (const TangramPiece& piece : kPieces)
        if (piece.set == set) pieces.push_back(piece);
    return pieces;
}

std::vector<TangramPlace> TangramSnappedPlaces(int set) {
    std::vector<TangramPlace> places;
    for (const TangramPiece& piece : TangramSolvedPieces(set)) {
        TangramPlace place{piece.x, piece.y, 0, 0};
        PieceSize(piece.set, piece.number, place.width, place.height);
        place.x += SnapShift(TangramSquareMinX, TangramSquareMaxX, place.x - place.width / 2, place.x + place.width / 2);
        place.y += SnapShift(TangramSquareMinY, TangramSquareMaxY, place.y - place.height / 2, place.y + place.height / 2);
        places.push_back(place);
    }
    return places;
}

RgbaImage PaintTangramPiece(const std::string& path, int width, int height, GlyphPainter& painter) {
    // The set and number are the stem's last two numbers.
    const std::string stem = path.substr(0, path.rfind('.'));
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

    RgbaImage image = PaintPanel(path, width, height, painter);
    const TangramPlace& place = places[static_cast<std::size_t>(self)];
    const float left = place.x - width / 2.0f, top = place.y - height / 2.0f;
    constexpr int Seam = TangramSeam;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const float x = left + px + 0.5f, y = top + py + 0.5f;
            bool mine = InSquare(x, y) && OwnerAt(places, x, y) == self;
            for (int dy = -Seam; mine && dy <= Seam; dy += Seam)
                for (int dx = -Seam; mine && dx <= Seam; dx += Seam) {
                    const float qx = x + dx, qy = y + dy;
                    if (!InSquare(qx, qy)) continue;
                    const int owner = OwnerAt(places, qx, qy);
                    if (owner >= 0 && owner != self) mine = false;
                }
            if (!mine) image.At(px, py)[3] = 0;
        }
    }
    return image;
}

}  // namespace ContentMaker
