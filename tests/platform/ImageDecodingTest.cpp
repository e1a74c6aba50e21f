#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/DebugSink.h"
#include "platform/HeadlessEngine.h"
#include "platform/Image.h"
#include "support/AllocationWatch.h"
#include "support/TestSupport.h"

using Platform::Image;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes ReadFixture(const std::filesystem::path& relative) {
    std::ifstream in(TestSupport::FixturesDir() / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Image Decode(const std::string& name) {
    Image image;
    std::string error;
    EXPECT_TRUE(Platform::DecodeImage(ReadFixture(std::filesystem::path("images") / name), image, error))
        << name << ": " << error;
    return image;
}

std::uint32_t Alpha(std::uint32_t p) { return p >> 24; }
std::uint32_t Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
std::uint32_t Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
std::uint32_t Blue(std::uint32_t p) { return p & 0xFF; }

void Put32(Bytes& b, std::size_t at, std::uint32_t v, bool bigEndian) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (bigEndian ? 24 - 8 * i : 8 * i));
}

// The signature and header chunk of a PNG of that size, nothing after.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    b.resize(33, 0);
    Put32(b, 16, width, true);
    Put32(b, 20, height, true);
    b[24] = 8;  // depth
    b[25] = 6;  // RGBA
    return b;
}

// A JPEG up to its first scan: a frame of that kind (0xC0 baseline, 0xC2
// progressive) with three components of the given sampling, and a scan
// header. The decoder reads this much before it decides anything.
Bytes JpegHeader(std::uint8_t frame, std::uint16_t width, std::uint16_t height, std::uint8_t sampling) {
    Bytes b = {0xFF, 0xD8, 0xFF, frame, 0, 17, 8,
               static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
               static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width), 3,
               1, sampling, 0, 2, 0x11, 0, 3, 0x11, 0,
               0xFF, 0xDA, 0, 12, 3, 1, 0, 2, 0, 3, 0, 0, static_cast<std::uint8_t>(frame == 0xC2 ? 0 : 63), 0};
    return b;
}

TEST(ImageDecoding, EveryKindOfPngGivesTheStoredPixels) {
    const Image rgba = Decode("kinds_rgba.png");
    ASSERT_EQ(rgba.width, 16);
    ASSERT_EQ(rgba.height, 16);
    // Palette with transparency (and a gamma chunk, not applied), interlaced,
    // and 16 bits whose high byte is the 8-bit value: all the same pixels.
    for (const char* same : {"source.png", "kinds_interlaced.png", "kinds_rgba16.png"})
        EXPECT_EQ(Decode(same).pixels, rgba.pixels) << same;

    const Image rgb = Decode("kinds_rgb.png");
    const Image greyAlpha = Decode("kinds_greyalpha.png");
    const Image grey16 = Decode("kinds_grey16.png");
    const Image mono = Decode("kinds_mono.png");
    for (std::size_t i = 0; i < rgba.pixels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rgb.pixels[i] & 0xFFFFFF, rgba.pixels[i] & 0xFFFFFF);
        EXPECT_EQ(Alpha(rgb.pixels[i]), 255u);
        EXPECT_EQ(Alpha(greyAlpha.pixels[i]), Alpha(rgba.pixels[i]));
        for (std::uint32_t p : {greyAlpha.pixels[i], grey16.pixels[i], mono.pixels[i]}) {
            EXPECT_EQ(Red(p), Green(p));
            EXPECT_EQ(Green(p), Blue(p));
        }
        EXPECT_EQ(Alpha(grey16.pixels[i]), 255u);
        EXPECT_TRUE(Red(mono.pixels[i]) == 0 || Red(mono.pixels[i]) == 255);
    }
}

TEST(ImageDecoding, ProgressiveAndGreyJpegs) {
    const Image baseline = Decode("photo.jpg");
    ASSERT_EQ(baseline.width, 16);
    ASSERT_EQ(baseline.height, 8);
    // The same coefficients written progressively decode to the same pixels.
    EXPECT_EQ(Decode("photo_progressive.jpg").pixels, baseline.pixels);
    const Image grey = Decode("photo_grey.jpg");
    ASSERT_EQ(grey.pixels.size(), baseline.pixels.size());
    for (std::uint32_t p : grey.pixels) {
        EXPECT_EQ(Alpha(p), 255u);
        EXPECT_EQ(Red(p), Green(p));
        EXPECT_EQ(Green(p), Blue(p));
    }
}

