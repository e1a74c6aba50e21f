/*
 * Paints one picture of the invisible-painting mini-game, chosen by the path's stem: an easel
 * canvas, an empty grid cell, a painted cell, a clue back, or a clue number whose ink depends on
 * its set. Any other stem throws, so an unknown name fails loudly rather than yielding a blank
 * image.
 */
#include "minigames/PaintingPictures.h"

#include <stdexcept>

#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

constexpr Colour kCellPaper{246, 240, 224, 255};
constexpr Colour kGridLine{150, 138, 116, 255};
constexpr Colour kPaint{34, 46, 92, 255};
constexpr Colour kClueBack{214, 196, 160, 255};
constexpr Colour kClueBorder{160, 136, 96, 255};

// "InvisiblePaintNumberS_N": the set S and the number N.
bool ClueDigits(const std::string& stem, int& set, std::string& number) {
    const std::string prefix = "InvisiblePaintNumber";
    const auto underscore = stem.find('_');
    // The stem must begin with the 20-letter prefix and contain an underscore. For example,
    // "InvisiblePaintNumber2_7" gives set 2 (the text between prefix and underscore) and number
    // "7".
    if (stem.rfind(prefix, 0) != 0 || underscore == std::string::npos) return false;
    // If no digits stand between the prefix and the underscore, std::stoi throws, and the
    // exception leaves PaintInvisiblePaintPicture unhandled.
    set = std::stoi(stem.substr(prefix.size(), underscore - prefix.size()));
    number = stem.substr(underscore + 1);
    return true;
}

}  // namespace

RgbaImage PaintInvisiblePaintPicture(const std::string& path, int width, int height, GlyphPainter& painter) {
    const std::string stem = PictureStem(path);
    RgbaImage image(width, height);
    int set = 0;
    std::string number;
    if (stem == "InvisivleBack") {
        // An easel's canvas: nothing on it but the grid the game lays out.
        FillVerticalGradient(image, {226, 214, 190, 255}, {186, 168, 138, 255});
    } else if (stem == "emptycell") {
        Fill(image, kCellPaper);
        DrawBorder(image, 1, kGridLine);
    } else if (stem == "correctcell") {
        Paint(image, kPaint, RoundedBox(1, 1, width - 1.0f, height - 1.0f, 3));
    } else if (stem == "NumberBack") {
        Fill(image, kClueBack);
        DrawBorder(image, 1, kClueBorder);
    } else if (ClueDigits(stem, set, number)) {
        // Set 1 a line done, 2 a line with too much paint, 3 any other.
        const Colour ink = set == 1 ? Colour{124, 120, 112, 255} : set == 2 ? Colour{214, 30, 30, 255} : Colour{40, 28, 16, 255};
        // The number is fitted into a box given by the picture's middle and full size, in the ink
        // picked above.
        painter.DrawFitted(image, number, ink, width / 2, height / 2, width, height, true);
    } else {
        throw std::runtime_error(path + ": no invisible painting picture");
    }
    return image;
}

}  // namespace ContentMaker
