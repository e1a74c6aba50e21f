// Accepting and completing quests, and counting found quest items.
#include "QuestsTestSupport.h"
#include "game/trophies/TrophyNumbers.h"

namespace {

void Found(std::initializer_list<const wchar_t*> names) {
    // Each name is appended to the current player's inventory as a separate item.
    for (const wchar_t* name : names) CProfileManager::Instance().GetCurrentPlayer().Inventory.push_back({name, 30});
}

}  // namespace

TEST_F(QuestsTest, FurtherCopiesMergeIntoTheCountAndCopiesPastItGetABlank) {
    CQuestState& quest = AddQuest(1, L"X", 2, QuestAccepted);
    // Three copies of X against a required count of 2. Two copies fill the count, one of those
    // stays in the inventory, and the third gets a trailing blank so it no longer matches the item
    // name.
    Found({L"X", L"other", L"X", L"X"});
    quests().UpdateQuestItems();
    EXPECT_EQ(quest.Collected, 2);
    EXPECT_EQ(Inventory(), (std::vector<std::wstring>{L"other", L"X", L"X "}));
    // A second pass changes nothing, because "X " no longer matches and the kept X has already
    // been counted.
    quests().UpdateQuestItems();
    EXPECT_EQ(quest.Collected, 2);
    EXPECT_EQ(Inventory(), (std::vector<std::wstring>{L"other", L"X", L"X "}));
    EXPECT_TRUE(quests().IsAcceptedQuestDone(0));

    // Found again once the count is full: an ordinary item.
    Found({L"X"});
    quests().UpdateQuestItems();
    EXPECT_EQ(quest.Collected, 2);
    EXPECT_EQ(Inventory(), (std::vector<std::wstring>{L"other", L"X", L"X ", L"X "}));
}

TEST_F(QuestsTest, ACountAlreadyPastTheRequiredOneKeepsTheFoundItems) {
    // Saved data: more counted than asked for.
    CQuestState& quest = AddQuest(1, L"X", 1, QuestAccepted);
    // Collected stays 3 rather than dropping to the required 1. Of the two found copies one is
    // kept and the other gets the blank.
    quest.Collected = 3;
    Found({L"X", L"X"});
    quests().UpdateQuestItems();
    EXPECT_EQ(quest.Collected, 3);
    EXPECT_EQ(Inventory(), (std::vector<std::wstring>{L"X", L"X "}));
    EXPECT_TRUE(quests().IsAcceptedQuestDone(0));
}

TEST_F(QuestsTest, AcceptingCountsTheCopiesAlreadyFound) {
    AddQuest(1, L"clock", 1, QuestOffered);
    CQuestState& vases = AddQuest(1, L"vase", 3, QuestOffered);
    Found({L"vase", L"vase"});
    // AcceptQuest takes a position among the offered quests, so 1 is the vase quest, after the
    // clock. Both found vases count toward its 3, and one stays in the inventory.
    quests().AcceptQuest(1);
    EXPECT_EQ(vases.Status, QuestAccepted);
    EXPECT_EQ(vases.Collected, 2);
    EXPECT_EQ(Inventory(), std::vector<std::wstring>{L"vase"});
    EXPECT_FALSE(quests().IsAcceptedQuestDone(0));
    ASSERT_EQ(SoundsPlayed().size(), 1u);
    EXPECT_NE(SoundsPlayed()[0].find("congrat_1"), std::string::npos);
    EXPECT_EQ(quests().GetAcceptedItemNames(), std::vector<std::wstring>{L"vase"});
}

TEST_F(QuestsTest, ItemNamesMatchIgnoringCaseOnlyForIsItemNeeded) {
    AddQuest(1, L"Vase", 1, QuestAccepted);
    // IsItemNeeded ignores case but not the trailing blank. The lookups below need an exact match,
    // and a miss gives an empty quest or -1.
    EXPECT_TRUE(quests().IsItemNeeded(L"vASE"));
    EXPECT_FALSE(quests().IsItemNeeded(L"vase "));
    EXPECT_EQ(quests().FindAcceptedQuestByItem(L"Vase").Index, 0);
    EXPECT_EQ(quests().FindAcceptedQuestByItem(L"vase").Text1, L"");
    EXPECT_EQ(quests().GetQuestIndexByItem(L"vase"), -1);
    // Needed by case only: the copy belongs to no quest and stays.
    Found({L"vase", L"vase"});
    quests().UpdateQuestItems();
    EXPECT_EQ(states()[0].Collected, 0);
    EXPECT_EQ(Inventory().size(), 2u);
}

TEST_F(QuestsTest, CompletingPlaysTheSoundAndCountsTheQuestTrophy) {
    AddQuest(1, L"clock", 1, QuestAccepted);
    CQuestState& done = AddQuest(1, L"vase", 1, QuestAccepted);
    done.Collected = 1;
    // Only the second accepted quest, the vase, is completed. The clock quest stays accepted.
    quests().CompleteQuest(1);
    EXPECT_EQ(done.Status, QuestCompleted);
    EXPECT_EQ(states()[0].Status, QuestAccepted);
    ASSERT_EQ(SoundsPlayed().size(), 1u);
    EXPECT_NE(SoundsPlayed()[0].find("congrat_2"), std::string::npos);
    EXPECT_EQ(player().TrophyCounters.at(Trophy::QuestCompleted), 1);
    EXPECT_EQ(quests().GetQuestByIndex(1).Item, L"vase");
    // An index past the table gives an empty quest instead of failing.
    EXPECT_EQ(quests().GetQuestByIndex(5).Item, L"");
}
