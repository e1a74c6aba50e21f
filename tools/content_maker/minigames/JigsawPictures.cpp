#include "JigsawPictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "MiniGameScenes.h"
#include "PieceDrawing.h"
#include "Shapes.h"

namespace ContentMaker {

namespace {

constexpr Colour Outline{40, 30, 24, 255};
// How far from a cut the outline reaches, in pixels.
constexpr float OutlineWidth = 1.5f;
// Landmarks stand one to a square of this side, jittered within it.
constexpr float LandmarkSpacing = 96;

bool Covers(const DrawnBox& box, float x, float y) {
    return std::fabs(x - box.x) <= box.width / 2 && std::fabs(y - box.y) <= box.height / 2;
}

// Among the pictures covering the point, the one it lies deepest in,
// measured from the picture's centre against its half size: 1-based, 0 for
// none; on a tie the lower number. Each piece keeps the middle of its own
// picture, however large the pictures round it. Only the listed pieces are asked.
int OwnerAmong(const std::vector<DrawnBox>& pieces, const std::vector<int>& candidates, float x, float y) {
    int owner = 0;
    float best = 0;
    for (int n : candidates) {
        const DrawnBox& box = pieces[static_cast<std::size_t>(n - 1)];
        if (!Covers(box, x, y)) continue;
        const float u = (x - box.x) / (box.width / 2), v = (y - box.y) / (box.height / 2);
        const float d = u * u + v * v;
        if (owner == 0 || d < best || (d == best && n < owner)) {
            owner = n;
            best = d;
        }
    }
    return owner;
}

std::vector<int> AllPieces(const JigsawBoard& board) {
    std::vector<int> all;
    for (std::size_t n = 1; n <= board.pieces.size(); ++n) all.push_back(static_cast<int>(n));
    return all;
}

// The pieces whose pictures reach within `margin` of the box.
std::vector<int> PiecesNear(const JigsawBoard& board, const DrawnBox& box, float margin) {
    std::vector<int> near;
    for (std::size_t n = 1; n <= board.pieces.size(); ++n) {
        const DrawnBox& other = board.pieces[n - 1];
        if (std::fabs(other.x - box.x) <= (other.width + box.width) / 2 + margin &&
            std::fabs(other.y - box.y) <= (other.height + box.height) / 2 + margin)
            near.push_back(static_cast<int>(n));
    }
    return near;
}

std::uint32_t Mix32(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// The whole object of a level, at a point of the level.
class ObjectPicture {
public:
    explicit ObjectPicture(int level)
        : m_seed(static_cast<std::uint32_t>(level) * 7919u + 17u), m_hue(std::fmod(0.11f + 0.37f * static_cast<float>(level), 1.0f)) {}

    Colour At(float x, float y) const {
        const float s = static_cast<float>(m_seed % 97);
        const float field = std::sin(x * 0.012f + s) + std::sin(y * 0.015f + s * 0.7f) + 1.2f * std::sin((x - y) * 0.008f + s * 0.3f);
        // The colours drift across the object, so a piece's colour tells
        // roughly where it belongs.
        const float drift = std::clamp(x / 700.0f, -0.5f, 0.5f) * 0.3f;
        const float light = 0.9f - 0.25f * std::clamp(y / 600.0f + 0.5f, 0.0f, 1.0f);
        const Colour land = HueColour(std::fmod(m_hue + drift + 1, 1.0f), 0.4f, light);
        const Colour water = HueColour(std::fmod(m_hue + 0.5f - drift + 1, 1.0f), 0.5f, light * 0.8f);
        Colour colour = field > 0.3f ? land : water;
        if (std::fabs(field - 0.3f) < 0.07f) colour = Shade(land, 0.55f);  // the shore
        // A faint grid, as on a chart.
        if (std::fmod(std::fabs(x) + 1000, 64.0f) < 1.2f || std::fmod(std::fabs(y) + 1000, 64.0f) < 1.2f)
            colour = Shade(colour, 0.82f);
        const int cx = static_cast<int>(std::floor(x / LandmarkSpacing)), cy = static_cast<int>(std::floor(y / LandmarkSpacing));
        for (int j = cy - 1; j <= cy + 1; ++j)
            for (int i = cx - 1; i <= cx + 1; ++i) Landmark(i, j, x, y, colour);
        return colour;
    }

private:
    // The landmark of square (i, j), painted over the colour where it lies.
    void Landmark(int i, int j, float x, float y, Colour& colour) const {
        const std::uint32_t h = Mix32(Mix32(m_seed, static_cast<std::uint32_t>(i + 1000)), static_cast<std::uint32_t>(j + 1000));
        const float size = 34 + static_cast<float>(h % 26);
        const float mx = (static_cast<float>(i) + 0.25f + 0.5f * static_cast<float>((h >> 8) % 100) / 100) * LandmarkSpacing;
        const float my = (static_cast<float>(j) + 0.25f + 0.5f * static_cast<float>((h >> 16) % 100) / 100) * LandmarkSpacing;
        const float u = (x - mx) / size * 2, v = (y - my) / size * 2;
        if (std::fabs(u) > 1.05f || std::fabs(v) > 1.05f) return;
        const Shape shape = static_cast<Shape>((h >> 4) % ShapeCount);
        if (!ShapeContains(shape, u, v)) return;
        const Colour ink = HueColour(static_cast<float>((h >> 20) % 360) / 360.0f, 0.75f, 0.85f);
        const float edge = 4 / size;
        const bool rim = !ShapeContains(shape, u + edge, v) || !ShapeContains(shape, u - edge, v) ||
                         !ShapeContains(shape, u, v + edge) || !ShapeContains(shape, u, v - edge);
        colour = rim ? Shade(ink, 0.5f) : ink;
    }

    std::uint32_t m_seed;
    float m_hue;
};

struct Named {
    int level = -1;
    int piece = 0;  // 0: the board
};

// The level and piece a picture's file name stands for: "<word><n>" or "<word>Shadow".
Named Find(const std::string& path) {
    const std::string file = path.substr(path.rfind('/') + 1);
    const std::string stem = file.substr(0, file.rfind('.'));
    const std::vector<JigsawBoard>& boards = ReadMiniGameScenes().jigsaw;
    for (std::size_t level = 0; level < boards.size(); ++level) {
        const std::string& word = boards[level].word;
        if (stem.rfind(word, 0) != 0) continue;
        const std::string rest = stem.substr(word.size());
        if (rest == "Shadow") return {static_cast<int>(level), 0};
        if (!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos) {
            const int n = std::stoi(rest);
            if (n >= 1 && n <= static_cast<int>(boards[level].pieces.size())) return {static_cast<int>(level), n};
        }
    }
    throw std::runtime_error(path + ": no jigsaw level lays out this picture");
}

RgbaImage PaintPiece(int level, int number, int width, int height) {
    const JigsawBoard& board = ReadMiniGameScenes().jigsaw[static_cast<std::size_t>(level)];
    const DrawnBox& box = board.pieces[static_cast<std::size_t>(number - 1)];
    const std::vector<int> near = PiecesNear(board, box, 4);
    const ObjectPicture picture(level);
    RgbaImage image(width, height);
    // The picture is drawn at its own size: one pixel a pixel of the level.
    const float left = box.x - width / 2.0f, top = box.y - height / 2.0f;
    PaintEach(image, [&](float px, float py) {
        const float x = left + px, y = top + py;
        if (OwnerAmong(board.pieces, near, x, y) != number) return Colour{0, 0, 0, 0};
        for (const auto& [dx, dy] : {std::pair{OutlineWidth, 0.0f}, {-OutlineWidth, 0.0f}, {0.0f, OutlineWidth}, {0.0f, -OutlineWidth}})
            if (OwnerAmong(board.pieces, near, x + dx, y + dy) != number) return Outline;
        return picture.At(x, y);
    });
    return image;
}

// The board: the object darkened, every piece's outline light on it, clear
// where no piece lies.
RgbaImage PaintBoard(int level, int width, int height) {
    const JigsawBoard& board = ReadMiniGameScenes().jigsaw[static_cast<std::size_t>(level)];
    const DrawnBox& shadow = board.shadow;
    const float sx = shadow.width / static_cast<float>(width), sy = shadow.height / static_cast<float>(height);
    const std::vector<int> all = AllPieces(board);
    // Each pixel's owner first, then the outlines from the neighbours.
    std::vector<int> owners(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            owners[static_cast<std::size_t>(py) * width + px] =
                OwnerAmong(board.pieces, all, shadow.Left() + (px + 0.5f) * sx, shadow.Top() + (py + 0.5f) * sy);
    auto owner = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= width || py >= height) return 0;
        return owners[static_cast<std::size_t>(py) * width + px];
    };
    const ObjectPicture picture(level);
    RgbaImage image(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            const int mine = owner(px, py);
            if (mine == 0) continue;
            const bool cut = owner(px + 1, py) != mine || owner(px - 1, py) != mine || owner(px, py + 1) != mine ||
                             owner(px, py - 1) != mine;
            const Colour full = picture.At(shadow.Left() + (px + 0.5f) * sx, shadow.Top() + (py + 0.5f) * sy);
            const Colour c = cut ? Colour{236, 226, 200, 255} : Mix(full, Colour{44, 40, 48, 255}, 0.6f);
            std::uint8_t* p = image.At(px, py);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    return image;
}

}  // namespace

RgbaImage PaintJigsawPicture(const std::string& path, int width, int height, GlyphPainter&) {
    const Named named = Find(path);
    return named.piece == 0 ? PaintBoard(named.level, width, height) : PaintPiece(named.level, named.piece, width, height);
}

}  // namespace ContentMaker
