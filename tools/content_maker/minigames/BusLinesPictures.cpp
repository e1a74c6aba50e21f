#include "minigames/BusLinesPictures.h"

#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

// Blocks of houses between streets, a park here and there, in mid tones:
// "Puzzle complete!" grows over the map on a white glow copy, and its
// letters' dark rim must stand out from the map lit by that glow.
RgbaImage PaintMap(int width, int height) {
    RgbaImage image(width, height);
    Fill(image, {92, 106, 104, 255});
    constexpr int Block = 72, Street = 10;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int bx = x / Block, by = y / Block;
            if (x % Block < Street || y % Block < Street) continue;
            const bool park = (bx * 7 + by * 3) % 11 == 0;
            BlendPixel(image.At(x, y), park ? Colour{96, 136, 104, 255} : Colour{112, 122, 126, 255}, 255);
        }
    return image;
}

}  // namespace

RgbaImage PaintBusLinesPicture(const std::string& path, int width, int height) {
    if (path.find("BusLinesBackground") != std::string::npos) return PaintMap(width, height);
    RgbaImage image(width, height);
    if (path.find("line.") != std::string::npos) {
        // The band's profile across its rows: a white road with dark edges
        // down the middle third, clear beside it, so the stops stand out.
        for (int y = height / 3 - 1; y <= height - height / 3; ++y)
            for (int x = 0; x < width; ++x) {
                const bool edge = y == height / 3 - 1 || y == height - height / 3;
                BlendPixel(image.At(x, y), edge ? Colour{20, 22, 26, 255} : Colour{255, 255, 255, 255}, 255);
            }
        return image;
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Paint(image, {20, 22, 26, 255}, Disc(w / 2, h / 2, w / 2 - 0.5f));
    Paint(image, {255, 255, 255, 255}, Disc(w / 2, h / 2, w / 2 - 4));
    return image;
}

}  // namespace ContentMaker
