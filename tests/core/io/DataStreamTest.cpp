/*
 * Checks the binary data streams against files in a temporary content folder: the output stream
 * writes a file, the input stream reads it back, and the resource stream reads through an engine.
 * Fixed-size numbers are stored low byte first, counts and string lengths use a variable-length
 * form of seven bits per byte, and wide strings store two bytes per character. Reading past the
 * end yields zeros. A count larger than the bytes left marks the stream damaged, reports the file
 * once and makes every later read return zero. Failed opens and writes are reported through the
 * debug sink and never count as success.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/io/DataInputStream.h"
#include "core/io/DataOutputStream.h"
#include "core/io/ResourceInputStream.h"
#include "platform/ContentReport.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/HeadlessEngine.h"
#include "support/TestSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads a whole file as raw bytes; a missing file gives an empty vector, because the stream fails
// and both iterators compare equal at once.
Bytes FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DataStreamTest : public ::testing::Test {
protected:
    // dir is declared before root so root can be built from its path; members are destroyed in
    // reverse order, so the content root scope ends before the temporary folder goes.
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root{dir.Path()};

    // Writes through a fresh output stream and returns the file's bytes.
    Bytes Written(const std::function<void(Core::IDataOutputStream&)>& write) {
        // The content-relative name lands the file in the temporary folder, and Close must succeed
        // before the bytes are read back, since writes can stay buffered until then.
        auto out = Core::CDataOutputStream::Create();
        EXPECT_TRUE(out->Open(L"out.bin"));
        write(*out);
        EXPECT_TRUE(out->Close());
        return FileBytes(dir.Path() / "out.bin");
    }

    // Stores the bytes as in.bin, overwriting the previous case's file, and returns a stream
    // opened on it at its first byte.
    Core::THolder<Core::IDataInputStream> Reader(const Bytes& bytes) {
        dir.Write("in.bin", std::string(bytes.begin(), bytes.end()));
        auto in = Core::CDataInputStream::Create();
        EXPECT_TRUE(in->Open(L"in.bin"));
        return in;
    }
};

TEST_F(DataStreamTest, EncodingTable) {
    using Out = Core::IDataOutputStream;
    using In = Core::IDataInputStream;
    // Each case pairs a writer, the exact bytes it must produce, and a reader that must recover
    // the values from those bytes.
    struct Case {
        const char* what;
        std::function<void(Out&)> write;
        Bytes bytes;
        std::function<void(In&)> check;
    };
    // Worked examples: 1000 is 0x03E8, stored low byte first as E8 03. Varuint 300 keeps its low
    // seven bits, 0x2C, with the continuation bit set, giving 0xAC, and then 300 >> 7 = 2 goes in
    // a final byte. 2^32-1 needs five bytes, and the last holds only its top four bits as 0x0F.
    // Strings start with their length as a varuint and wide strings with their character count,
    // and each wide character is written low byte first, so U+4E2D becomes 2D 4E. Every string
    // read replaces "old" entirely.
    const Case cases[] = {
        {"byte keeps the low 8 bits", [](Out& o) { o.WriteByte(0x1AB); }, {0xAB},
         [](In& i) { EXPECT_EQ(i.ReadByte(), 0xAB); }},
        {"bool", [](Out& o) { o.WriteBool(true); o.WriteBool(false); }, {0x01, 0x00},
         [](In& i) { EXPECT_TRUE(i.ReadBool()); EXPECT_FALSE(i.ReadBool()); }},
        {"uint16 1000", [](Out& o) { o.WriteUInt16(1000); }, {0xE8, 0x03},
         [](In& i) { EXPECT_EQ(i.ReadUInt16(), 1000); }},
        {"int16 -2", [](Out& o) { o.WriteInt16(-2); }, {0xFE, 0xFF},
         [](In& i) { EXPECT_EQ(static_cast<std::int16_t>(i.ReadUInt16()), -2); }},
        {"uint32 45", [](Out& o) { o.WriteUInt32(45); }, {0x2D, 0x00, 0x00, 0x00},
         [](In& i) { EXPECT_EQ(i.ReadUInt32(), 45u); }},
        {"uint32 order", [](Out& o) { o.WriteUInt32(0x12345678); }, {0x78, 0x56, 0x34, 0x12},
         [](In& i) { EXPECT_EQ(i.ReadUInt32(), 0x12345678u); }},
        {"int32 -1", [](Out& o) { o.WriteInt32(-1); }, {0xFF, 0xFF, 0xFF, 0xFF},
         [](In& i) { EXPECT_EQ(i.ReadInt32(), -1); }},
        {"varuint 0", [](Out& o) { o.WriteVarUInt(0); }, {0x00},
         [](In& i) { EXPECT_EQ(i.ReadVarUInt(), 0u); }},
        {"varuint 127", [](Out& o) { o.WriteVarUInt(127); }, {0x7F},
         [](In& i) { EXPECT_EQ(i.ReadVarUInt(), 127u); }},
        {"varuint 128", [](Out& o) { o.WriteVarUInt(128); }, {0x80, 0x01},
         [](In& i) { EXPECT_EQ(i.ReadVarUInt(), 128u); }},
        {"varuint 300", [](Out& o) { o.WriteVarUInt(300); }, {0xAC, 0x02},
         [](In& i) { EXPECT_EQ(i.ReadVarUInt(), 300u); }},
        {"varuint 2^28-1", [](Out& o) { o.WriteVarUInt((1u << 28) - 1); }, {0xFF, 0xFF, 0xFF, 0x7F},
         [](In& i) { EXPECT_EQ(i.ReadVarUInt(), (1u << 28) - 1); }},
        {"varuint 2^32-1", [](Out& o) { o.WriteVarUInt(0xFFFFFFFFu); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
         [](In& i) { EXPECT_EQ(i.ReadVarUInt(), 0xFFFFFFFFu); }},
        {"empty string", [](Out& o) { o.WriteString(""); }, {0x00},
         [](In& i) { std::string s = "old"; i.ReadString(s); EXPECT_EQ(s, ""); }},
        {"string", [](Out& o) { o.WriteString("Hi"); }, {0x02, 'H', 'i'},
         [](In& i) { std::string s = "old"; i.ReadString(s); EXPECT_EQ(s, "Hi"); }},
        {"empty wide string", [](Out& o) { o.WriteWString(L""); }, {0x00},
         [](In& i) { std::wstring s = L"old"; i.ReadWString(s); EXPECT_EQ(s, L""); }},
        {"wide string", [](Out& o) { o.WriteWString(L"abc"); }, {0x03, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00},
         [](In& i) { std::wstring s; i.ReadWString(s); EXPECT_EQ(s, L"abc"); }},
        {"wide string above ASCII", [](Out& o) { o.WriteWString(L"\u00E9\u4E2D"); }, {0x02, 0xE9, 0x00, 0x2D, 0x4E},
         [](In& i) { std::wstring s; i.ReadWString(s); EXPECT_EQ(s, L"\u00E9\u4E2D"); }},
        {"zeros", [](Out& o) { EXPECT_EQ(o.WriteZeros(3), 3); }, {0x00, 0x00, 0x00},
         [](In& i) { EXPECT_EQ(i.Skip(3), 3); }},
        {"raw float", [](Out& o) { float f = 1.0f; o.Write(&f, 4); }, {0x00, 0x00, 0x80, 0x3F},
         [](In& i) { float f = 0; EXPECT_EQ(i.Read(&f, 4), 4); EXPECT_EQ(f, 1.0f); }},
    };
    // For every case the writer's bytes are compared first, and then the same bytes are read back.
    // The final ReadByte returns zero because reading past the end yields zero, which shows the
    // reader consumed exactly the written bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Written(c.write), c.bytes);
        auto in = Reader(c.bytes);
        c.check(*in);
        EXPECT_FALSE(in->IsDamaged());
        EXPECT_EQ(in->ReadByte(), 0) << "every byte consumed";
    }
}

TEST_F(DataStreamTest, ShortDataReadsAsZeros) {
    auto in = Reader({0x34, 0x12});
    // The two missing high bytes read as zero, so 34 12 becomes 0x00001234.
    EXPECT_EQ(in->ReadUInt32(), 0x1234u);
    EXPECT_EQ(in->ReadByte(), 0);

    auto skip = Reader({1, 2});
    EXPECT_EQ(skip->Skip(5), 3);
    EXPECT_EQ(skip->Skip(5), 0);
    EXPECT_EQ(skip->ReadByte(), 0);

    // A raw block past the end is filled with zeros and still reports its count.
    auto raw = Reader({0xAA});
    // The 9s mark the buffer, so the test can see zeros written over the bytes past the end.
    std::uint8_t block[3] = {9, 9, 9};
    EXPECT_EQ(raw->Read(block, 3), 3);
    EXPECT_EQ(block[0], 0xAA);
    EXPECT_EQ(block[1], 0);
    EXPECT_EQ(block[2], 0);
}

TEST_F(DataStreamTest, FailedOpenReadsNothing) {
    Platform::DebugCapture capture;
    auto in = Core::CDataInputStream::Create();
    EXPECT_FALSE(in->Open(L"missing.bin"));
    // A failed open reports the file once by name.
    EXPECT_EQ(capture.Count("missing.bin"), 1);
    std::string s = "x";
    std::wstring w = L"x";
    EXPECT_EQ(in->ReadByte(), 0);
    EXPECT_EQ(in->ReadUInt32(), 0u);
    EXPECT_EQ(in->ReadVarUInt(), 0u);
    EXPECT_EQ(in->ReadCount(), 0u);
    in->ReadString(s);
    in->ReadWString(w);
    EXPECT_EQ(s, "");
    EXPECT_EQ(w, L"");
    EXPECT_EQ(in->Skip(4), 0);
    // After a failed open, every read returns zero or an empty string and the "x" placeholders are
    // cleared, yet the stream is not marked damaged: damage marks bad counts in data that did
    // open.
    EXPECT_FALSE(in->IsDamaged());

    std::filesystem::create_directories(dir.Path() / "Folder");
    EXPECT_FALSE(in->Open(L"Folder"));
    // An existing folder is refused with its own message rather than read as a file.
    EXPECT_EQ(capture.Count("The file 'Folder' cannot be read: not a regular file"), 1);
}

TEST_F(DataStreamTest, GameStyleNameReachesFile) {
    dir.Write("Save/Data.BIN", std::string("\x07", 1));
    auto in = Core::CDataInputStream::Create();
    // The leading ".\" and the backslashes are taken as a relative path and letter case is
    // ignored, so the name finds Save/Data.BIN.
    ASSERT_TRUE(in->Open(L".\\save\\data.bin"));
    EXPECT_EQ(in->ReadByte(), 7);
}

TEST_F(DataStreamTest, DamagedCountsReadNothingMore) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(Core::IDataInputStream&)> read;
    };
    // The container cases store the count as a four-byte number. The first claims 1000 elements
    // (E8 03 00 00) with three bytes left. The second asks ReadCount(4) for two elements of four
    // bytes, eight in all, with only seven left.
    const Case cases[] = {
        {"string length 2^32-1", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a', 'b', 'c'},
         [](Core::IDataInputStream& i) {
             // A length of 2^32-1 with three bytes left is refused before any memory is set aside,
             // which the small capacity checks; the old text is still cleared.
             std::string s = "old";
             i.ReadString(s);
             EXPECT_EQ(s, "");
             EXPECT_LT(s.capacity(), 1024u);
         }},
        {"wide string needs two bytes per unit", {0x03, 'a', 0, 'b', 0},
         [](Core::IDataInputStream& i) {
             // Three characters need six bytes, but only four remain.
             std::wstring s = L"old";
             i.ReadWString(s);
             EXPECT_EQ(s, L"");
         }},
        {"container count", {0xE8, 0x03, 0x00, 0x00, 1, 2, 3},
         [](Core::IDataInputStream& i) { EXPECT_EQ(i.ReadCount(), 0u); }},
        {"container of 4-byte elements", {0x02, 0x00, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7},
         [](Core::IDataInputStream& i) { EXPECT_EQ(i.ReadCount(4), 0u); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::ResetContentReports();  // each case is a file of its own
        Platform::DebugCapture capture;
        auto in = Reader(c.bytes);
        c.read(*in);
        EXPECT_TRUE(in->IsDamaged());
        // Exactly one report per case names the file; Joined prints all captured reports if the
        // count is wrong.
        EXPECT_EQ(capture.Count("in.bin"), 1) << capture.Joined();
        // Bytes still follow the damaged read, yet both reads return zero.
        EXPECT_EQ(in->ReadByte(), 0);
        EXPECT_EQ(in->ReadUInt32(), 0u);
    }

    // A count that fits exactly is not damage.
    auto exact = Reader({0x02, 0x00, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8});
    // Two four-byte elements with exactly eight bytes left pass, so a count that uses every
    // remaining byte is allowed.
    EXPECT_EQ(exact->ReadCount(4), 2u);
    EXPECT_FALSE(exact->IsDamaged());
}

TEST_F(DataStreamTest, ReopeningStartsAfresh) {
    dir.Write("a.bin", std::string("\x05", 1));
    Platform::DebugCapture capture;
    auto in = Reader({0x05, 'x'});
    std::string s;
    in->ReadString(s);
    ASSERT_TRUE(in->IsDamaged());
    // A length of 5 with one byte left damages the stream, and the report states how many bytes
    // remain.
    EXPECT_EQ(capture.Count("only 1 byte(s) remain"), 1) << capture.Joined();
    // Opening another file on the same object clears the damaged state and reads from that file's
    // start.
    ASSERT_TRUE(in->Open(L"a.bin"));
    EXPECT_FALSE(in->IsDamaged());
    EXPECT_EQ(in->ReadByte(), 5);
}

TEST_F(DataStreamTest, FailedOutputIsNeverSuccess) {
    Platform::DebugCapture capture;
    auto noFolder = Core::CDataOutputStream::Create();
    // The folder does not exist, so the open fails and reports the file name once. After that,
    // Write and WriteZeros report zero bytes written and Close returns false.
    EXPECT_FALSE(noFolder->Open(L"NoSuchFolder\\out.bin"));
    EXPECT_EQ(capture.Count("out.bin"), 1);
    EXPECT_EQ(noFolder->Write("abc", 3), 0);
    EXPECT_EQ(noFolder->WriteZeros(2), 0);
    EXPECT_FALSE(noFolder->Close());

    auto neverOpened = Core::CDataOutputStream::Create();
    // Closing a stream that was never opened fails as well.
    EXPECT_FALSE(neverOpened->Close());

    // A name that climbs out of the content folder is refused, not written.
    auto escaping = Core::CDataOutputStream::Create();
    EXPECT_FALSE(escaping->Open(L"..\\escaped.bin"));
    EXPECT_EQ(capture.Count("escaped.bin"), 1);
    EXPECT_FALSE(escaping->Close());
    // The check looks one level above the temporary folder, where "..\" would have put the file.
    EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "escaped.bin"));

    // The device is always full: buffered writes fail at the latest on close.
    if (std::filesystem::exists("/dev/full")) {
        capture.Clear();
        auto full = Core::CDataOutputStream::Create();
        // The absolute name opens the device itself rather than a file under the content folder.
        ASSERT_TRUE(full->Open(L"/dev/full"));
        full->WriteString("some data that cannot land");
        EXPECT_FALSE(full->Close());
        EXPECT_EQ(capture.Count("/dev/full"), 1) << capture.Joined();
    }
}

TEST_F(DataStreamTest, CloseEndsWritingAndReleaseCloses) {
    auto out = Core::CDataOutputStream::Create();
    ASSERT_TRUE(out->Open(L"a.bin"));
    out->WriteByte(1);
    EXPECT_TRUE(out->Close());
    // After Close the stream refuses further writes, so the file keeps its single byte.
    EXPECT_EQ(out->Write("x", 1), 0);
    EXPECT_EQ(FileBytes(dir.Path() / "a.bin"), Bytes{1});

    {
        auto released = Core::CDataOutputStream::Create();
        ASSERT_TRUE(released->Open(L"b.bin"));
        released->WriteUInt16(0x0201);
    }
    // Releasing the holder at the end of the block closed and flushed the stream; 0x0201 landed
    // low byte first as 01 02.
    EXPECT_EQ(FileBytes(dir.Path() / "b.bin"), (Bytes{1, 2}));

    // Opening an existing file empties it.
    auto again = Core::CDataOutputStream::Create();
    // "A.bin" opens the existing a.bin despite the different case, and opening truncates it to
    // nothing.
    ASSERT_TRUE(again->Open(L"A.bin"));
    EXPECT_TRUE(again->Close());
    EXPECT_TRUE(FileBytes(dir.Path() / "a.bin").empty());
}

TEST_F(DataStreamTest, ResourceStreamReadsThroughEngine) {
    dir.Write("Fonts/font.bin", std::string("\x03" "abc", 4));
    Platform::HeadlessEngine engine;
    // The engine is a local of this test, so the static setting is reset to nullptr before the
    // engine goes away.
    Core::CResourceInputStream::SetEngine(&engine);

    auto in = Core::CResourceInputStream::Create();
    ASSERT_TRUE(in->Open(L"Fonts/font.bin"));
    std::string s;
    in->ReadString(s);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(in->Skip(2), 1);

    auto missing = Core::CResourceInputStream::Create();
    EXPECT_FALSE(missing->Open(L"Fonts/none.bin"));
    // A resource stream that failed to open reads as zeros, like the plain stream.
    EXPECT_EQ(missing->ReadUInt32(), 0u);

    Core::CResourceInputStream::SetEngine(nullptr);
    auto noEngine = Core::CResourceInputStream::Create();
    // Without an engine, no resource can open.
    EXPECT_FALSE(noEngine->Open(L"Fonts/font.bin"));
}

TEST_F(DataStreamTest, NonAsciiNameOpensThroughBothStreams) {
    // The name on disk is written as UTF-8 bytes matching the wide name below, so both streams
    // must convert that wide name the same way to find the file.
    dir.Write("Fonts/Zo\xC3\xAB_\xE4\xB8\xAD.bin", std::string("\x09", 1));
    const std::wstring name = L"Fonts/Zo\u00EB_\u4E2D.bin";

    auto data = Core::CDataInputStream::Create();
    ASSERT_TRUE(data->Open(name));
    EXPECT_EQ(data->ReadByte(), 9);

    Platform::HeadlessEngine engine;
    Core::CResourceInputStream::SetEngine(&engine);
    auto resource = Core::CResourceInputStream::Create();
    EXPECT_TRUE(resource->Open(name));
    EXPECT_EQ(resource->ReadByte(), 9);
    Core::CResourceInputStream::SetEngine(nullptr);
}

}  // namespace
