// A font drawn smaller than its size keeps its light fill only where its
// upright strokes are wide enough: widened, a tall stem spread over two
// partly covered columns gets a solid one, grown into its letter; the
// glyphs' advances and the columns their ink spans stay, so letters keep
// the room between them, and a lone stem, the sides of a bowl and bars
// keep their lines.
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

// The columns the page's ink spans, covered `least` or more; -1, -1 for none.
std::pair<int, int> InkColumns(const Platform::Image& image, int least) {
    std::pair<int, int> span{-1, -1};
    for (int y = 0; y < image.height; ++y) {
        const auto row = Covered(image, y, least);
        if (row.first < 0) continue;
        span.first = span.first < 0 ? row.first : std::min(span.first, row.first);
        span.second = std::max(span.second, row.second);
    }
    return span;
}

TEST(FontRasterStrokesTest, TallStemsGrowIntoTheirLettersToASolidColumnAndNothingElseMoves) {
    TestSupport::TempDir dir;
    for (unsigned character : {unsigned('b'), unsigned('h'), unsigned('d'), unsigned('l'), unsigned('o'), unsigned('-')}) {
        SCOPED_TRACE(static_cast<char>(character));
        const Rasterised plain = Rasterise(dir.Path(), character, 0);
        const Rasterised widened = Rasterise(dir.Path(), character, 1);
        EXPECT_EQ(plain.font, widened.font) << "the glyph records and advances";
        ASSERT_EQ(plain.page.width, widened.page.width);
        EXPECT_EQ(InkColumns(plain.page, 1), InkColumns(widened.page, 1)) << "the room beside the letter stays";
        int stemRows = 0, changed = 0;
        for (int y = 0; y < plain.page.height; ++y) {
            for (int x = 0; x < plain.page.width; ++x) {
                EXPECT_GE(Alpha(widened.page, x, y), Alpha(plain.page, x, y));
                changed += Alpha(widened.page, x, y) != Alpha(plain.page, x, y) ? 1 : 0;
            }
            const auto solid = Covered(widened.page, y, 250);
            if (solid.first >= 0) ++stemRows;
        }
        if (character == 'l' || character == 'o' || character == '-') {
            EXPECT_EQ(changed, 0) << "a lone stem, a bowl's sides and a bar keep their lines";
        } else {
            EXPECT_GE(stemRows, 8) << "a solid column along the stem";
        }
    }
}

}  // namespace
