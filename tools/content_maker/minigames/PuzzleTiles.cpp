/*
 * Works out which mini-game a menu tile belongs to, then paints that tile. TileKind matches the
 * path against the puzzles-screen folder and the mini-game table, and both public functions use
 * it. PaintPuzzleTile draws a rounded plate tinted by the game's index with a shape on it. It then
 * writes the game's caption on one line, or on two lines split at a space, at a size the painter
 * fits to the tile's width.
 */
#include "minigames/PuzzleTiles.h"

#include <algorithm>

#include "Shapes.h"
#include "minigames/MiniGameKinds.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

// A path matches a kind only if it begins with the folder and the rest equals the kind's tile name
// exactly, extension included. Anything else gives null.
const CMiniGameKind* TileKind(const std::string& path) {
    const std::string folder = "Images/MainMenu/PuzzlesScreen/";
    if (path.compare(0, folder.size(), folder) != 0) return nullptr;
    for (const CMiniGameKind& kind : MiniGameKinds())
        if (path.compare(folder.size(), std::string::npos, kind.tile) == 0) return &kind;
    return nullptr;
}

}  // namespace

int PuzzleTileGame(const std::string& path) {
    const CMiniGameKind* kind = TileKind(path);
    return kind ? kind->index : -1;
}

RgbaImage PaintPuzzleTile(const std::string& path, int width, int height, GlyphPainter& painter) {
    const CMiniGameKind* kind = TileKind(path);
    const int game = kind ? kind->index : -1;
    // Games 0 to 9 take hues spaced 0.1 apart. Games 10 and up reuse those hues shifted by 0.05,
    // so game 3 (hue 0.3) and game 13 (hue 0.35) still differ.
    const Colour tint = HueColour(static_cast<float>(game % 10) / 10.0f + (game >= 10 ? 0.05f : 0), 0.45f, 0.85f);
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, Shade(tint, 0.45f), RoundedBox(1, 1, w - 1, h - 1, 18));
    Paint(image, tint, RoundedBox(5, 5, w - 5, h - 5, 15));
    Paint(image, Shade(tint, 1.15f), InBox(static_cast<Shape>(game % ShapeCount), w / 2 - 26, 16, 52, 52));

    // The name, on one line if it fits large enough, else on two.
    const std::string caption = kind ? kind->caption : "";
    const Colour ink{30, 26, 34, 255};
    // A 10-pixel margin on each side.
    const int room = width - 20;
    // A positive size means the whole caption fits on one line at a size between the bounds 19 and
    // 24. It is then drawn at two thirds of the height.
    if (const int size = painter.FitSize(caption, room, 19, 24); size > 0) {
        painter.DrawCentred(image, caption, size, ink, width / 2, height * 2 / 3);
        return image;
    }
    std::size_t split = std::string::npos;
    // Picks the space whose longer side is shortest. For "Pipes and Squid" (15 chars), the space
    // at 5 gives max(5, 10) = 10 and the space at 9 gives max(9, 6) = 9, so the split is "Pipes
    // and" / "Squid". With no space, the first line holds the whole caption and the second is
    // empty.
    for (std::size_t at = caption.find(' '); at != std::string::npos; at = caption.find(' ', at + 1))
        if (split == std::string::npos || std::max(at, caption.size() - at) < std::max(split, caption.size() - split))
            split = at;
    const std::string first = caption.substr(0, split), second = split == std::string::npos ? "" : caption.substr(split + 1);
    // Both lines share the smaller fitted size. If either line cannot fit even at the lower bound,
    // nothing is written.
    const int size = std::min(painter.FitSize(first, room, 10, 22), second.empty() ? 22 : painter.FitSize(second, room, 10, 22));
    if (size <= 0) return image;
    // The two lines sit 0.6 of the size above and below the one-line position.
    painter.DrawCentred(image, first, size, ink, width / 2, height * 2 / 3 - size * 6 / 10);
    if (!second.empty()) painter.DrawCentred(image, second, size, ink, width / 2, height * 2 / 3 + size * 6 / 10);
    return image;
}

}  // namespace ContentMaker
