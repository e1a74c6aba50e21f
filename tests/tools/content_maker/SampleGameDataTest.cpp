// The checks run on "gamedata.bin" before it is written: the sample passes,
// and each thing the game's code would trip over is named.
#include <gtest/gtest.h>

#include <cwctype>
#include <functional>
#include <string>

#include "SampleGameData.h"

namespace {

using ContentMaker::FindGameDataErrors;
using ContentMaker::MakeSampleGameData;

TEST(SampleGameDataTest, TheSamplePassesItsChecks) {
    const CGameData data = MakeSampleGameData();
    EXPECT_EQ(FindGameDataErrors(data), std::vector<std::string>());
    ASSERT_EQ(data.UpgradeItems.size(), 31u);
    EXPECT_EQ(data.UpgradeItems[0].Price, 100);
    EXPECT_EQ(data.UpgradeItems[2].Price, 200);
    EXPECT_EQ(data.UpgradeItems[30].Price, 800);
    EXPECT_EQ(data.TrophyLevels.size(), 32u);
    EXPECT_TRUE(data.SaveData.Players.empty());
}

// A quest counts the copies of its item the player holds when accepting
// it: a description that names its count and says so is not read as
// wanting that many more (a quest for "two vases" was taken as done by one).
TEST(SampleGameDataTest, EachQuestSaysHowManyItWantsAndThatHeldOnesCount) {
    const std::wstring counts[] = {L"", L"one", L"two", L"three"};
    for (const CQuestInfo& quest : MakeSampleGameData().Quests) {
        ASSERT_GT(quest.Required, 0);
        ASSERT_LT(quest.Required, 4);
        std::wstring text = quest.Text5;
        for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
        EXPECT_NE(text.find(counts[quest.Required]), std::wstring::npos) << quest.Index;
        EXPECT_NE(text.find(L"already have"), std::wstring::npos) << quest.Index;
    }
}

struct Breakage {
    const char* name;
    std::function<void(CGameData&)> apply;
    const char* expected;
};

TEST(SampleGameDataTest, NamesWhatTheGameWouldTripOver) {
    const Breakage breakages[] = {
        {"two underscores", [](CGameData& d) { d.Lists.MiniGameList[0].Name = "Mini_game_Memory"; }, "exactly one '_'"},
        {"unknown game", [](CGameData& d) { d.Lists.MiniGameList[0].Index = 5; }, "unknown game index 5"},
        {"few levels", [](CGameData& d) { d.MiniGameTables.Memory.resize(7); }, "has 7 levels"},
        {"odd cards", [](CGameData& d) { d.MiniGameTables.Memory[1].Layout.push_back(1); }, "level 1: the layout has 7 cards"},
        {"no room", [](CGameData& d) { d.Lists.LocationNames.push_back("Cellar"); }, "'Cellar' is not a room id"},
        {"missing trophy", [](CGameData& d) { d.TrophyLevels.erase(d.TrophyLevels.begin() + 26); }, "trophy 26 has no level"},
        {"repeated upgrade", [](CGameData& d) { d.UpgradeItems[5].Index = 4; }, "upgrade index 4 is used twice"},
        {"zero spread", [](CGameData& d) { d.RainbowFish["marketCustomer1"].Spread.First = 0; }, "zero spread"},
        {"short flight", [](CGameData& d) { d.RainbowFish["MainMenuFish3"].FlightTime = 1.5f; }, "less than 2 seconds"},
        {"cut frame", [](CGameData& d) { d.DeformAnimations["causticMain"].Frames[1].DisplacementGrid[3].pop_back(); },
         "without Columns x Rows points"},
    };
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(breakage.name);
        CGameData data = MakeSampleGameData();
        breakage.apply(data);
        const auto errors = FindGameDataErrors(data);
        ASSERT_FALSE(errors.empty());
        bool found = false;
        for (const std::string& error : errors) found = found || error.find(breakage.expected) != std::string::npos;
        EXPECT_TRUE(found) << ::testing::PrintToString(errors);
    }
}

}  // namespace
