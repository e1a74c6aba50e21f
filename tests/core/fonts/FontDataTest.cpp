/*
 * Checks the byte layout that CFontData writes through CDataOutputStream and reads back through
 * CDataInputStream. The fixture makes a temporary folder the content root, so each stream name
 * resolves to font.bin inside it. WriteFile and ReadFile convert between a CFontData and raw
 * bytes, letting tests read fields at fixed offsets or patch bytes before reading. Counts that
 * claim more records than the data holds must keep the whole records, use little memory and report
 * the file once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/io/DataInputStream.h"
#include "core/io/DataOutputStream.h"
#include "core/fonts/FontData.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "support/AllocationWatch.h"
#include "support/TestSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class FontDataTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root{dir.Path()};

    // Writes through the game's own stream, then reads the file back raw for the byte checks.
    Bytes WriteFile(const Core::CFontData& data) {
        auto out = Core::CDataOutputStream::Create();
        EXPECT_TRUE(out->Open(L"font.bin"));
        data.Write(*out);
        EXPECT_TRUE(out->Close());
        std::ifstream in(dir.Path() / "font.bin", std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Replaces font.bin with the given bytes and parses them as the game would.
    Core::CFontData ReadFile(const Bytes& bytes) {
        dir.Write("font.bin", std::string(bytes.begin(), bytes.end()));
        auto in = Core::CDataInputStream::Create();
        EXPECT_TRUE(in->Open(L"font.bin"));
        Core::CFontData data;
        data.Read(*in);
        return data;
    }
};

std::int32_t Int32At(const Bytes& b, std::size_t at) {
    // Assembles a little-endian int32. The top byte is widened to unsigned before its 24-bit shift
    // so that a byte of 0x80 or more is not shifted into an int's sign. The cast back gives
    // negatives such as -2.
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST_F(FontDataTest, LayoutOfTheFieldsAndRoundTrip) {
    Core::CFontData data;
    data.kerningFile = "kern.bin";
    // Each record's fields are in the order bottom, character, left, right, page, top.
    data.glyphs = {{20, 'A', 1, 11, 0, 0}, {40, 0x1F600 | 'B', 12, 24, 1, 20}};
    data.letterSpacing = -2;
    data.kernings = {{'A', -3, 'B'}};
    data.lineSpacing = 5;
    const Bytes bytes = WriteFile(data);

    const std::size_t n = data.kerningFile.size();
    // With an 8-byte name: 1 length byte, the name, a 4-byte count, two 24-byte records, letter
    // spacing, a kerning count, one 12-byte pair and line spacing, which totals 85.
    ASSERT_EQ(bytes.size(), 1 + n + 4 + 2 * 24 + 4 + 4 + 12 + 4);
    EXPECT_EQ(bytes[0], n);
    EXPECT_EQ(Int32At(bytes, 1 + n), 2);
    // The first record: bottom, character, left, right, page, top.
    EXPECT_EQ(Int32At(bytes, 5 + n), 20);
    EXPECT_EQ(Int32At(bytes, 5 + n + 4), 'A');
    EXPECT_EQ(Int32At(bytes, 5 + n + 8), 1);
    EXPECT_EQ(Int32At(bytes, 5 + n + 12), 11);
    EXPECT_EQ(Int32At(bytes, 5 + n + 20), 0);
    // The glyph count sits at 1 + n and the records start at 5 + n, so 48 bytes of records end
    // here.
    const std::size_t afterGlyphs = 5 + n + 48;
    EXPECT_EQ(Int32At(bytes, afterGlyphs), -2);
    EXPECT_EQ(Int32At(bytes, afterGlyphs + 4), 1);
    // Kerning record: first, amount, second.
    EXPECT_EQ(Int32At(bytes, afterGlyphs + 8), 'A');
    EXPECT_EQ(Int32At(bytes, afterGlyphs + 12), -3);
    EXPECT_EQ(Int32At(bytes, afterGlyphs + 16), 'B');
    EXPECT_EQ(Int32At(bytes, afterGlyphs + 20), 5);

    const Core::CFontData back = ReadFile(bytes);
    EXPECT_EQ(back.kerningFile, "kern.bin");
    ASSERT_EQ(back.glyphs.size(), 2u);
    EXPECT_EQ(back.glyphs[1].character, 0x1F600 | 'B');
    EXPECT_EQ(back.glyphs[1].page, 1);
    EXPECT_EQ(back.glyphs[1].top, 20);
    EXPECT_EQ(back.glyphs[1].bottom, 40);
    EXPECT_EQ(back.letterSpacing, -2);
    ASSERT_EQ(back.kernings.size(), 1u);
    EXPECT_EQ(back.kernings[0].amount, -3);
    EXPECT_EQ(back.lineSpacing, 5);
}

TEST_F(FontDataTest, ACountPastTheDataKeepsTheWholeRecordsThereAndNamesTheFileOnce) {
    struct Case {
        const char* what;
        std::vector<Core::CFontKerningRecord> kernings;
        // Setting byte countAt + 3 to 0x7F turns a count of 2 into 0x7F000002.
        std::size_t countAt;  // its high byte is set: about 2^31 records claimed
        std::size_t glyphs, keptKernings;
        std::int32_t letterSpacing, lineSpacing;
    } cases[] = {
        // Two records and 12 bytes after them: the two are kept, the fields after them are not placed.
        {"glyph count", {}, 1, 2, 0, 0, 0},
        // Two pairs and the line spacing after them.
        {"kerning count", {{'A', -1, 'B'}, {'B', 2, 'A'}}, 1 + 4 + 2 * 24 + 4, 2, 2, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Core::CFontData data;
        data.glyphs = {{20, 'A', 1, 11, 0, 0}, {20, 'B', 12, 22, 0, 0}};
        data.letterSpacing = 3;
        data.kernings = c.kernings;
        data.lineSpacing = 4;
        Bytes bytes = WriteFile(data);
        bytes[c.countAt + 3] = 0x7F;
        // Both cases read font.bin, so reports are reset each time for the count of one below to
        // hold.
        Platform::ResetContentReports();
        Platform::DebugCapture capture;
        TestSupport::AllocationWatch watch;
        const Core::CFontData back = ReadFile(bytes);
        // The parser must not reserve space for the roughly 2^31 records claimed.
        EXPECT_LT(watch.PeakBytes(), 1u << 20);
        EXPECT_EQ(back.glyphs.size(), c.glyphs);
        EXPECT_EQ(back.kernings.size(), c.keptKernings);
        EXPECT_EQ(back.letterSpacing, c.letterSpacing);
        EXPECT_EQ(back.lineSpacing, c.lineSpacing);
        EXPECT_EQ(capture.Count("font.bin"), 1) << capture.Joined();
    }
}

}  // namespace
