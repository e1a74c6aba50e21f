// A font drawn smaller than its size keeps its light fill only where its
// upright strokes are wide enough: widened, a stem spread over two partly
// covered columns gets a solid one, grown leftwards; the glyphs' advances and
// right ends stay, and the short strokes and bars keep their lines.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "FontRaster.h"
#include "platform/Image.h"
#include "support/TestSupport.h"

namespace {

struct Rasterised {
    std::vector<char> font;
    Platform::Image page;
};

std::vector<char> Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

Rasterised Rasterise(const std::filesystem::path& folder, unsigned character, int widening) {
    FontRaster::Options options;
    options.fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    options.pixelSize = 15;
    const std::string name = std::to_string(character) + "_" + std::to_string(widening);
    options.outputPath = (folder / (name + ".bin")).string();
    options.characters = {character};
    options.strokeWidening = widening;
    std::string error;
    EXPECT_TRUE(FontRaster::Rasterise(options, error)) << error;
    Rasterised result{Bytes(folder / (name + ".bin")), {}};
    const std::vector<char> png = Bytes(folder / (name + "_0.png"));
    EXPECT_TRUE(Platform::DecodeImage(std::vector<std::uint8_t>(png.begin(), png.end()), result.page, error)) << error;
    return result;
}

int Alpha(const Platform::Image& image, int x, int y) {
    return static_cast<int>(image.pixels.at(static_cast<std::size_t>(y * image.width + x)) >> 24);
}

// The leftmost and rightmost columns of the row covered `least` or more; -1, -1 for none.
std::pair<int, int> Covered(const Platform::Image& image, int y, int least) {
    int left = -1, right = -1;
    for (int x = 0; x < image.width; ++x)
        if (Alpha(image, x, y) >= least) {
            if (left < 0) left = x;
            right = x;
        }
    return {left, right};
}

TEST(FontRasterStrokesTest, UprightStrokesGrowLeftwardsToASolidColumnAndNothingElseMoves) {
    TestSupport::TempDir dir;
    for (unsigned character : {unsigned('l'), unsigned('b'), unsigned('h'), unsigned('-')}) {
        SCOPED_TRACE(static_cast<char>(character));
        const Rasterised plain = Rasterise(dir.Path(), character, 0);
        const Rasterised widened = Rasterise(dir.Path(), character, 1);
        EXPECT_EQ(plain.font, widened.font) << "the glyph records and advances";
        ASSERT_EQ(plain.page.width, widened.page.width);
        int stemRows = 0, grownRows = 0, changedRows = 0;
        for (int y = 0; y < plain.page.height; ++y) {
            const auto before = Covered(plain.page, y, 1), after = Covered(widened.page, y, 1);
            EXPECT_EQ(before.second, after.second) << "row " << y << ": the right end stays";
            for (int x = 0; x < plain.page.width; ++x) {
                EXPECT_GE(Alpha(widened.page, x, y), Alpha(plain.page, x, y));
                if (Alpha(widened.page, x, y) != Alpha(plain.page, x, y)) ++changedRows, x = plain.page.width;
            }
            if (Covered(widened.page, y, 250).first >= 0) ++stemRows;
            if (before.first >= 0 && after.first < before.first) ++grownRows;
        }
        if (character == '-') {
            EXPECT_EQ(changedRows, 0) << "a bar is no upright stroke";
        } else {
            EXPECT_GE(stemRows, 8) << "a solid column along the stem";
            EXPECT_GE(grownRows, 8) << "grown leftwards along the stem";
        }
    }
}

}  // namespace
