/*
 * Checks the profile store's progression queries for one player, Ann, whom SetUp creates and makes
 * current. The queries cover which scene, extra level or mini-game comes next, upgrade item prices
 * and states, counts of rooms and plans, shop item prices and the daily play streak. Each test
 * writes the player's fields, the stage list or the game data lists directly and then asks the
 * store. Random picks are checked by calling many times and comparing the set of answers, and the
 * fixed seed keeps those draws repeatable.
 */
#include <set>

#include "ProfileTestSupport.h"
#include "game/data/GameLists.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"

namespace {

// Adds a current player on top of the profile fixture, so player() reaches a profile that each
// test can edit in place.
class ProgressionQueriesTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        store().CreatePlayer(L"Ann", false);
        // The new player becomes current only once her name is in the save data; GetCurrentPlayer
        // reads it from there.
        saved().CurrentPlayerName = L"Ann";
    }

    CPlayerProfile& player() { return store().GetCurrentPlayer(); }

    // Replaces the stage list with a single stage of distinct scene names, for example 3 gives
    // Room0_1_1, Room1_1_1 and Room2_1_1. Its size sets the recent-room limit that GetNextScene
    // uses.
    void SetFirstStage(int scenes) {
        auto& stages = store().GetStages();
        // Assigning rather than appending drops the stages of earlier loop cases, so each case
        // starts from one empty stage.
        stages.assign(1, {});
        for (int i = 0; i < scenes; ++i) stages[0].insert("Room" + std::to_string(i) + "_1_1");
    }

    // Stores a level result under the scene name; these tests treat a stored result as that scene
    // being won. A second call for the same key overwrites the first.
    void Won(const std::string& key) {
        CLevelResult result;
        result.Key = key;
        player().LevelResults[key] = result;
    }
};

TEST_F(ProgressionQueriesTest, NextSceneStartsAtTheEntrywayThenPlaysTheLastOpenedRoomThenKeepsTheChoice) {
    player().OpenedRooms = {"Library_1_1", "Kitchen_1_1"};
    SetFirstStage(1);
    EXPECT_EQ(store().GetNextScene(), "Entryway_1_1");  // nothing played yet, whatever the lists hold

    // With one level played the entryway rule no longer applies, so the opened-room rules decide.
    player().LevelsPlayed = 1;
    // More rooms than the limit (0) and the last one unplayed: that room.
    EXPECT_EQ(store().GetNextScene(), "Kitchen_1_1");
    // Kitchen is now won and played, so the last-opened-room rule stops choosing it, and the
    // unplayed NextLevel is returned.
    Won("Kitchen_1_1");
    player().PlayedScenes = {"Kitchen_1_1"};
    player().NextLevel = "Library_1_1";
    EXPECT_EQ(store().GetNextScene(), "Library_1_1");  // the choice stays until played

    // Played: a random pick; with limit 0 no recent room is excluded.
    player().NextLevel = "Kitchen_1_1";
    // The pick is random, so 40 draws are collected and only the set of answers is compared: both
    // rooms must appear.
    std::set<std::string> picks;
    for (int i = 0; i < 40; ++i) picks.insert(store().GetNextScene());
    EXPECT_EQ(picks, (std::set<std::string>{"Library_1_1", "Kitchen_1_1"}));
}

