#include "minigames/TwoMatchPictures.h"

#include <algorithm>
#include <stdexcept>

#include "Shapes.h"
#include "minigames/MiniGameScenes.h"
#include "minigames/PieceDrawing.h"
#include "minigames/twomatch/TwoMachMinigameCore.h"

namespace ContentMaker {

namespace {

// The trays in mid tones: "Puzzle complete!" grows over the board on a
// white glow copy, and its letters' dark rim must stand out from the tray
// lit by that glow.
constexpr Colour kTray{140, 104, 70, 255};
constexpr Colour kTrayEdge{60, 40, 24, 255};
constexpr Colour kSlot{172, 136, 98, 255};
constexpr int kChipPictures = CTwoMachMinigameCore::kKinds;

// The board's chips are drawn this much smaller than their pictures at
// most: its top row stands so high that a chip as large as its picture
// would reach above the play area, under the frame.
constexpr float kChipFill = 0.78f;

// How large a board chip's drawing may be, in pixels: as large as the fill
// allows, and no larger than keeps the top row wholly on the play area.
float BoardChipSide(float pictureSide) {
    const MiniGameScenes& scenes = ReadMiniGameScenes();
    const float room = 2 * (scenes.twoMatch.boardY - scenes.playArea.Top()) - 4;
    return std::max(8.0f, std::min(pictureSide * kChipFill, room));
}

// The tray round a grid of slots of `pitch`, the first centred at (x, y),
// kept with its rim and its slots a little within `within` (the play area,
// in picture pixels), so that the frame cuts none of them.
void DrawTray(RgbaImage& image, float x, float y, int columns, int rows, float pitchX, float pitchY, float slot,
              const DrawnBox& within) {
    constexpr float margin = 12, rim = 3, clear = 3, slotInset = 3;
    const float half = slot / 2, keep = rim + clear;
    const float left = std::max(x - half - margin, within.Left() + keep), top = std::max(y - half - margin, within.Top() + keep);
    const float right = std::min(x + (columns - 1) * pitchX + half + margin, within.Left() + within.width - keep);
    const float bottom = std::min(y + (rows - 1) * pitchY + half + margin, within.Top() + within.height - keep);
    Paint(image, kTrayEdge, RoundedBox(left - rim, top - rim, right + rim, bottom + rim, 16));
    Paint(image, kTray, RoundedBox(left, top, right, bottom, 14));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const float cx = x + c * pitchX, cy = y + r * pitchY;
            Paint(image, kSlot,
                  RoundedBox(std::max(cx - half, left + slotInset), std::max(cy - half, top + slotInset),
                             std::min(cx + half, right - slotInset), std::min(cy + half, bottom - slotInset), 10));
        }
}

void DrawBack(RgbaImage& image) {
    FillVerticalGradient(image, {44, 100, 128, 255}, {18, 52, 80, 255});
    // Picture pixels from the scene's places, which count from the screen's centre.
    const float ox = image.width / 2.0f, oy = image.height / 2.0f;
    using Core_ = CTwoMachMinigameCore;
    const TwoMatchScene& scene = ReadMiniGameScenes().twoMatch;
    const DrawnBox& area = ReadMiniGameScenes().playArea;
    const DrawnBox within{ox + area.x, oy + area.y, area.width, area.height};
    // A slot a little larger than the chip it holds.
    DrawTray(image, ox + scene.boardX, oy + scene.boardY, Core_::kColumns, Core_::kRows, Core_::kColumnStep,
             Core_::kRowStep, BoardChipSide(90) + 8, within);
    DrawTray(image, ox + scene.ordersX, oy + scene.ordersY, 1, 2, 0, Core_::kOrderStep, 104, within);
}

// Chip n shows kind (n - 1) mod 3: a red disc, a green triangle, a blue
// diamond; the board's chips (1 to 3) drawn small enough to lie on the play
// area, the orders' as large as the fill allows.
void DrawChip(RgbaImage& image, int kind, bool onBoard) {
    constexpr Shape shapes[] = {Shape::Circle, Shape::Triangle, Shape::Diamond};
    constexpr Colour colours[] = {{214, 52, 52, 255}, {46, 164, 62, 255}, {50, 100, 218, 255}};
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float side = onBoard ? BoardChipSide(std::min(w, h)) : std::min(w, h) * kChipFill, outline = 4;
    const float left = (w - side) / 2, top = (h - side) / 2;
    Paint(image, {255, 255, 255, 255}, InBox(shapes[kind], left, top, side, side));
    Paint(image, colours[kind], InBox(shapes[kind], left + outline, top + outline, side - 2 * outline, side - 2 * outline));
    Paint(image, {255, 255, 255, 90}, InBox(Shape::Circle, w * 0.3f, h * 0.34f, side * 0.24f, side * 0.16f));
}

}  // namespace

RgbaImage PaintTwoMatchPicture(const std::string& path, int width, int height) {
    const std::string stem = PictureStem(path);
    RgbaImage image(width, height);
    const std::string chipPrefix = "chip_";
    if (stem == "TwoMachBack") {
        DrawBack(image);
    } else if (stem.rfind(chipPrefix, 0) == 0) {
        const int number = std::stoi(stem.substr(chipPrefix.size()));
        DrawChip(image, (number - 1) % kChipPictures, number <= kChipPictures);
    } else {
        throw std::runtime_error(path + ": no two-match picture");
    }
    return image;
}

}  // namespace ContentMaker
