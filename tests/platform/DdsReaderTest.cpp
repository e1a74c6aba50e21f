/*
 * Decodes DDS images and compares them with a PNG of the same picture, within a per-kind
 * tolerance. It also checks one DXT3 block laid out byte by byte for its alpha and colour
 * expansion. Damaged, oversized and unsupported files must be refused, some with a message naming
 * the cause. Headers are built by hand so each test controls the size and the four-character code.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/Image.h"
#include "support/TestSupport.h"

using Platform::Image;

namespace {

// Reads the whole fixture as raw bytes; a file that cannot be opened yields an empty vector.
std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in(TestSupport::FixturesDir() / "images" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Image Decode(const std::string& name) {
    Image image;
    std::string error;
    EXPECT_TRUE(Platform::DecodeImage(ReadFixture(name), image, error)) << name << ": " << error;
    return image;
}

// Returns the largest gap between the two pixels over the bytes at firstShift, firstShift + 8, …
// up to lastShift. For example, shifts 0 to 16 cover the three colour bytes, and 24 to 24 covers
// the alpha byte alone.
int MaxDifference(std::uint32_t a, std::uint32_t b, int firstShift, int lastShift) {
    int worst = 0;
    for (int s = firstShift; s <= lastShift; s += 8)
        worst = std::max(worst, std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)));
    return worst;
}

// A DDS header for a w × h image of the given four-character code.
std::vector<std::uint8_t> Header(int w, int h, const char* fourCC) {
    std::vector<std::uint8_t> b(128, 0);
    auto put = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'D'; b[1] = 'D'; b[2] = 'S'; b[3] = ' ';
    // Offsets follow the DDS header layout after the four-byte magic: header size 124 at 4, height
    // at 12, width at 16, pixel-format size 32 at 76, the four-CC flag 0x4 at 80 and the code
    // itself at 84.
    put(4, 124);
    put(12, h);
    put(16, w);
    put(76, 32);
    put(80, 0x4);
    for (int i = 0; i < 4; ++i) b[84 + i] = fourCC[i];
    return b;
}

}  // namespace

TEST(DdsReader, MatchesThePngSourceOfEachKind) {
    Image source = Decode("source.png");
    ASSERT_EQ(source.width, 16);
    struct Case {
        const char* file;
        int colourTolerance;
        int alphaTolerance;  // -1: the file has no alpha, every pixel opaque
    } cases[] = {
        {"src_none.dds", 0, 0},
        {"src_rgb.dds", 0, -1},
        {"src_dxt1.dds", 12, -1},
        {"src_dxt5.dds", 12, 4},
    };
    for (const auto& c : cases) {
        Image dds = Decode(c.file);
        ASSERT_EQ(dds.width, source.width) << c.file;
        ASSERT_EQ(dds.height, source.height) << c.file;
        int worstColour = 0, worstAlpha = 0;
        for (std::size_t i = 0; i < source.pixels.size(); ++i) {
            worstColour = std::max(worstColour, MaxDifference(dds.pixels[i], source.pixels[i], 0, 16));
            if (c.alphaTolerance < 0) EXPECT_EQ(dds.pixels[i] >> 24, 255u) << c.file;
            else worstAlpha = std::max(worstAlpha, MaxDifference(dds.pixels[i], source.pixels[i], 24, 24));
        }
        EXPECT_LE(worstColour, c.colourTolerance) << c.file;
        // Cases without alpha never raise worstAlpha above 0, and clamping their -1 to 0 keeps
        // this check from failing on them.
        EXPECT_LE(worstAlpha, std::max(c.alphaTolerance, 0)) << c.file;
    }
}

TEST(DdsReader, Dxt3BlockWrittenByHand) {
    // ImageMagick writes no DXT3, so one block is laid out here: alpha nibbles
    // 0..15 in texel order, colours blue (c0) below red (c1), which DXT3
    // still reads as four colours, and indices 0, 1, 2, 3 on every row.
    auto bytes = Header(4, 4, "DXT3");
    // Eight bytes of 4-bit alphas, low nibble first, so byte i holds texels 2i and 2i + 1. Texel n
    // gets nibble n, which expands to n × 17 (15 gives 255).
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>((2 * i) | ((2 * i + 1) << 4)));
    // c0 is 0x001F (blue in 5:6:5, little-endian) and c1 is 0xF800 (red). Each of the four index
    // rows is 0xE4 = 0b11100100, giving indices 0, 1, 2, 3 from the low bits.
    for (std::uint8_t v : {0x1F, 0x00, 0x00, 0xF8, 0xE4, 0xE4, 0xE4, 0xE4}) bytes.push_back(v);
    Image image;
    std::string error;
    ASSERT_TRUE(Platform::DecodeDds(bytes, image, error)) << error;
    // Indices 2 and 3 are the thirds between the two colours. For index 2, (2 × c0 + c1) / 3 gives
    // red 255 / 3 = 0x55 and blue 0xAA; index 3 is the reverse.
    const std::uint32_t colours[4] = {0x0000FF, 0xFF0000, 0x5500AA, 0xAA0055};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(image.pixels[i] >> 24, static_cast<std::uint32_t>(17 * i)) << i;
        EXPECT_EQ(image.pixels[i] & 0xFFFFFF, colours[i % 4]) << i;
    }
}

TEST(DdsReader, DamagedFilesAreRefused) {
    std::string error;
    Image image;
    auto cut = ReadFixture("src_dxt5.dds");
    // Removing a single byte from a valid file must be reported as cut short.
    cut.resize(cut.size() - 1);
    EXPECT_FALSE(Platform::DecodeDds(cut, image, error));
    EXPECT_NE(error.find("cut short"), std::string::npos);

    // The header claims a width of 2^20 but carries no block data at all.
    auto huge = Header(1 << 20, 4, "DXT1");
    EXPECT_FALSE(Platform::DecodeDds(huge, image, error));

    auto other = Header(4, 4, "ATI2");
    other.resize(other.size() + 16);
    EXPECT_FALSE(Platform::DecodeDds(other, image, error));
    EXPECT_NE(error.find("not supported"), std::string::npos);

    // The DDS magic plus one stray byte, passed to the general decoder, which must leave the image
    // with width 0.
    std::vector<std::uint8_t> tiny = {'D', 'D', 'S', ' ', 1};
    EXPECT_FALSE(Platform::DecodeImage(tiny, image, error));
    EXPECT_EQ(image.width, 0);
}