TEST_F(ProgressionQueriesTest, RecentRoomsAreNotOfferedUpToTheLimitOfTheFirstStage) {
    struct Case {
        int firstStage;
        int played;  // the last rooms played, in order
        std::set<std::string> offered;
    };
    // Opened rooms A..J; a first stage of 12 gives limit 9, of 9 gives 9, of 5 gives 4, of 1 gives 0.
    const std::vector<std::string> rooms = {"A_1_1", "B_1_1", "C_1_1", "D_1_1", "E_1_1",
                                            "F_1_1", "G_1_1", "H_1_1", "I_1_1", "J_1_1"};
    const std::set<std::string> all(rooms.begin(), rooms.end());
    // Worked cases: first stage 12 gives limit 9, so the last nine played (B..J) are excluded and
    // only A is left. First stage 5 gives limit 4, so with ten played G..J are excluded and A..F
    // stay; with two played only A and B are recent. First stage 1 gives limit 0, so nothing is
    // excluded.
    for (const Case& c : {Case{12, 10, {"A_1_1"}}, Case{9, 10, {"A_1_1"}},
                          Case{5, 10, {"A_1_1", "B_1_1", "C_1_1", "D_1_1", "E_1_1", "F_1_1"}},
                          Case{5, 2, {"C_1_1", "D_1_1", "E_1_1", "F_1_1", "G_1_1", "H_1_1", "I_1_1", "J_1_1"}},
                          Case{1, 10, all}}) {
        SCOPED_TRACE("first stage " + std::to_string(c.firstStage) + ", played " + std::to_string(c.played));
        SetFirstStage(c.firstStage);
        player().OpenedRooms = rooms;
        player().LevelsPlayed = c.played;
        // The loop reuses one player, so the played list is rebuilt for each case.
        player().PlayedScenes.clear();
        // Played in list order, so with ten played J is the last one.
        for (int i = 0; i < c.played; ++i) player().PlayedScenes.push_back(rooms[static_cast<size_t>(i)]);
        // Every room is won, so no unplayed last-opened room short-cuts the random pick.
        for (const auto& room : rooms) Won(room);
        // NextLevel names a scene that has already been played, so the kept-choice rule does not
        // apply and the random pick is what is tested.
        player().NextLevel = player().PlayedScenes.back();
        std::set<std::string> picks;
        // 200 draws make it very likely that every room on offer appears at least once.
        for (int i = 0; i < 200; ++i) picks.insert(store().GetNextScene());
        EXPECT_EQ(picks, c.offered);
    }

    // Every opened room played recently: nothing to offer.
    SetFirstStage(12);
    // With limit 9 the only opened room is also the most recent one played, so no candidate is
    // left.
    player().OpenedRooms = {"A_1_1"};
    player().PlayedScenes = {"A_1_1"};
    player().NextLevel = "A_1_1";
    EXPECT_EQ(store().GetNextScene(), "");
}

// An empty stage list is tolerated. Past the entryway (three played), the answer comes from the
// opened rooms alone: empty when there are none, otherwise the single room.
TEST_F(ProgressionQueriesTest, WithoutAStageListTheNextSceneIndexesNothing) {
    store().GetStages().clear();
    player().LevelsPlayed = 3;
    player().OpenedRooms.clear();
    player().PlayedScenes.clear();
    EXPECT_EQ(store().GetNextScene(), "");
    player().OpenedRooms = {"A_1_1"};
    EXPECT_EQ(store().GetNextScene(), "A_1_1");
}

TEST_F(ProgressionQueriesTest, ExtraLevelIsDueEveryFifthLevelAndStopsAtTheFirstUnfinishedLocation) {
    CGameData::Instance().Lists.LocationNames = {"Hall", "Attic", "Cellar"};
    player().OpenedRooms = {"Attic_1_1", "Cellar_1_1"};
    // Four scenes are played, so the next one is the fifth and an extra level is due. Hall counts
    // as finished because Hall_1_add is among them, so Attic is the location checked next.
    player().PlayedScenes = {"x", "Hall_1_add", "y", "z"};
    EXPECT_EQ(store().GetExtraLevel(), "Attic_1_add");
    // In this state the general next-level query also returns the extra level.
    EXPECT_EQ(store().GetNextLevelName(), "Attic_1_add");
    player().OpenedRooms = {"Cellar_1_1"};
    // Locations are tried in LocationNames order and the search ends at the first unfinished one,
    // even though Cellar is opened.
    EXPECT_EQ(store().GetExtraLevel(), "");  // Attic not opened: no later location is tried
    player().PlayedScenes.push_back("w");
    player().OpenedRooms = {"Attic_1_1"};
    EXPECT_EQ(store().GetExtraLevel(), "");  // five played
    player().PlayedScenes.clear();
    EXPECT_EQ(store().GetExtraLevel(), "");
}

