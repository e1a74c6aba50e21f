#include <gtest/gtest.h>

#include "GameDataSamples.h"
#include "RecordFiles.h"
#include "game/data/GameDataFile.h"
#include "platform/DebugSink.h"

namespace {

class GameDataFileTest : public ::testing::Test, public RecordFiles {
protected:
    Bytes WriteGameData(const CGameData& data) {
        return Write([&](const OutStream& out) { data.Write(out); }, L"gamedata.bin");
    }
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
    Store({});
    CGameData empty = Samples::GameData();
    EXPECT_FALSE(ReadGameDataFile(empty, L"gamedata.bin"));
    EXPECT_TRUE(empty == CGameData());
    // The caller that takes the reason shows it; the other is told here.
    EXPECT_EQ(capture.Joined(), "The file 'gamedata.bin' cannot be read: the file is empty or cut short.\n");
}

TEST_F(GameDataFileTest, FileCutInsideQuestsKeepsTheQuestsReadSoFar) {
    CGameData full = Samples::GameData();
    CGameData upToQuests = full;
    upToQuests.Quests.resize(1);
    upToQuests.Ambience.clear();
    upToQuests.TrophyLevels.clear();
    upToQuests.SaveData = CSaveData();
    // The file up to the end of the first quest, then the second quest's
    // first text and one byte of its group number.
    Bytes bytes = WriteGameData(upToQuests);
    size_t firstQuestEnd = bytes.size() - 4 * 2 - (4 + 4 + 4 + 1 + 4);  // empty tail members
    Bytes whole = WriteGameData(full);
    whole.resize(firstQuestEnd + 1 + 2 * 4 + 1);
    Store(whole);

    CGameData read;
    Platform::DebugCapture capture;
    EXPECT_TRUE(ReadGameDataFile(read, L"gamedata.bin"));
    EXPECT_EQ(capture.Count("'gamedata.bin' cannot be read: cut short"), 1) << capture.Joined();
    ASSERT_EQ(read.Quests.size(), 3u);
    EXPECT_EQ(read.Quests[0], full.Quests[0]);
    EXPECT_EQ(read.Quests[1].Text5, full.Quests[1].Text5);
    EXPECT_EQ(read.Quests[2], CQuestInfo());
    EXPECT_TRUE(read.Ambience.empty());
    EXPECT_TRUE(read.TrophyLevels.empty());
    EXPECT_TRUE(read.SaveData == CSaveData());
    EXPECT_EQ(read.MiniGameTables, full.MiniGameTables);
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
    Write(
        [&](const OutStream& out) {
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
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 32), expected);
}

}  // namespace
