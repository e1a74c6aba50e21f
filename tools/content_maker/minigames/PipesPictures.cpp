#include "minigames/PipesPictures.h"

#include <cmath>

#include "Shapes.h"
#include "levels/BoardPuzzleLevels.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

const Colour PipeRim{70, 40, 25};
const Colour PipeBody{176, 104, 56};
const Colour PipeShine{226, 160, 104};
const Colour Water{64, 150, 230};

// A copper pipe from (x0, y0) to (x1, y1) with water in it, a flange at the
// far end: the open end a neighbour's pipe meets.
void PaintPipe(RgbaImage& image, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    const float ux = dx / length, uy = dy / length;
    Paint(image, PipeRim, Bar(x0, y0, x1, y1, 13));
    Paint(image, PipeBody, Bar(x0, y0, x1, y1, 11));
    Paint(image, PipeShine, Bar(x0 - 6 * uy, y0 + 6 * ux, x1 - 6 * uy, y1 + 6 * ux, 2));
    // The flange: a collar across the pipe, just inside the end.
    const float fx = x1 - 3 * ux, fy = y1 - 3 * uy;
    Paint(image, PipeRim, Bar(fx - 16 * uy, fy + 16 * ux, fx + 16 * uy, fy - 16 * ux, 4));
    Paint(image, PipeBody, Bar(fx - 14 * uy, fy + 14 * ux, fx + 14 * uy, fy - 14 * ux, 2.5f));
    Paint(image, Water, Bar(x0, y0, x1 - 6 * ux, y1 - 6 * uy, 4.5f));
}

// A tile with the kind's pipe from its centre to each open side.
RgbaImage PaintPiece(int sides, bool loose, int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height), cx = w / 2, cy = h / 2;
    const Colour tile = loose ? Colour{222, 196, 140} : Colour{168, 182, 196};
    Paint(image, Shade(tile, 0.6f), RoundedBox(1, 1, w - 1, h - 1, 8));
    Paint(image, tile, RoundedBox(3, 3, w - 3, h - 3, 7));
    const struct {
        int side;
        float x, y;
    } ends[] = {{PipeLeft, 0, cy}, {PipeTop, cx, 0}, {PipeRight, w, cy}, {PipeBottom, cx, h}};
    for (const auto& end : ends)
        if (sides & end.side) PaintPipe(image, cx, cy, end.x, end.y);
    // The joint where the arms meet.
    Paint(image, PipeRim, Disc(cx, cy, 14));
    Paint(image, PipeBody, Disc(cx, cy, 12));
    Paint(image, Water, Disc(cx, cy, 5));
    return image;
}

// A terminal's stub, from `fromX` to the right edge of the terminal's cell
// (its centre at (x, y) in the picture), where the board's first (or last)
// pipe meets it.
void PaintStub(RgbaImage& image, float x, float y, float fromX) { PaintPipe(image, fromX, y, x + PipeCellSize / 2, y); }

// The start: a green valve wheel over a tank of water.
RgbaImage PaintStart(int width, int height) {
    RgbaImage image(width, height);
    const float x = width / 2.0f - PipeStartPictureX, y = height / 2.0f - PipeStartPictureY;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, {30, 60, 110, 255}, RoundedBox(6, y + 30, w - 6, h - 4, 12));
    Paint(image, Water, RoundedBox(10, y + 34, w - 10, h - 8, 10));
    Paint(image, {220, 240, 255, 255}, InBox(Shape::Drop, w / 2 - 14, y + 52, 28, 36));
    Paint(image, PipeRim, Bar(x, y, x, y + 36, 9));
    Paint(image, PipeBody, Bar(x, y, x, y + 36, 7));
    PaintStub(image, x, y, x);
    const Colour valve{50, 160, 70};
    Paint(image, Shade(valve, 0.5f), Disc(x, y, 20));
    Paint(image, valve, Without(Disc(x, y, 18), Disc(x, y, 12)));
    for (int spoke = 0; spoke < 4; ++spoke) {
        const float a = spoke * 3.14159265f / 4;
        Paint(image, valve, Bar(x - 15 * std::cos(a), y - 15 * std::sin(a), x + 15 * std::cos(a), y + 15 * std::sin(a), 2.5f));
    }
    Paint(image, Shade(valve, 0.5f), Disc(x, y, 5));
    return image;
}