TEST_F(ProgressionQueriesTest, UpgradeItemPricesAndStates) {
    // Each entry is a name, an Index and a price. Lookups below are by that Index, and the state
    // of Index n sits at UpgradeStates[1][n].
    CGameData::Instance().UpgradeItems = {{L"Sofa", 3, 99.9f}, {L"Lamp", 4, 120}, {L"Rug", 5, 10}};
    auto& states = player().UpgradeStates[1];
    states[3] = 2;
    states[4] = -1;
    states[5] = 0;
    struct Case {
        int32_t index, variant, price;
    };
    for (const Case& c : {Case{3, 2, 0}, Case{3, 3, 50}, Case{4, 1, 120}, Case{5, 1, 10}, Case{4, -1, 0}}) {
        EXPECT_EQ(store().GetUpgradeItemPrice(c.index, c.variant), c.price) << c.index << " " << c.variant;
    }
    states[3] = 0;
    // At state 0 the base price 99.9 is returned as 99, cut down to a whole number.
    EXPECT_EQ(store().GetUpgradeItemPrice(3, 1), 99);

    // Lookup by name is case-sensitive; a miss returns an item with an empty name.
    EXPECT_EQ(store().FindUpgradeItemByName(L"Lamp").Index, 4);
    EXPECT_EQ(store().FindUpgradeItemByName(L"lamp").Name, L"");
    EXPECT_EQ(store().FindUpgradeItemByIndex(5).Name, L"Rug");
    EXPECT_EQ(store().CountOpenUpgradeItems(), 1);
    // The result is the position in UpgradeItems (0 for Sofa), not the item's Index 3.
    EXPECT_EQ(store().FindFirstLockedUpgradeItem(), 0);  // Sofa, state 0
    states[3] = 1;
    states[5] = 1;
    // Sofa and Rug are now at state 1 and Lamp is at -1, and neither counts as locked, so the
    // result is -1.
    EXPECT_EQ(store().FindFirstLockedUpgradeItem(), -1);

    EXPECT_FALSE(store().AllUpgradeItemsBought());
    // Thirty-one states of 1 count as all bought, even where no item has that index.
    states.assign(31, 1);
    EXPECT_TRUE(store().AllUpgradeItemsBought());
    // A single -1 anywhere in the states, here at a slot no item uses, makes the answer false.
    states[30] = -1;
    EXPECT_FALSE(store().AllUpgradeItemsBought());
}

TEST_F(ProgressionQueriesTest, NextMiniGameAdvancesOnceAnEntryIsDoneAndEndsBeforeTheLastEntry) {
    // Only the first two name parts have to match a listed game; the level entries add a third
    // part after the name.
    CGameData::Instance().Lists.MiniGameList = {{"Mg_Pipes", 0}};
    player().MiniGameLevels = {"Mg_Pipes_0", "Mg_Pipes_1", "Mg_Pipes_2"};
    player().MiniGamePosition = 0;
    EXPECT_EQ(store().GetNextMiniGame(), "Mg_Pipes_0");
    Won("Mg_Pipes_1");  // marks the entry ending "_0" done
    EXPECT_EQ(store().GetNextMiniGame(), "Mg_Pipes_1");
    // Asking for the next mini-game also moves the stored position forward once the current entry
    // is done.
    EXPECT_EQ(player().MiniGamePosition, 1);
    Won("Mg_Pipes_2");
    EXPECT_EQ(store().GetNextMiniGame(), "Mg_Pipes_2");  // advancing onto the last entry
    EXPECT_EQ(player().MiniGamePosition, 2);
    EXPECT_EQ(store().GetNextMiniGame(), "");  // on the last entry, done or not

    struct Case {
        std::vector<std::string> levels;
        int32_t position;
    };
    // All give an empty answer: an empty list, a single entry (which is already the last), and a
    // negative position.
    for (const Case& c : {Case{{}, 0}, Case{{"Mg_Pipes_0"}, 0}, Case{{"Mg_Pipes_0", "Mg_Pipes_1"}, -1}}) {
        player().MiniGameLevels = c.levels;
        player().MiniGamePosition = c.position;
        EXPECT_EQ(store().GetNextMiniGame(), "");
    }

    // Names of fewer than three parts are never done; a non-number counts as 0.
    EXPECT_FALSE(store().IsMiniGameEntryDone("Pipes_0"));
    EXPECT_FALSE(store().IsMiniGameEntryDone(""));
    Won("Mg_Pipes_1");
    // The unreadable number x counts as 0, so the entry is done because the result for level 1
    // exists.
    EXPECT_TRUE(store().IsMiniGameEntryDone("Mg_Pipes_x"));
    // Parts after the third are ignored, so this reads as entry 0 of Mg_Pipes.
    EXPECT_TRUE(store().IsMiniGameEntryDone("Mg_Pipes_0_extra"));
}

