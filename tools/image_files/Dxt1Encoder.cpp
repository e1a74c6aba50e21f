// DXT1 for placeholder pictures: per block the darkest and the brightest
// texel become the two end colours, and every texel takes the nearest of the
// four colours the decoder will make of them. Always a four-colour block
// (first end colour above the second), so nothing comes out transparent.

#include <algorithm>
#include <cstdint>

#include "ImageFiles.h"

namespace ImageFiles {

namespace {

std::uint16_t To565(const std::uint8_t* c) {
    return static_cast<std::uint16_t>(((c[0] >> 3) << 11) | ((c[1] >> 2) << 5) | (c[2] >> 3));
}

void From565(std::uint16_t c, int rgb[3]) {
    int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    rgb[0] = (r << 3) | (r >> 2);
    rgb[1] = (g << 2) | (g >> 4);
    rgb[2] = (b << 3) | (b >> 2);
}

int Luma(const std::uint8_t* c) { return 299 * c[0] + 587 * c[1] + 114 * c[2]; }

}  // namespace

void EncodeDxt1Block(const std::uint8_t texels[16][4], std::uint8_t out[8]) {
    int darkest = 0, brightest = 0;
    for (int i = 1; i < 16; ++i) {
        if (Luma(texels[i]) < Luma(texels[darkest])) darkest = i;
        if (Luma(texels[i]) > Luma(texels[brightest])) brightest = i;
    }
    std::uint16_t c0 = To565(texels[brightest]), c1 = To565(texels[darkest]);
    if (c0 < c1) std::swap(c0, c1);
    std::uint32_t indices = 0;
    if (c0 != c1) {
        int palette[4][3];
        From565(c0, palette[0]);
        From565(c1, palette[1]);
        for (int k = 0; k < 3; ++k) {
            palette[2][k] = (2 * palette[0][k] + palette[1][k]) / 3;
            palette[3][k] = (palette[0][k] + 2 * palette[1][k]) / 3;
        }
        for (int i = 0; i < 16; ++i) {
            int best = 0, bestDistance = 1 << 30;
            for (int p = 0; p < 4; ++p) {
                int distance = 0;
                for (int k = 0; k < 3; ++k) {
                    int d = palette[p][k] - texels[i][k];
                    distance += d * d;
                }
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = p;
                }
            }
            indices |= static_cast<std::uint32_t>(best) << (2 * i);
        }
    }
    // Equal end colours: every index 0, which shows the first colour.
    out[0] = static_cast<std::uint8_t>(c0);
    out[1] = static_cast<std::uint8_t>(c0 >> 8);
    out[2] = static_cast<std::uint8_t>(c1);
    out[3] = static_cast<std::uint8_t>(c1 >> 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(indices >> (8 * i));
}

}  // namespace ImageFiles