// The end: a red and white target the water must reach.
RgbaImage PaintEnd(int width, int height) {
    RgbaImage image(width, height);
    const float x = width / 2.0f - PipeEndPictureX, y = height / 2.0f - PipeEndPictureY;
    const Colour red{205, 45, 40}, white{250, 245, 240};
    Paint(image, {90, 20, 20, 255}, Disc(x - 8, y, 32));
    const float rings[] = {30, 23, 16, 9};
    for (std::size_t i = 0; i < std::size(rings); ++i) Paint(image, i % 2 == 0 ? red : white, Disc(x - 8, y, rings[i]));
    // The pipe runs into the target's middle.
    PaintStub(image, x, y, x - 8);
    return image;
}

// A locked cell: a grey slab crossed out, in mid tones like the board the
// end caption grows over.
RgbaImage PaintLocked(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, {62, 60, 68, 255}, RoundedBox(1, 1, w - 1, h - 1, 6));
    Paint(image, {106, 104, 114, 255}, RoundedBox(4, 4, w - 4, h - 4, 5));
    const Colour cross{156, 78, 72};
    Paint(image, cross, Bar(16, 16, w - 16, h - 16, 5));
    Paint(image, cross, Bar(w - 16, 16, 16, h - 16, 5));
    return image;
}

// The board: a plate with every cell of the levels' board as a sunken slot.
RgbaImage PaintBack(int width, int height) {
    RgbaImage image(width, height);
    // Mid tones, not near-black: "Puzzle complete!" grows over the board on
    // a white glow copy, and its letters' dark rim must stand out from the
    // board lit by that glow.
    FillVerticalGradient(image, {104, 124, 132, 255}, {70, 88, 98, 255});
    const float half = PipeCellSize / 2;
    const float left = width / 2.0f + PipeGridX - half, top = height / 2.0f + PipeGridY - half;
    const float right = left + PipeBoardColumns * PipeCellSize, bottom = top + PipeBoardRows * PipeCellSize;
    Paint(image, {24, 30, 36, 255}, RoundedBox(left - 12, top - 12, right + 12, bottom + 12, 12));
    Paint(image, {104, 116, 126, 255}, RoundedBox(left - 8, top - 8, right + 8, bottom + 8, 9));
    for (int row = 0; row < PipeBoardRows; ++row)
        for (int column = 0; column < PipeBoardColumns; ++column) {
            const float x = left + column * PipeCellSize, y = top + row * PipeCellSize;
            Paint(image, {188, 198, 206, 255}, RoundedBox(x + 2, y + 2, x + PipeCellSize - 2, y + PipeCellSize - 2, 6));
            Paint(image, {100, 110, 120, 255}, RoundedBox(x + 5, y + 5, x + PipeCellSize - 5, y + PipeCellSize - 5, 4));
        }
    return image;
}

RgbaImage PaintGem(Colour colour, int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, Shade(colour, 0.5f), InBox(Shape::Diamond, 2, 2, w - 4, h - 4));
    Paint(image, colour, InBox(Shape::Diamond, 5, 5, w - 10, h - 10));
    Paint(image, {255, 255, 255, 170}, InBox(Shape::Diamond, w / 2 - 6, h / 4, 8, 10));
    return image;
}

}  // namespace

RgbaImage PaintPipesPicture(const std::string& path, int width, int height) {
    const std::string stem = PictureStem(path);
    for (const PipeKind& kind : PipeKinds()) {
        if (stem == kind.picture) return PaintPiece(kind.sides, false, width, height);
        if (stem == std::string(kind.picture) + "_t") return PaintPiece(kind.sides, true, width, height);
    }
    if (stem == "Faucet2") return PaintStart(width, height);
    if (stem == "Faucet1") return PaintEnd(width, height);
    if (stem == "locked-1") return PaintLocked(width, height);
    if (stem == "PipesBack") return PaintBack(width, height);
    if (stem == "Gem1") return PaintGem({215, 50, 60, 255}, width, height);
    if (stem == "Gem2") return PaintGem({50, 180, 80, 255}, width, height);
    if (stem == "Gem3") return PaintGem({60, 110, 230, 255}, width, height);
    if (stem == "Gem4") return PaintGem({160, 70, 210, 255}, width, height);
    RgbaImage image(width, height);
    // The start's pulse is cool; the glows of a lit pipe (and the slot frame
    // nothing shows) warm.
    const Colour glow = stem == "start_finish" ? Colour{140, 240, 255, 200} : Colour{255, 236, 140, 230};
    PaintGlow(image, glow, width / 2.0f, height / 2.0f, width / 2.0f, height / 2.0f);
    return image;
}

}  // namespace ContentMaker
