/*
 * Paints one carpet sample from the number after the last underscore in its path. That number
 * picks a ground colour and one of four designs. The design is woven inside a cream border, with a
 * medallion in the middle and fringe strands along the top and bottom.
 */
#include "minigames/CarpetSamplePictures.h"

#include <cmath>
#include <cstdlib>

#include "Shapes.h"
#include "minigames/PieceDrawing.h"

namespace ContentMaker {

RgbaImage PaintCarpetSample(const std::string& path, int width, int height) {
    const std::size_t underscore = path.rfind('_');
    // atoi reads the digits after the last '_' and stops at the '.', so "Sample_13.png" gives 13.
    // If the path has no underscore, npos + 1 wraps to 0 and parsing starts at the front of the
    // path.
    const int pattern = std::atoi(path.c_str() + underscore + 1);
    // Eight colours no two of which pass for each other.
    const Colour colours[] = {{200, 40, 45, 255},  {240, 140, 30, 255}, {235, 215, 60, 255}, {60, 165, 70, 255},
                              {40, 170, 170, 255}, {50, 90, 210, 255},  {135, 60, 180, 255}, {235, 120, 185, 255}};
    const Colour ground = colours[pattern % 8];
    const Colour ink = Shade(ground, 0.35f);
    const Colour cream{240, 228, 200, 255};
    // Pattern 13 gives colour 13 % 8 = 5 and design 13 / 8 % 4 = 1 (checks). From pattern 32 on,
    // the combinations repeat.
    const int design = pattern / 8 % 4;

    RgbaImage image(width, height);
    Fill(image, cream);
    const int border = 7;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int y = border; y < height - border; ++y)
        for (int x = border; x < width - border; ++x) {
            // u and v are measured from the inner corner, so each design starts in phase at the
            // border's edge.
            const int u = x - border, v = y - border;
            bool inked = false;
            switch (design) {
                case 0: inked = (u + v) / 8 % 2 == 0; break;              // diagonal stripes
                case 1: inked = (u / 11 + v / 11) % 2 == 0; break;        // checks
                case 2: inked = u % 14 < 4 || v % 14 < 4; break;          // a lattice
                // A cell is inked when its distance from the centre of its 16-pixel tile, (8, 8),
                // summed across both axes, is under 6.
                default: inked = std::abs(u % 16 - 8) + std::abs(v % 16 - 8) < 6; break;  // diamonds
            }
            BlendPixel(image.At(x, y), inked ? ink : ground, 255);
        }
    // A medallion in the middle, the same in every design, in the ground's colour.
    Paint(image, cream, Disc(w / 2, h / 2, 15));
    Paint(image, ground, InBox(Shape::Star, w / 2 - 12, h / 2 - 12, 24, 24));
    // The fringe.
    for (int x = 1; x < width - 1; x += 4) {
        Paint(image, Shade(cream, 0.75f), Bar(static_cast<float>(x), 0, static_cast<float>(x), 5, 1));
        Paint(image, Shade(cream, 0.75f), Bar(static_cast<float>(x), h - 5, static_cast<float>(x), h, 1));
    }
    return image;
}

}  // namespace ContentMaker
