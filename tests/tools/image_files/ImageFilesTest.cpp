/*
 * Checks ImageFiles' encoders by decoding their output with Platform::DecodeImage. PNG and
 * uncompressed DDS must give back every pixel exactly, PNG and JPEG must give the same bytes on
 * every run, JPEG must come back opaque at its size, and DXT1 must keep flat 565-exact colours.
 * Pixels are compared as packed ARGB words, which Argb builds from the RGBA bytes.
 */
#include <gtest/gtest.h>

#include "ImageFiles.h"
#include "platform/Image.h"

namespace {

using ImageFiles::RgbaImage;

// A picture with every kind of pixel: colours, transparent and half clear.
RgbaImage Sample(int width, int height, bool opaque) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.At(x, y);
            // Channels wrap at 256: at x = 12 red is 444, kept as 188. Without opacity, alpha in a
            // 13 by 7 picture runs from 0 at (0, 0) to 102 at (12, 6), so fully clear pixels are
            // among them.
            p[0] = static_cast<std::uint8_t>(x * 37);
            p[1] = static_cast<std::uint8_t>(y * 53);
            p[2] = static_cast<std::uint8_t>((x + y) * 11);
            p[3] = opaque ? 255 : static_cast<std::uint8_t>((x * 7 + y * 3) % 256);
        }
    }
    return image;
}

std::uint32_t Argb(const std::uint8_t* p) {
    // Packs the RGBA bytes into the word layout the decoded pixels are compared in: alpha in the
    // top byte, then red, green and blue.
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

Platform::Image Decode(const ImageFiles::Bytes& bytes) {
    Platform::Image decoded;
    std::string error;
    EXPECT_TRUE(Platform::DecodeImage(bytes, decoded, error)) << error;
    return decoded;
}

void ExpectSamePixels(const RgbaImage& image, const Platform::Image& decoded) {
    ASSERT_EQ(decoded.width, image.width);
    ASSERT_EQ(decoded.height, image.height);
    // ASSERT ends this comparison at the first differing pixel and names its place, so one bad
    // picture reports once, not once per pixel.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            ASSERT_EQ(decoded.pixels[y * image.width + x], Argb(image.At(x, y))) << x << ", " << y;
}

TEST(ImageFilesTest, LosslessFormatsDecodeToTheSamePixels) {
    for (bool opaque : {true, false}) {
        SCOPED_TRACE(opaque ? "opaque" : "with alpha");
        const RgbaImage image = Sample(13, 7, opaque);
        ImageFiles::Bytes png;
        std::string error;
        ASSERT_TRUE(ImageFiles::EncodePng(image, png, error)) << error;
        ExpectSamePixels(image, Decode(png));
        ExpectSamePixels(image, Decode(ImageFiles::EncodeDdsUncompressed(image)));
    }
}

TEST(ImageFilesTest, EncodingIsTheSameEveryTime) {
    const RgbaImage image = Sample(40, 30, false);
    ImageFiles::Bytes first, second;
    std::string error;
    ASSERT_TRUE(ImageFiles::EncodePng(image, first, error));
    ASSERT_TRUE(ImageFiles::EncodePng(image, second, error));
    EXPECT_EQ(first, second);
    ASSERT_TRUE(ImageFiles::EncodeJpeg(image, 85, first, error));
    ASSERT_TRUE(ImageFiles::EncodeJpeg(image, 85, second, error));
    EXPECT_EQ(first, second);
}

TEST(ImageFilesTest, JpegIsOpaqueAtItsSize) {
    RgbaImage image(30, 20);
    // Every fourth byte starts a pixel: red is set to 200 and alpha to 0, and the other channels
    // stay as constructed.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) image.pixels[i] = 200, image.pixels[i + 3] = 0;
    ImageFiles::Bytes jpeg;
    std::string error;
    ASSERT_TRUE(ImageFiles::EncodeJpeg(image, 85, jpeg, error)) << error;
    const Platform::Image decoded = Decode(jpeg);
    ASSERT_EQ(decoded.width, 30);
    ASSERT_EQ(decoded.height, 20);
    for (std::uint32_t pixel : decoded.pixels) {
        // JPEG keeps no alpha, so the clear input comes back fully opaque, and its lossy red need
        // only land within 4 of 200.
        EXPECT_EQ(pixel >> 24, 255u);
        EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 200, 4);
    }
}

// DXT1 of pictures whose sides are not multiples of 4: flat areas keep
// their (565-exact) colour, nothing turns transparent, not even black, and
// a two-colour block keeps both colours.
TEST(ImageFilesTest, Dxt1KeepsFlatColoursAndStaysOpaque) {
    RgbaImage image(10, 6);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.At(x, y);
            // In a 10 by 6 picture the 4 by 4 blocks cover 12 by 8, so the black columns 8 and 9
            // and the rows 4 and 5 sit in partial blocks. The top-left block mixes white and red
            // in a checkerboard, which is the two-colour case.
            const bool black = x >= 8, white = x < 4 && y < 4 && (x + y) % 2 == 0;
            p[0] = black ? 0 : white ? 255 : 255;
            p[1] = black ? 0 : white ? 255 : 0;
            p[2] = black ? 0 : white ? 255 : 0;
            p[3] = 255;
        }
    }
    const Platform::Image decoded = Decode(ImageFiles::EncodeDdsDxt1(image));
    ExpectSamePixels(image, decoded);
}

}  // namespace
