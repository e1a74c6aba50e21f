/*
 * Paints the slider mini-game's pictures, chosen by file name. The back maps each picture pixel
 * into the level grid's coordinates through the slider scene's back box. It paints the tray, walls
 * and floor per pixel, then outlines each target mark and draws an exit arrow. ReadGrid requires
 * all levels to share one grid and one set of marks, because a single back picture serves every
 * level. The blocks are raised tiles, with the key block gold. The rim is wood with its frame
 * opening cleared.
 */
#include "SliderPictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "MiniGameScenes.h"
#include "PieceDrawing.h"
#include "PictureLooks.h"
#include "levels/ClassicPuzzleLevels.h"

namespace ContentMaker {

namespace {

constexpr Colour Gold{236, 186, 62, 255};
constexpr Colour DarkGold{150, 104, 24, 255};
constexpr Colour Floor{70, 48, 34, 255};
constexpr Colour Tray{122, 92, 64, 255};
constexpr Colour Wall{48, 32, 22, 255};
// Wall thickness is in grid units. BoxEdge is in picture pixels.
constexpr float WallThickness = 10;
constexpr float BoxEdge = 4;

// A key lying to the right: a ring at the left, a shaft, two teeth below.
Figure KeyGlyph(float cx, float cy, float size) {
    // The unit square is centred on (cx, cy). The ring is centred at u = -0.3 with radii 0.1 to
    // 0.2, the shaft is 0.09 tall, and the two teeth hang below the shaft, the outer one longer.
    return {[=](float x, float y) {
        const float u = (x - cx) / size, v = (y - cy) / size;  // about -0.5 to 0.5
        const float ring = std::hypot(u + 0.3f, v);
        if (ring <= 0.2f && ring >= 0.1f) return true;
        if (u >= -0.12f && u <= 0.48f && std::fabs(v) <= 0.045f) return true;
        return (u >= 0.28f && u <= 0.34f && v >= 0 && v <= 0.16f) || (u >= 0.4f && u <= 0.46f && v >= 0 && v <= 0.2f);
    }, cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2};
}

// A target place in cells. `key` is set for a 2 x 2 piece.
struct Mark {
    int column, row, width, height;
    bool key;
};

// The grid and the marks, the same in every level: the one picture serves all.
struct Grid {
    float originX, originY, cellWidth, cellHeight;
    int columns, rows;
    std::vector<Mark> marks;
};

// Throws if there are no levels, since it uses at(0), or if any level's origin, cell size, board
// size or mark count differs. Marks are compared by column and row only, in level order.
Grid ReadGrid() {
    const std::vector<CSliderPuzzleLevelInfo> levels = SliderLevels();
    auto gridOf = [](const CSliderPuzzleLevelInfo& level) {
        Grid grid{static_cast<float>(level.BoardOrigin.First), static_cast<float>(level.BoardOrigin.Second),
                  static_cast<float>(level.CellSize.First),   static_cast<float>(level.CellSize.Second),
                  level.BoardSize.First,                      level.BoardSize.Second,
                  {}};
        // Only pieces with a target cell other than (-1, -1) leave a mark.
        for (const CSliderItemInfo& block : level.Pieces)
            if (block.TargetCell.First != -1 || block.TargetCell.Second != -1)
                grid.marks.push_back({block.TargetCell.First, block.TargetCell.Second, block.Size.First, block.Size.Second,
                                      block.Size.First == 2 && block.Size.Second == 2});
        return grid;
    };
    const Grid grid = gridOf(levels.at(0));
    for (const CSliderPuzzleLevelInfo& level : levels) {
        const Grid other = gridOf(level);
        bool same = other.originX == grid.originX && other.originY == grid.originY && other.cellWidth == grid.cellWidth &&
                    other.cellHeight == grid.cellHeight && other.columns == grid.columns && other.rows == grid.rows &&
                    other.marks.size() == grid.marks.size();
        for (std::size_t k = 0; same && k < grid.marks.size(); ++k)
            same = other.marks[k].column == grid.marks[k].column && other.marks[k].row == grid.marks[k].row;
        if (!same) throw std::runtime_error("the slider levels differ in their grid or marks, which one box picture shows");
    }
    return grid;
}

// A picture pixel px maps to grid x = px * sx - offsetX. For example, a back 1024 units wide
// painted 512 pixels wide gives sx = 2.
RgbaImage PaintBack(int width, int height) {
    const SliderScene& scene = ReadMiniGameScenes().slider;
    const Grid grid = ReadGrid();
    // Grid coordinates of a picture pixel.
    const float offsetX = scene.gridX - scene.back.Left(), offsetY = scene.gridY - scene.back.Top();
    const float sx = scene.back.width / static_cast<float>(width), sy = scene.back.height / static_cast<float>(height);
    const float trayLeft = grid.originX, trayTop = grid.originY;
    const float trayRight = trayLeft + grid.columns * grid.cellWidth, trayBottom = trayTop + grid.rows * grid.cellHeight;
    // The opening in the right wall: the rows of the key's mark; the channel
    // runs from there to where the key leaves.
    const Mark* keyMark = nullptr;
    // If several marks are key-sized, the last one found opens the wall.
    for (const Mark& mark : grid.marks)
        if (mark.key) keyMark = &mark;
    const float openTop = keyMark ? trayTop + keyMark->row * grid.cellHeight : 0;
    const float openBottom = keyMark ? openTop + keyMark->height * grid.cellHeight : 0;
    // The channel runs past the exit place by the key's own width, so the whole key can slide out
    // through it.
    const float channelRight = scene.exitX + (keyMark ? keyMark->width * grid.cellWidth : 0);

    // The box keeps to the play area (it lies at the game's origin) and lies
    // under its rim, which frames it: clear around it.
    PictureSpan span = InsidePlayArea(scene.back, width, height);
    // The span is shrunk to the rim's box in pixels, rounded inward, so nothing is painted outside
    // the frame.
    const float rimLeft = (scene.rim.Left() - scene.back.Left()) / sx, rimTop = (scene.rim.Top() - scene.back.Top()) / sy;
    span.left = std::max(span.left, std::ceil(rimLeft));
    span.top = std::max(span.top, std::ceil(rimTop));
    span.right = std::min(span.right, std::floor(rimLeft + scene.rim.width / sx));
    span.bottom = std::min(span.bottom, std::floor(rimTop + scene.rim.height / sy));
    RgbaImage image(width, height);
    PaintEach(image, [&](float px, float py) {
        if (px < span.left || px >= span.right || py < span.top || py >= span.bottom) return Colour{0, 0, 0, 0};
        const float x = px * sx - offsetX, y = py * sy - offsetY;
        const bool inTray = x >= trayLeft && x < trayRight && y >= trayTop && y < trayBottom;
        const bool inChannel = keyMark && x >= trayRight && x < channelRight && y >= openTop && y < openBottom;
        if (inTray || inChannel) {
            // Each cell a tile with a darker seam.
            const float u = std::fmod(x - grid.originX + 1000 * grid.cellWidth, grid.cellWidth);
            const float v = std::fmod(y - grid.originY + 1000 * grid.cellHeight, grid.cellHeight);
            const bool seam = inTray && (u < 1.5f || v < 1.5f || u > grid.cellWidth - 1.5f || v > grid.cellHeight - 1.5f);
            // Channel cells have no seams and a slightly darker tray colour.
            return seam ? Shade(Tray, 0.7f) : inChannel ? Shade(Tray, 0.85f) : Tray;
        }
        // Walls are a band WallThickness wide around the tray and the channel. The tray's right
        // wall stays open on the key's rows because the channel test above wins there.
        const bool nearTray = x >= trayLeft - WallThickness && x < trayRight + WallThickness && y >= trayTop - WallThickness &&
                              y < trayBottom + WallThickness;
        const bool nearChannel = keyMark && x >= trayRight && x < channelRight + WallThickness &&
                                 y >= openTop - WallThickness && y < openBottom + WallThickness;
        const bool atEdge = std::min({px - span.left, span.right - px, py - span.top, span.bottom - py}) < BoxEdge;
        if (nearTray || nearChannel || atEdge) return Wall;
        // The floor darkens from the span's top (t = 0) to its bottom (t = 1).
        return Mix(Floor, Shade(Floor, 0.7f), (py - span.top) / span.Height());
    });
    // These invert the pixel-to-grid mapping used above.
    auto toPixelX = [&](float x) { return (x + offsetX) / sx; };
    auto toPixelY = [&](float y) { return (y + offsetY) / sy; };
    for (const Mark& mark : grid.marks) {
        // Each outline is inset 4 pixels on every side, hence the 8 taken from the width and
        // height.
        const float left = toPixelX(grid.originX + mark.column * grid.cellWidth) + 4;
        const float top = toPixelY(grid.originY + mark.row * grid.cellHeight) + 4;
        const float w = mark.width * grid.cellWidth / sx - 8, h = mark.height * grid.cellHeight / sy - 8;
        // A dashed gold outline round the place.
        Paint(image, Gold, Where(RoundedBand(left, top, left + w, top + h, 10, 4),
                                 [](float x, float y) { return std::fmod(x + y, 24.0f) < 14; }));
        if (mark.key) Paint(image, Colour{236, 186, 62, 110}, KeyGlyph(left + w / 2, top + h / 2, std::min(w, h) * 0.8f));
    }
    if (keyMark) {
        // The arrow out of the box along the channel.
        const float y = toPixelY((openTop + openBottom) / 2);
        // The arrow's head is the last 34 pixels, where the half-height shrinks at 0.75 per pixel:
        // from 25.5 at its base to 0 at `to`. The shaft's half-height is 7.
        const float from = toPixelX(trayRight + 12), to = toPixelX(channelRight - 12);
        Paint(image, Gold, Figure{[=](float x, float py) {
                                     const float dy = std::fabs(py - y);
                                     if (x < from || x > to) return false;
                                     if (x > to - 34) return dy <= (to - x) * 0.75f;
                                     return dy <= 7;
                                 },
                                 from, y - 30, to, y + 30});
    }
    return image;
}

// A block: a raised tile with a light upper edge and a dark lower one.
RgbaImage PaintBlock(int width, int height, Colour face, bool key) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The face shades diagonally, from lighter at the top left to darker at the bottom right.
    Paint(image, [&](float x, float y) { return Mix(Shade(face, 1.15f), Shade(face, 0.8f), (x / w + y / h) / 2); },
          RoundedBox(3, 3, w - 3, h - 3, 12));
    Paint(image, Shade(face, 0.55f), RoundedBand(3, 3, w - 3, h - 3, 12, 4));
    if (key) {
        Paint(image, DarkGold, KeyGlyph(w / 2, h / 2, std::min(w, h) * 0.85f));
    } else {
        // The grain of the wood.
        Paint(image, Shade(face, 0.85f), Where(RoundedBox(11, 11, w - 11, h - 11, 4), [](float x, float y) {
                  // Wavy grain lines appear where the sine is near zero, each bending with x.
                  return std::fabs(std::sin(y * 0.35f + std::sin(x * 0.05f) * 2)) < 0.08f;
              }));
    }
    return image;
}

// The box's rim over the back: wood, open in the middle as a frame is.
RgbaImage PaintRim(int width, int height) {
    RgbaImage image(width, height);
    PaintEach(image, [&](float x, float y) {
        // Horizontal wood bands between 0.7 and 1.0 of the base shade.
        return Shade(Colour{128, 82, 50, 255}, 0.85f + 0.15f * std::sin(y * 0.2f + std::sin(x * 0.02f) * 3));
    });
    const PixelBox opening = FrameOpening(PictureLook::Frame, width, height);
    // The band lies between 4 pixels outside the opening and its edge. Clearing the rectangle
    // afterwards leaves only that dark line around the hole.
    Paint(image, Wall, RoundedBand(static_cast<float>(opening.left) - 4, static_cast<float>(opening.top) - 4,
                                   static_cast<float>(opening.right) + 4, static_cast<float>(opening.bottom) + 4, 6, 4));
    ClearRectangle(image, opening.left, opening.top, opening.right, opening.bottom);
    return image;
}

}  // namespace

RgbaImage PaintSliderPicture(const std::string& path, int width, int height, GlyphPainter&) {
    // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is used.
    const std::string file = path.substr(path.rfind('/') + 1);
    if (file == "SliderBack.dds") return PaintBack(width, height);
    if (file == "top.png") return PaintRim(width, height);
    // This test must come before the "block_" prefix test, which also matches "block_key.png".
    if (file == "block_key.png") return PaintBlock(width, height, Gold, true);
    if (file.rfind("block_", 0) == 0) return PaintBlock(width, height, Colour{196, 150, 100, 255}, false);
    throw std::runtime_error(path + ": no slider picture of that name");
}

}  // namespace ContentMaker
