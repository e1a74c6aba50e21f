/*
 * Paints the corner-blocks pictures, choosing by the file's stem. A "jellyfish_N" stem gets
 * jellyfish kind N - 1, "fishingNet" gets the rope net, and any other stem gets the sea back. The
 * back places the sand field using the shared CornerField constants, so the field matches what the
 * scene uses.
 */
#include "minigames/CornerBlocksPictures.h"

#include <cmath>

#include "Shapes.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

namespace {

// Jellyfish kind k (0 to 3): a bell of its colour with its sign, four
// tentacles beneath; clear around it, so a caught cell's mark shows.
RgbaImage PaintJellyfish(int kind, int width, int height) {
    // The jellyfish kinds share their index between the colour table and the sign table, and kind
    // % 4 keeps any kind inside both.
    const Colour colours[] = {{236, 96, 160, 255}, {70, 140, 236, 255}, {80, 190, 96, 255}, {244, 164, 40, 255}};
    const Shape signs[] = {Shape::Circle, Shape::Triangle, Shape::Square, Shape::Star};
    const Colour colour = colours[kind % 4];
    RgbaImage image(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height), cx = w / 2;
    const float bellBottom = h * 0.56f, bellTop = h * 0.12f, bellHalf = w * 0.36f;
    // The tentacles are painted before the bell, so the bell covers their tops. The four of them
    // sit at -1.5, -0.5, 0.5 and 1.5 steps of 0.17 w from the centre.
    for (int i = 0; i < 4; ++i) {
        const float x = cx + (i - 1.5f) * w * 0.17f;
        for (int step = 0; step < 5; ++step) {
            // Each tentacle has five 0.06 h segments, running from 0.56 h down to 0.86 h. The sway
            // flips sign from one segment to the next, which makes the zigzag.
            const float y0 = bellBottom + step * h * 0.06f, y1 = y0 + h * 0.06f;
            const float sway = w * 0.04f * (step % 2 == 0 ? 1 : -1);
            Paint(image, Shade(colour, 0.75f), Bar(x - sway, y0, x + sway, y1, w * 0.035f));
        }
    }
    auto bell = [=](float inset) {
        return Figure{[=](float x, float y) {
                          // This is half an ellipse: it is cut off at bellBottom, less a little
                          // for an inset. The darker bell(0) is painted first, and the smaller
                          // inset bell in the full colour is painted over it, leaving a dark rim.
                          const float u = (x - cx) / (bellHalf - inset), v = (y - bellBottom) / (bellBottom - bellTop - inset);
                          return y <= bellBottom - inset * 0.3f && u * u + v * v <= 1;
                      },
                      0, 0, w, bellBottom};
    };
    Paint(image, Shade(colour, 0.5f), bell(0));
    Paint(image, colour, bell(w * 0.05f));
    const float sign = w * 0.26f;
    Paint(image, {255, 255, 255, 240}, InBox(signs[kind % 4], cx - sign / 2, h * 0.25f, sign, sign));
    return image;
}

// A net of rope: a grid of cords and a thick edge, clear between them.
RgbaImage PaintNet(int width, int height) {
    RgbaImage image(width, height);
    const Colour rope{196, 150, 84, 255};
    // For a width of 512 this gives mesh 32, cord 3 and edge 8. The mesh / 2 offset puts the cords
    // at 16 to 18, 48 to 50 and so on.
    const int mesh = width / 16, cord = std::max(2, width / 170), edge = std::max(6, width / 64);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool onEdge = x < edge || y < edge || x >= width - edge || y >= height - edge;
            const bool onCord = (x + mesh / 2) % mesh < cord || (y + mesh / 2) % mesh < cord;
            if (onEdge || onCord) BlendPixel(image.At(x, y), onEdge ? Shade(rope, 0.7f) : rope, 255);
        }
    return image;
}

// The sea, and the sand field the jellyfish lie on.
RgbaImage PaintBack(int width, int height) {
    RgbaImage image(width, height);
    FillVerticalGradient(image, {40, 120, 170, 255}, {14, 50, 96, 255});
    // The field's centre lies CornerFieldX and CornerFieldY from the picture's centre. The sand
    // square is CornerFieldSide wide, inside a darker frame 10 pixels wider on each side.
    const float x = width / 2.0f + CornerFieldX, y = height / 2.0f + CornerFieldY, half = CornerFieldSide / 2;
    Paint(image, {120, 96, 60, 255}, RoundedBox(x - half - 10, y - half - 10, x + half + 10, y + half + 10, 14));
    Paint(image, {226, 206, 156, 255}, RoundedBox(x - half, y - half, x + half, y + half, 6));
    return image;
}

}  // namespace

RgbaImage PaintCornerBlocksPicture(const std::string& path, int width, int height) {
    const std::string stem = PictureStem(path);
    // "jellyfish_" is 10 characters long, so "jellyfish_1" gives kind 0. std::stoi throws if no
    // number follows.
    if (stem.rfind("jellyfish_", 0) == 0) return PaintJellyfish(std::stoi(stem.substr(10)) - 1, width, height);
    if (stem == "fishingNet") return PaintNet(width, height);
    // Any other stem, including an unrecognised one, gets the sea back.
    return PaintBack(width, height);
}

}  // namespace ContentMaker
