/*
 * Tests ReadGameDataFile on gamedata.bin files that are either written by CGameData::Write or
 * assembled byte by byte. A good file reads back equal and prints no debug message. A missing,
 * empty, cut or damaged file makes the call return false and resets the data to a default
 * CGameData. The failure is reported by file name, in the error string when the caller passes one
 * and in the debug output otherwise.
 */
#include <gtest/gtest.h>

#include "GameDataSamples.h"
#include "RecordFiles.h"
#include "game/data/GameDataFile.h"
#include "platform/DebugSink.h"

namespace {

class GameDataFileTest : public ::testing::Test, public RecordFiles {
protected:
    // Writes the whole game data under the file name and returns its bytes, so tests can cut them
    // or splice them.
    Bytes WriteGameData(const CGameData& data) {
        return Write([&](const OutStream& out) { data.Write(out); }, L"gamedata.bin");
    }
    // Overwrites the file with raw bytes, for inputs that CGameData::Write cannot produce.
    void Store(const Bytes& bytes) { dir.Write("gamedata.bin", std::string(bytes.begin(), bytes.end())); }
};

TEST_F(GameDataFileTest, FileWrittenByTheGameReadsBackEqual) {
    CGameData written = Samples::GameData();
    WriteGameData(written);
    Platform::DebugCapture capture;
    CGameData read;
    EXPECT_TRUE(ReadGameDataFile(read, L"gamedata.bin"));
    EXPECT_TRUE(read == written);
    EXPECT_TRUE(capture.Messages().empty()) << capture.Joined();
}

TEST_F(GameDataFileTest, MissingAndEmptyFilesAreRefusedByNameAndLeaveTheDataEmpty) {
    Platform::DebugCapture capture;
    CGameData missing = Samples::GameData();
    std::string error;
    EXPECT_FALSE(ReadGameDataFile(missing, L"gamedata.bin", &error));
    EXPECT_TRUE(missing == CGameData());
    EXPECT_EQ(error, "The file 'gamedata.bin' cannot be read: the file is missing.");
    // An empty byte list gives a zero-length file, which gets its own message, different from the
    // one for a missing file.
    Store({});
    CGameData empty = Samples::GameData();
    EXPECT_FALSE(ReadGameDataFile(empty, L"gamedata.bin"));
    EXPECT_TRUE(empty == CGameData());
    // The caller that takes the reason shows it; the other is told here.
    EXPECT_EQ(capture.Joined(), "The file 'gamedata.bin' cannot be read: the file is empty or cut short.\n");
}

// The data has no count or check of its own: a file that ends inside a
// member is cut, and the game does not start on a part of its tables.
TEST_F(GameDataFileTest, AFileCutAnywhereIsRefusedByNameAndLeavesTheDataEmpty) {
    const Bytes whole = WriteGameData(Samples::GameData());
    // Half the file and all but its last byte: even one missing byte at the end must be refused.
    for (const size_t length : {whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(length);
        Store(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        CGameData read = Samples::GameData();
        std::string error;
        EXPECT_FALSE(ReadGameDataFile(read, L"gamedata.bin", &error));
        EXPECT_TRUE(read == CGameData());
        EXPECT_EQ(error, "The file 'gamedata.bin' cannot be read: the file is cut short.");
    }
}

TEST_F(GameDataFileTest, DuplicateMapKeyKeepsTheLaterElement) {
    CExpressionNode first;
    first.Kind = 1;
    CExpressionNode second;
    second.Kind = 2;
    CDeformAnimInfo waveA;
    waveA.Name = "wave";
    CDeformAnimInfo waveB = waveA;
    waveB.Frames.resize(1);
    Bytes file = Write(
        [&](const OutStream& out) {
            // Each expression entry is written value first, then its key. The deform animations
            // carry no key of their own, so both records named "wave" land on the same entry.
            out->WriteUInt32(2);
            first.Write(out);
            out->WriteString("e");
            second.Write(out);
            out->WriteString("e");
            out->WriteUInt32(2);
            waveA.Write(out);
            waveB.Write(out);
        },
        L"gamedata.bin");
    // The other members, empty: those of an empty file after its two counts.
    const Bytes empty = WriteGameData(CGameData());
    // Skips the 8 bytes of the two zero counts that an empty file starts with, so only the members
    // after the deform animations are appended.
    file.insert(file.end(), empty.begin() + 8, empty.end());
    Store(file);
    CGameData read;
    EXPECT_TRUE(ReadGameDataFile(read, L"gamedata.bin"));
    ASSERT_EQ(read.Expressions.size(), 1u);
    EXPECT_EQ(read.Expressions["e"].Kind, 2);
    ASSERT_EQ(read.DeformAnimations.size(), 1u);
    EXPECT_EQ(read.DeformAnimations["wave"].Frames.size(), 1u);
}

TEST_F(GameDataFileTest, DamagedFileIsReportedByNameAndLeavesTheDataEmpty) {
    Bytes bytes;
    PutU32(bytes, 0);
    PutU32(bytes, 0);
    PutU32(bytes, 0x7FFFFFFF);  // text records
    // The count asks for far more text records than the remaining 288 bytes can hold, so the read
    // must fail rather than fill the table with bytes of 7.
    bytes.resize(300, 7);
    Store(bytes);
    CGameData data = Samples::GameData();
    Platform::DebugCapture capture;
    EXPECT_FALSE(ReadGameDataFile(data, L"gamedata.bin"));
    EXPECT_TRUE(data == CGameData());
    EXPECT_GE(capture.Count("gamedata.bin"), 1);
}

TEST_F(GameDataFileTest, MembersWithoutCountBeginWithTheirOwnFields) {
    CGameData data;
    data.Gameplay.ComboStep = 5.0f;
    data.Gameplay.ComboWindow = 1.5f;
    Bytes bytes = WriteGameData(data);
    Bytes expected;
    for (int i = 0; i < 6; ++i) PutU32(expected, 0);  // six empty members before the gameplay block
    PutF32(expected, 5.0f);
    PutF32(expected, 1.5f);
    // Six 4-byte counts plus two 4-byte floats make the 32 bytes compared: the gameplay block
    // starts directly with ComboStep and ComboWindow.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 32), expected);
}

}  // namespace
