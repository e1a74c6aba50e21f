#include "minigames/PartyPictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "PictureLooks.h"
#include "Shapes.h"
#include "levels/BoardPuzzleLevels.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

const Colour White{244, 242, 234};
const Colour Black{30, 30, 36};
// Light, so that the red a misfit chip is tinted shows round a black one too.
const Colour Edge{196, 196, 204};

// A chip: four triangles from its middle, one per edge (left, top, right,
// bottom), white or black as its code says; the wild chip a gold star.
RgbaImage PaintChip(int kind, int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height), cx = w / 2, cy = h / 2;
    Paint(image, Shade(Edge, 0.5f), RoundedBox(0, 0, w, h, 13));
    Paint(image, Edge, RoundedBox(1.5f, 1.5f, w - 1.5f, h - 1.5f, 12));
    const Figure inside = RoundedBox(6, 6, w - 6, h - 6, 9);
    if (kind == PartyWildKind) {
        Paint(image, {118, 58, 168, 255}, inside);
        Paint(image, {250, 206, 64, 255}, InBox(Shape::Star, cx - 30, cy - 30, 60, 60));
        return image;
    }
    const std::string& code = PartyChipCodes()[static_cast<std::size_t>(kind)];
    // The edge a point is nearest to, the chip's aspect taken out.
    auto edgeAt = [=](float x, float y) {
        const float u = (x - cx) / w, v = (y - cy) / h;
        if (std::fabs(u) > std::fabs(v)) return u < 0 ? 0 : 2;
        return v < 0 ? 1 : 3;
    };
    for (int edge = 0; edge < 4; ++edge) {
        const Colour colour = code[static_cast<std::size_t>(edge)] == '1' ? Black : White;
        Paint(image, colour, Where(inside, [=](float x, float y) { return edgeAt(x, y) == edge; }));
    }
    // The seams between the edges, so that two white edges still read as two.
    Paint(image, {128, 128, 136, 255}, Where(inside, [=](float x, float y) {
              const float u = (x - cx) / w, v = (y - cy) / h;
              return std::fabs(std::fabs(u) - std::fabs(v)) * std::min(w, h) < 1.2f;
          }));
    return image;
}

// A level's table: a seat wherever its board has a slot, at the place the
// party core puts that slot (the board's middle cell at the picture's centre).
RgbaImage PaintTable(int level, int width, int height) {
    RgbaImage image(width, height);
    const std::vector<CPartyPuzzleLevelInfo> levels = PartyLevels();
    if (level < 0 || level >= static_cast<int>(levels.size())) return image;
    const CPartyPuzzleLevelInfo& info = levels[static_cast<std::size_t>(level)];
    const int columns = info.BoardSize.First, rows = info.BoardSize.Second;
    std::vector<std::pair<float, float>> seats;
    for (std::size_t i = 0; i < info.Cells.size(); ++i) {
        if (info.Cells[i] == 0) continue;
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        seats.emplace_back(width / 2.0f + (column - columns / 2) * PartySeatPitch,
                           height / 2.0f + (row - rows / 2) * PartySeatPitch);
    }
    if (seats.empty()) return image;
    float left = width, top = height, right = 0, bottom = 0;
    for (const auto& [x, y] : seats) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    const float margin = PartySeatPitch / 2 + 16;
    Paint(image, {84, 50, 28, 255}, RoundedBox(left - margin, top - margin, right + margin, bottom + margin, 22));
    Paint(image, {160, 108, 62, 255},
              RoundedBox(left - margin + 5, top - margin + 5, right + margin - 5, bottom + margin - 5, 18));
    for (const auto& [x, y] : seats) {
        // Green cushions: red is the tint of chips that do not fit.
        Paint(image, {18, 62, 48, 255}, RoundedBox(x - 47, y - 44, x + 47, y + 44, 14));
        Paint(image, {44, 128, 96, 255}, RoundedBox(x - 42, y - 39, x + 42, y + 39, 11));
        Paint(image, {96, 174, 140, 255}, Without(RoundedBox(x - 34, y - 31, x + 34, y + 31, 8),
                                                      RoundedBox(x - 30, y - 27, x + 30, y + 27, 6)));
    }
    return image;
}

// The board around the tables: a frame, clear inside. It lies under the
// mini-game frame, so it opens where that one does: a rule of its own in
// the strip the other leaves would read as a stray line.
RgbaImage PaintFrame(int width, int height) {
    RgbaImage image(width, height);
    FillVerticalGradient(image, {120, 74, 44, 255}, {70, 40, 24, 255});
    const PixelBox opening = FrameOpening(PictureLook::MiniGameFrame, width, height);
    Paint(image, {48, 28, 16, 255},
              RoundedBox(static_cast<float>(opening.left - 4), static_cast<float>(opening.top - 4),
                         static_cast<float>(opening.right + 4), static_cast<float>(opening.bottom + 4), 6));
    ClearRectangle(image, opening.left, opening.top, opening.right, opening.bottom);
    return image;
}

}  // namespace

RgbaImage PaintPartyPicture(const std::string& path, int width, int height) {
    const std::string stem = PictureStem(path);
    for (std::size_t kind = 0; kind < std::size(PartyChipPictures); ++kind)
        if (stem == PartyChipPictures[kind]) return PaintChip(static_cast<int>(kind), width, height);
    if (stem == "PartyTop") return PaintFrame(width, height);
    if (stem.size() == 7 && stem.compare(1, 6, "_level") == 0) return PaintTable(stem[0] - '1', width, height);
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (stem == "Shadow") {
        Paint(image, {0, 0, 0, 110}, RoundedBox(2, 2, w - 2, h - 2, 14));
    } else {
        // The slot picture nothing shows: a seat's outline.
        Paint(image, {44, 128, 96, 255}, Without(RoundedBox(1, 1, w - 1, h - 1, 12), RoundedBox(5, 5, w - 5, h - 5, 9)));
    }
    return image;
}

}  // namespace ContentMaker
