/*
 * Tests the player profile and save-data records by writing each to bytes and reading it back
 * through the RecordFiles helpers. Populated and default profiles must compare equal after the
 * round trip. A statistic comes back under the name it carries, not its map key. Short indexed
 * lists are padded to full length, and a stream that ends early leaves later members as
 * constructed. Save data files players by name, so a later duplicate replaces an earlier one.
 */
#include <gtest/gtest.h>

#include "GameDataSamples.h"
#include "RecordFiles.h"
#include "game/save/SaveData.h"
#include "game/trophies/TrophyNumbers.h"

namespace {

// Mixing in RecordFiles gives each test WriteRecord, ReadRecord and Write without a qualifier.
class PlayerProfileTest : public ::testing::Test, public RecordFiles {};

TEST_F(PlayerProfileTest, PopulatedAndEmptyRecordsRoundTripMemberByMember) {
    // The non-ASCII name checks that wide characters survive the wide-string encoding.
    CPlayerProfile populated = Samples::Player(L"J\u00fcrgen \u0416");
    CPlayerProfile read = ReadRecord<CPlayerProfile>(WriteRecord(populated));
    EXPECT_TRUE(read == populated);
    EXPECT_EQ(read.Name, populated.Name);
    EXPECT_EQ(read.UpgradeStates[1][0], -1);
    // -32768 is the smallest 16-bit value, so a wrong sign extension or truncation would show
    // here.
    EXPECT_EQ(read.UpgradeStates[4][0], -32768);
    EXPECT_EQ(read.CreatedTime, populated.CreatedTime);

    CPlayerProfile empty;
    // Reading pads short lists to full length, so the default profile is padded first or the
    // comparison after the round trip would fail.
    empty.ExtendIndexedLists();
    EXPECT_TRUE(ReadRecord<CPlayerProfile>(WriteRecord(empty)) == empty);
}

TEST_F(PlayerProfileTest, StatisticIsFiledUnderTheNameItCarries) {
    CPlayerProfile player = Samples::Player(L"Ann");
    // The map key and the entry's own name disagree on purpose; the entry's name wins when read.
    player.Statistics["LastTimePlayed"] = {"DaysInARowPlaying", 4.0f};
    CPlayerProfile read = ReadRecord<CPlayerProfile>(WriteRecord(player));
    EXPECT_EQ(read.Statistics.count("LastTimePlayed"), 0u);
    EXPECT_EQ(read.Statistics["DaysInARowPlaying"].Value, 4.0f);

    // Statistic() always stores the key, so its entries come back under it.
    CPlayerProfile fresh;
    fresh.Statistic("EyeButtonPressed").Value = 1;
    EXPECT_EQ(ReadRecord<CPlayerProfile>(WriteRecord(fresh)).Statistics.at("EyeButtonPressed").Value, 1.0f);
}

TEST_F(PlayerProfileTest, ShortIndexedListsAreExtendedAndIndexesBeyondAreIgnored) {
    CPlayerProfile player;
    player.TrophyCounters = {5, 6};
    player.UpgradeStates[1] = {-1, 2};
    CPlayerProfile read = ReadRecord<CPlayerProfile>(WriteRecord(player));
    ASSERT_EQ(read.TrophyCounters.size(), Trophy::Count);
    EXPECT_EQ(read.TrophyCounters[1], 6);
    // Counters 2 through 31 did not exist in the written record; reading fills them with zero up
    // to Trophy::Count.
    EXPECT_EQ(read.TrophyCounters[31], 0);
    ASSERT_EQ(read.UpgradeStates[1].size(), CPlayerProfile::kUpgradeStateCount);
    EXPECT_EQ(read.UpgradeStates[1][0], -1);
    EXPECT_EQ(read.UpgradeStates[1][30], 0);
    // The accessors return null outside the padded list: counters accept indexes 0 to 31, and
    // upgrade states 0 to 30 since kUpgradeStateCount is 31.
    ASSERT_NE(read.TrophyCounter(31), nullptr);
    EXPECT_EQ(read.TrophyCounter(32), nullptr);
    EXPECT_EQ(read.TrophyCounter(-1), nullptr);
    EXPECT_EQ(read.UpgradeState(31), nullptr);
    // The accessor reaches the 2 stored at UpgradeStates[1][1].
    EXPECT_EQ(*read.UpgradeState(1), 2);
}

TEST_F(PlayerProfileTest, StreamEndingAfterTheLevelResultsLeavesTheRestAsConstructed) {
    CPlayerProfile player = Samples::Player(L"Ann");
    CPlayerProfile head;
    head.UpgradeStates = player.UpgradeStates;
    head.LevelResults = player.LevelResults;
    Bytes full = WriteRecord(head);
    // Everything after the level results is 4 bytes of volume and zero counts;
    // cut the record of the whole player at the same place.
    Bytes headBytes = WriteRecord(player);
    // The head record and an empty one differ only in upgrade states and level results, so
    // subtracting the empty size and adding back its 8 bytes up to that point gives the offset
    // where head's level results end.
    size_t resultsEnd = full.size() - WriteRecord(CPlayerProfile()).size() + 8;
    // The whole player writes the same upgrade states and results first, so its record is cut at
    // the same place.
    headBytes.resize(resultsEnd);
    CPlayerProfile read = ReadRecord<CPlayerProfile>(headBytes);
    EXPECT_EQ(read.LevelResults, player.LevelResults);
    EXPECT_EQ(read.UpgradeStates, player.UpgradeStates);
    // Constructed volumes are zero, unlike the 50 a newly created player gets.
    EXPECT_EQ(read.AmbientVolume, 0.0f);
    EXPECT_TRUE(read.Name.empty());
    EXPECT_TRUE(read.Inventory.empty());
    EXPECT_EQ(read.TrophyCounters, std::vector<int32_t>(Trophy::Count, 0));
}

TEST_F(PlayerProfileTest, SaveDataFilesPlayersUnderTheirNamesAndTheLaterDuplicateWins) {
    CSaveData data;
    data.NamedValues = {{"a", 1.5f}};
    data.IntValues = {7};
    data.Players = {{L"Ann", Samples::Player(L"Ann")}, {L"Bo\u00df", Samples::Player(L"Bo\u00df")}};
    data.CurrentPlayerName = L"Bo\u00df";
    data.ReservedInt = 3;
    EXPECT_TRUE(ReadRecord<CSaveData>(WriteRecord(data)) == data);

    CPlayerProfile first = Samples::Player(L"Ann");
    CPlayerProfile second = Samples::Player(L"Ann");
    second.Money = 1;
    // The record is built by hand: two empty leading lists, a count of two players that are both
    // named Ann, then the current name and a trailing int.
    Bytes bytes = Write([&](const OutStream& out) {
        out->WriteUInt32(0);
        out->WriteUInt32(0);
        out->WriteUInt32(2);
        first.Write(out);
        second.Write(out);
        out->WriteWString(L"Ann");
        out->WriteInt32(0);
    });
    CSaveData read = ReadRecord<CSaveData>(bytes);
    ASSERT_EQ(read.Players.size(), 1u);
    // Money 1 comes only from the second record, so the later duplicate replaced the first.
    EXPECT_EQ(read.Players[L"Ann"].Money, 1.0f);
}

TEST_F(PlayerProfileTest, InsertedPlayerCarriesItsName) {
    CSaveData data;
    // The inserted player is named and padded straight away, so a reload files it under its key.
    CPlayerProfile& player = data.FindOrAddPlayer(L"Zo\u00eb");
    EXPECT_EQ(player.Name, L"Zo\u00eb");
    EXPECT_EQ(player.TrophyCounters.size(), Trophy::Count);
    player.Money = 5;
    // A second call finds the existing entry and adds no duplicate.
    EXPECT_EQ(&data.FindOrAddPlayer(L"Zo\u00eb"), &player);
    CSaveData read = ReadRecord<CSaveData>(WriteRecord(data));
    EXPECT_EQ(read.Players.at(L"Zo\u00eb").Money, 5.0f);
}

}  // namespace
