#include "minigames/PuzzleTiles.h"

#include <algorithm>

#include "GameNames.h"
#include "Shapes.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

const struct {
    const char* file;
    int game;
} kTiles[] = {
    {"MemoryPuzzles .png", 0},       {"SudokuPuzzles.png", 1},     {"JigsawPuzzles .png", 2},
    {"DifferencesPuzzle.png", 3},    {"BoxSliderPuzzle.png", 4},   {"PianoPuzzle.png", 6},
    {"PipesPuzzles .png", 7},        {"GearsPuzzle.png", 8},       {"PartyPuzzle.png", 9},
    {"InvisiblePainting.png", 10},   {"TreasureDigPuzzle.png", 11}, {"TwoMatchPuzzle.png", 12},
    {"CarpetSamplesPuzzle.png", 13}, {"BusLinesPuzzle.png", 14},   {"SquidLegPuzzles .png", 15},
    {"CornerBlockPuzzle.png", 16},   {"LightPuzzle.png", 17},      {"TriviaPuzzle.png", 18},
    {"CardPuzzle.png", 19},          {"TangramPuzzle.png", 20},
};

std::string CaptionOf(int game) {
    for (const MiniGameKind& kind : MiniGameKinds())
        if (kind.index == game) return kind.caption;
    return {};
}

}  // namespace

int PuzzleTileGame(const std::string& path) {
    const std::string folder = "Images/MainMenu/PuzzlesScreen/";
    if (path.compare(0, folder.size(), folder) != 0) return -1;
    for (const auto& tile : kTiles)
        if (path.compare(folder.size(), std::string::npos, tile.file) == 0) return tile.game;
    return -1;
}

RgbaImage PaintPuzzleTile(const std::string& path, int width, int height, GlyphPainter& painter) {
    const int game = PuzzleTileGame(path);
    const Colour tint = HueColour(static_cast<float>(game % 10) / 10.0f + (game >= 10 ? 0.05f : 0), 0.45f, 0.85f);
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, Shade(tint, 0.45f), RoundedBox(1, 1, w - 1, h - 1, 18));
    Paint(image, tint, RoundedBox(5, 5, w - 5, h - 5, 15));
    Paint(image, Shade(tint, 1.15f), InBox(static_cast<Shape>(game % ShapeCount), w / 2 - 26, 16, 52, 52));

    // The name, on one line if it fits large enough, else on two.
    const std::string caption = CaptionOf(game);
    const Colour ink{30, 26, 34, 255};
    const int room = width - 20;
    if (const int size = painter.FitSize(caption, room, 19, 24); size > 0) {
        painter.DrawCentred(image, caption, size, ink, width / 2, height * 2 / 3);
        return image;
    }
    std::size_t split = std::string::npos;
    for (std::size_t at = caption.find(' '); at != std::string::npos; at = caption.find(' ', at + 1))
        if (split == std::string::npos || std::max(at, caption.size() - at) < std::max(split, caption.size() - split))
            split = at;
    const std::string first = caption.substr(0, split), second = split == std::string::npos ? "" : caption.substr(split + 1);
    const int size = std::min(painter.FitSize(first, room, 10, 22), second.empty() ? 22 : painter.FitSize(second, room, 10, 22));
    if (size <= 0) return image;
    painter.DrawCentred(image, first, size, ink, width / 2, height * 2 / 3 - size * 6 / 10);
    if (!second.empty()) painter.DrawCentred(image, second, size, ink, width / 2, height * 2 / 3 + size * 6 / 10);
    return image;
}

}  // namespace ContentMaker