TEST_F(ProgressionQueriesTest, AMiniGameIsDoneWithAllEightLevelsAndAllGamesAreTheTwentyOneIndices) {
    auto& games = CGameData::Instance().Lists.MiniGameList;
    // Fills all 21 mini-game indices, 0 to 20, each with its eight levels won except G20_8.
    for (int32_t i = 0; i < MiniGameIndexCount; ++i) games.push_back({"G" + std::to_string(i), i});
    for (int32_t i = 0; i < MiniGameIndexCount; ++i)
        for (int level = 1; level <= 8; ++level)
            if (!(i == 20 && level == 8)) Won("G" + std::to_string(i) + "_" + std::to_string(level));
    EXPECT_TRUE(store().IsMiniGameDone(0));
    EXPECT_FALSE(store().IsMiniGameDone(20));
    EXPECT_FALSE(store().AllMiniGamesDone());
    Won("G20_8");
    EXPECT_TRUE(store().AllMiniGamesDone());
    // The position is on the last entry, so there is no next mini-game even though every game is
    // done.
    player().MiniGameLevels = {"G0_0", "G0_1", "G0_2"};
    EXPECT_EQ(store().GetNextMiniGame(), "");
    EXPECT_EQ(store().FindMiniGameByName("G3").Index, 3);
    // An unknown index returns an entry with an empty name.
    EXPECT_EQ(store().FindMiniGameByIndex(99).Name, "");
}

TEST_F(ProgressionQueriesTest, RoomsOpenedAndPlayed) {
    for (int count : {19, 20, 21}) {
        // Only the count of entries is checked: twenty copies of one scene count as all rooms
        // opened, and nineteen or twenty-one do not.
        player().OpenedRooms.assign(static_cast<size_t>(count), "Hall_1_1");
        EXPECT_EQ(store().AllRoomsOpened(), count == 20) << count;
    }
    player().OpenedRooms = {"Hall_1_1", "Attic_1_1"};
    // Only the room part before the first underscore is compared, so Attic_2_3 matches the opened
    // Attic_1_1.
    EXPECT_TRUE(store().IsRoomOpened("Attic_2_3"));
    EXPECT_TRUE(store().GetSceneResultState2("Hall_1_add"));
    // The room part must match exactly: Halls is not Hall. A bare room name with no underscore is
    // also accepted.
    EXPECT_FALSE(store().GetSceneResultState2("Halls_1_1"));
    EXPECT_TRUE(store().GetSceneResultState2("Hall"));
    EXPECT_FALSE(store().GetSceneResultState("Hall_2_1"));
    Won("Hall_1_add");
    // The Hall_2_1 query turns true once Hall_1_add has a result.
    EXPECT_TRUE(store().GetSceneResultState("Hall_2_1"));
}

