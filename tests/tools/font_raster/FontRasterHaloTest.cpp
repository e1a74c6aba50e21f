// Light text must read on light pictures: with the halo every glyph gets a
// dark rim just outside its ink, as wide as asked, and the ink itself stays
// white.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "FontRaster.h"
#include "platform/Image.h"
#include "support/TestSupport.h"

namespace {

struct Pixel {
    int grey = 0, alpha = 0;
};

// The page of a font of the single letter "I", rasterised with or without
// the halo (of the given width).
Platform::Image RasteriseI(const std::filesystem::path& folder, bool halo, int width = 1) {
    FontRaster::Options options;
    options.fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    options.pixelSize = 20;
    const std::string name = halo ? "halo" + std::to_string(width) : "plain";
    options.outputPath = (folder / (name + ".bin")).string();
    options.characters = {'I'};
    options.halo = halo;
    options.haloWidth = width;
    std::string error;
    EXPECT_TRUE(FontRaster::Rasterise(options, error)) << error;
    std::ifstream file(folder / (name + "_0.png"), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    Platform::Image image;
    EXPECT_TRUE(Platform::DecodeImage(bytes, image, error)) << error;
    return image;
}

Pixel At(const Platform::Image& image, int x, int y) {
    const std::uint32_t p = image.pixels.at(static_cast<std::size_t>(y * image.width + x));
    return {static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)};
}

TEST(FontRasterHaloTest, TheHaloDarkensTheRimOutsideTheInkAndLeavesTheInkWhite) {
    TestSupport::TempDir dir;
    const Platform::Image plain = RasteriseI(dir.Path(), false);
    for (int width : {1, 2}) {
        SCOPED_TRACE(width);
        const Platform::Image halo = RasteriseI(dir.Path(), true, width);
        ASSERT_EQ(plain.width, halo.width);
        ASSERT_EQ(plain.height, halo.height);
        int ink = 0, rim = 0;
        for (int y = width; y + width < plain.height; ++y) {
            for (int x = width; x + width < plain.width; ++x) {
                if (At(plain, x, y).alpha == 255) {
                    ++ink;
                    EXPECT_EQ(At(halo, x, y).alpha, 255);
                    EXPECT_EQ(At(halo, x, y).grey, 255);
                    continue;
                }
                bool nearInk = false;
                for (int dy = -width; dy <= width; ++dy)
                    for (int dx = -width; dx <= width; ++dx) nearInk = nearInk || At(plain, x + dx, y + dy).alpha == 255;
                if (At(plain, x, y).alpha != 0 || !nearInk) continue;
                ++rim;
                EXPECT_GT(At(halo, x, y).alpha, 200) << x << ", " << y;
                EXPECT_LT(At(halo, x, y).grey, 60) << x << ", " << y;
            }
        }
        EXPECT_GT(ink, 10);
        EXPECT_GT(rim, 3 * width);
    }
}

}  // namespace