// A JPEG cut short still gives its picture, with libjpeg's own words on the
// damage for the report; a whole one carries none.
TEST(ImageDecoding, AJpegCutShortDecodesAndSaysSo) {
    EXPECT_EQ(Decode("photo.jpg").damage, "");
    for (const char* name : {"photo.jpg"}) {
        SCOPED_TRACE(name);
        Bytes cut = ReadFixture(std::filesystem::path("images") / name);
        cut.resize(cut.size() - 4);  // inside the last scan: the end marker and some data lost
        Image image;
        std::string error;
        ASSERT_TRUE(Platform::DecodeImage(cut, image, error)) << error;
        EXPECT_EQ(image.width, 16);
        EXPECT_NE(image.damage.find("Premature end of JPEG file"), std::string::npos) << image.damage;
    }
}

// Refused from the first bytes or the header, before anything is allocated
// for pixels; `out` is left alone.
TEST(ImageDecoding, RefusedContentAndSizesAllocateNothing) {
    Bytes progressiveBig = JpegHeader(0xC2, 8192, 8192, 0x11);  // 384 MiB of coefficients
    Bytes cutPng = ReadFixture("images/kinds_rgba.png");
    cutPng.resize(60);
    Bytes bigDds(128, 0);
    std::copy_n("DDS ", 4, bigDds.begin());
    Put32(bigDds, 4, 124, false);
    Put32(bigDds, 12, 4, false);      // height
    Put32(bigDds, 16, 8193, false);   // width
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty file", {}, "the image file is empty"},
        {"found by fuzzing", ReadFixture("bad-inputs/image-tiny-file-2gb.bin"), "not a PNG, JPEG or DDS image"},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "not a PNG, JPEG or DDS image"},
        {"PNG too wide", PngHeader(8193, 1), "above the largest accepted, 8192 x 8192"},
        {"PNG of no rows", PngHeader(5, 0), "is empty"},
        {"PNG of 2 GiB", PngHeader(32768, 16384), "above the largest"},
        {"PNG cut short", cutPng, "damaged PNG image"},
        {"PNG chunk claiming 1 GB", ReadFixture("bad-inputs/png-chunk-claims-1gb.bin"),
         "damaged PNG image: the file is cut short"},
        {"JPEG too tall", JpegHeader(0xC0, 16, 9000, 0x11), "above the largest"},
        {"progressive JPEG too large to hold", progressiveBig, "needs more than 256 MiB to decode"},
        {"JPEG without tables", JpegHeader(0xC0, 16, 16, 0x11), "damaged JPEG image"},
        {"DDS too wide", bigDds, "above the largest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image out;
        out.width = 7;
        std::string error;
        TestSupport::AllocationWatch watch;
        EXPECT_FALSE(Platform::DecodeImage(c.bytes, out, error));
        EXPECT_LT(watch.LargestRequest(), 1u << 20);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(out.width, 7);
    }
}

TEST(ImageDecoding, AFileThatIsNoPictureIsReportedOnceByName) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Images");
    std::filesystem::copy_file(TestSupport::FixturesDir() / "bad-inputs" / "image-tiny-file-2gb.bin",
                               dir.Path() / "Images" / "Door.png");
    TestSupport::ContentRootScope root(dir.Path());
    Platform::HeadlessEngine engine;
    Platform::DebugCapture capture;
    EXPECT_EQ(engine.LoadTexture("Images/Door.png"), 0u);
    EXPECT_EQ(engine.LoadTexture("Images/Door.png"), 0u);
    EXPECT_EQ(capture.Count("'Images/Door.png' cannot be read: not a PNG, JPEG or DDS image"), 1);
    // A missing file is the caller's to report.
    EXPECT_EQ(engine.LoadTexture("Images/None.png"), 0u);
    EXPECT_EQ(capture.Count("None.png"), 0);
}

}  // namespace