TEST_F(ProgressionQueriesTest, LevelPlansAreCountedAndClassified) {
    player().LevelPlans = {{"Hall_1_1", "Minigame_Pipes", "Hall_1_add", "Shop_1", "Attic_1_1"}, {"x", "y"}};
    // Counts every entry across all plans: 5 + 2 = 7.
    EXPECT_EQ(store().CountNameListEntries(), 7);
    EXPECT_EQ(store().CountStepsOfKind(0, 4), 1);  // two regular entries, minus 1
    // A plan index past the end gives -1.
    EXPECT_EQ(store().CountStepsOfKind(2, 0), -1);
    player().LevelsPlayed = 3;
    EXPECT_EQ(store().CountPlayedSteps(), 0 + 0 + 0);
    player().LevelPlans.clear();
    EXPECT_EQ(store().CountNameListEntries(), 0);
}

TEST_F(ProgressionQueriesTest, ItemPricesKeepTheLaterPriceAndAMissingFileIsReported) {
    // Reads Texts/itemsPrices.xml under the profile fixtures. A name listed twice keeps its later
    // price, a negative price is kept as is, and an unlisted name gives -1.
    EXPECT_TRUE(store().LoadItemPrices());
    EXPECT_EQ(store().GetItemPrice("Vase"), 140);
    EXPECT_EQ(store().GetItemPrice("Clock"), 75);
    EXPECT_EQ(store().GetItemPrice("Ring"), -5);
    EXPECT_EQ(store().GetItemPrice("Bell"), -1);

    // Two failing inputs: no file at all, and an item with no price attribute. Both produce the
    // same two messages.
    for (const char* content : {static_cast<const char*>(nullptr), "<Items><Item name=\"A\"/></Items>"}) {
        TestSupport::TempDir root;
        if (content) root.Write("Texts/itemsPrices.xml", content);
        TestSupport::ContentRootScope scope(root.Path());
        Platform::DebugCapture capture;
        Platform::ResetContentReports();  // each case is a start of its own
        EXPECT_FALSE(store().LoadItemPrices());
        EXPECT_EQ(capture.Count("The file 'Texts/itemsPrices.xml' cannot be read: "), 1) << capture.Joined();
        EXPECT_EQ(capture.Count("every shopper-card item is without a price"), 1);
        // A failed load leaves no prices behind, not even those from the earlier successful load.
        EXPECT_EQ(store().GetItemPrice("Vase"), -1);
    }
}

TEST_F(ProgressionQueriesTest, DaysInARowCountFromTheStreakStartAndAGapResets) {
    const int64_t day = 86400;
    // Each step below sets the clock, updates the streak, then checks the day count, the stored
    // streak start and how many trophy calls were recorded.
    const int64_t start = clock;  // a multiple of 128: exact as a float
    struct Step {
        int64_t at;
        float days;
        float streakStart;
        size_t trophies;
    };
    // Reaching three days in a row increments trophy 19, and each further call while the count is
    // 3 increments it again. A gap of a skipped day sets both the count and the start to 0. The
    // next call then starts a new streak at that call's time.
    for (const Step& s : {Step{start, 0, static_cast<float>(start), 0},
                          Step{start + 3600, 0, static_cast<float>(start), 0},
                          Step{start + day + 10, 1, static_cast<float>(start), 0},
                          Step{start + 2 * day + 10, 2, static_cast<float>(start), 0},
                          Step{start + 3 * day + 10, 3, static_cast<float>(start), 1},
                          Step{start + 3 * day + 20, 3, static_cast<float>(start), 2},  // every call while 3
                          Step{start + 5 * day, 0, 0, 2},                               // a day skipped
                          Step{start + 5 * day + 60, 0, static_cast<float>(start + 5 * day + 60), 2}}) {
        clock = s.at;
        store().UpdateDaysInARow();
        // The trace shows the offset in seconds from the streak start, to tell failing steps
        // apart.
        SCOPED_TRACE(s.at - start);
        EXPECT_EQ(player().Statistic("DaysInARowPlaying").Value, s.days);
        EXPECT_EQ(player().Statistic("LastTimePlayed").Value, s.streakStart);
        EXPECT_EQ(trophies.size(), s.trophies);
    }
    EXPECT_EQ(trophies.front(), "increment 19");
    // The statistic created by the update is stored under the same name it carries.
    EXPECT_EQ(player().Statistics.at("LastTimePlayed").Name, "LastTimePlayed");
}

}  // namespace
