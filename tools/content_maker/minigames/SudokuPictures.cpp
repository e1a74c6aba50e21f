/*
 * Paints each sudoku picture by its file name, and throws for any other name. The newspaper page
 * and the picker's digits read the shared sudoku scene from ReadMiniGameScenes(). They take its
 * boxes' positions relative to the picture's own box, so the grid lines and digits land where the
 * game places its cells and fields. The digits and the masthead are lettered through the given
 * GlyphPainter; the other pictures are shapes only.
 */
#include "SudokuPictures.h"

#include <cmath>
#include <stdexcept>

#include "MiniGameScenes.h"
#include "PieceDrawing.h"

namespace ContentMaker {

namespace {

constexpr Colour Ink{28, 28, 36, 255};
constexpr Colour PlayerInk{30, 78, 196, 255};
constexpr Colour RedInk{214, 34, 34, 255};
constexpr Colour Paper{236, 228, 206, 255};
// Dark enough under the article that its white labels read.
constexpr Colour PageTop{128, 108, 86, 255}, PageBottom{96, 80, 64, 255};

// When the path has no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is kept;
// "a/b/c.png" gives "c.png".
std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

RgbaImage PaintPage(int width, int height) {
    const SudokuScene& scene = ReadMiniGameScenes().sudoku;
    RgbaImage image(width, height);
    // Scene boxes are placed in the scene's coordinates; subtracting the page's corner turns them
    // into this picture's pixels.
    const float left = scene.page.Left(), top = scene.page.Top();
    // The grid in the page's pixels: its outline, and in it each cell's
    // square short of its pitch by a hair line at its right and bottom, the
    // boxes' gaps left dark.
    const DrawnBox& first = scene.cells.front();
    // The outline spans the first cell's corner to the last cell's far corner, so scene.cells must
    // not be empty.
    const DrawnBox& last = scene.cells.back();
    constexpr float Border = 3, Hair = 1;
    // The outline is widened by Border, 3 pixels on each side, to give the grid a dark frame.
    const float gridLeft = first.Left() - left - Border, gridTop = first.Top() - top - Border;
    const float gridRight = last.Left() + last.width - left + Border, gridBottom = last.Top() + last.height - top + Border;
    PaintEach(image, [&](float x, float y) {
        if (x >= gridLeft && x <= gridRight && y >= gridTop && y <= gridBottom) {
            for (const DrawnBox& cell : scene.cells) {
                const float cx = cell.Left() - left, cy = cell.Top() - top;
                // Inside the outline a pixel is paper only within some cell's square, which stops
                // Hair short at its right and bottom. The hair lines, the box gaps and the frame
                // all fall through to Ink.
                if (x >= cx && x <= cx + cell.width - Hair && y >= cy && y <= cy + cell.height - Hair) return Paper;
            }
            return Ink;
        }
        // Newsprint with a faint grain.
        const Colour page = Mix(PageTop, PageBottom, y / static_cast<float>(height));
        // The grain scales the colour between 0.97 and 1.03.
        return Shade(page, 1 + 0.03f * std::sin(x * 0.9f + std::sin(y * 0.13f) * 3));
    });
    return image;
}

RgbaImage PaintMasthead(GlyphPainter& painter, int width, int height) {
    RgbaImage image(width, height);
    Fill(image, Paper);
    const float h = static_cast<float>(height);
    Paint(image, Ink, Anywhere(image, [h](float, float y) {
              return y < 3 || y > h - 3 || (y > 6 && y < 7.5f) || (y > h - 7.5f && y < h - 6);
          }));
    // The title is fitted into the width less 40 and 55% of the height, centred.
    painter.DrawFitted(image, "THE MANSION GAZETTE", Ink, width / 2, height / 2, width - 40, static_cast<int>(h * 0.55f), true);
    return image;
}

// A digit from its file name: "SudokuNumber<set>_<digit>".
RgbaImage PaintDigit(const std::string& path, GlyphPainter& painter, int width, int height) {
    const std::string name = FileName(path);
    const std::size_t mark = name.find('_');
    // "SudokuNumber2_7.png" passes and gives "7", the single character after the first '_'.
    if (name.rfind("SudokuNumber", 0) != 0 || mark == std::string::npos)
        throw std::runtime_error(path + ": no sudoku digit's name");
    const std::string digit = name.substr(mark + 1, 1);
    // The folder in the full path picks the ink. RedNumbers is tested first, so it wins if both
    // folder names appear.
    const Colour ink = path.find("RedNumbers") != std::string::npos    ? RedInk
                       : path.find("GameNumbers") != std::string::npos ? PlayerInk
                                                                      : Ink;
    RgbaImage image(width, height);
    painter.DrawFitted(image, digit, ink, width / 2, height / 2, width, height, true);
    return image;
}

RgbaImage PaintPickerDigits(GlyphPainter& painter, int width, int height) {
    const SudokuScene& scene = ReadMiniGameScenes().sudoku;
    RgbaImage image(width, height);
    const float left = scene.pickerDigits.Left(), top = scene.pickerDigits.Top();
    for (std::size_t k = 0; k < scene.pickerFields.size(); ++k) {
        const DrawnBox& field = scene.pickerFields[k];
        // The field's x and y are its centre; half keeps the paper square 2 pixels inside the
        // field's half width.
        const float x = field.x - left, y = field.y - top, half = field.width / 2 - 2;
        Paint(image, Paper, RoundedBox(x - half, y - half, x + half, y + half, 4));
        // The first nine fields get 1 to 9; every later field gets the clear mark.
        if (k < 9) {
            painter.DrawFitted(image, std::to_string(k + 1), Ink, static_cast<int>(std::lround(x)),
                               static_cast<int>(std::lround(y)), static_cast<int>(2 * half), static_cast<int>(2 * half), true);
        } else {
            // Clear: a red cross.
            const float arm = half * 0.55f;
            Paint(image, RedInk, Bar(x - arm, y - arm, x + arm, y + arm, 1.6f));
            Paint(image, RedInk, Bar(x - arm, y + arm, x + arm, y - arm, 1.6f));
        }
    }
    return image;
}

RgbaImage PaintPickerBack(int width, int height) {
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, Colour{120, 100, 80, 255}, RoundedBox(0, 0, w, h, 8));
    // A 2-pixel dark rim drawn over the filled rounded back.
    Paint(image, Ink, RoundedBand(0, 0, w, h, 8, 2));
    return image;
}

// The highlight over a field: a ring, the digit left in view.
RgbaImage PaintPickerHighlight(int width, int height) {
    RgbaImage image(width, height);
    // Only a 3-pixel band is painted, so the middle stays clear.
    Paint(image, Colour{244, 190, 40, 255}, RoundedBand(0, 0, static_cast<float>(width), static_cast<float>(height), 5, 3));
    return image;
}

}  // namespace

RgbaImage PaintSudokuPicture(const std::string& path, int width, int height, GlyphPainter& painter) {
    const std::string name = FileName(path);
    // The prefix test runs before the exact names, so every SudokuNumber file goes to PaintDigit.
    if (name.rfind("SudokuNumber", 0) == 0) return PaintDigit(path, painter, width, height);
    if (name == "NewspaperTexture.dds") return PaintPage(width, height);
    if (name == "NewspaperName.png") return PaintMasthead(painter, width, height);
    if (name == "numbers_small.png") return PaintPickerDigits(painter, width, height);
    if (name == "frame_big.png") return PaintPickerBack(width, height);
    if (name == "frame_small.png") return PaintPickerHighlight(width, height);
    throw std::runtime_error(path + ": no sudoku picture of that name");
}

}  // namespace ContentMaker
