// Offering quests after a level: the chance by open quests, the second
// draw, the quest groups and the items already asked for.
#include "QuestsTestSupport.h"

namespace {

// Draws that pass and fail a chance of that percent; together they tell
// each 10 % step of the table from its neighbours.
int PassingDraw(int percent) { return percent * 327 - 1; }
int FailingDraw(int percent) { return std::min(32767, percent * 328); }

}  // namespace

TEST_F(QuestsTest, NothingIsOfferedOrDrawnBeforeTwoCompletedLevels) {
    AddQuest(1, L"vase", 1);
    for (int32_t completed : {0, 1}) {
        player().RegularLevelsCompleted = completed;
        Platform::ScriptRandom({0, 0});
        quests().MaybeOfferQuests();
        EXPECT_EQ(Platform::ScriptedDrawsLeft(), 2u);
        EXPECT_EQ(Count(QuestOffered), 0);
    }
}

TEST_F(QuestsTest, TheFirstChanceFollowsTheNumberOfOpenQuests) {
    const int chance[] = {100, 90, 80, 70, 60, 50, 40, 30, 20, 0, 0};
    for (int open = 0; open <= 10; ++open) {
        SCOPED_TRACE(open);
        for (const bool pass : {true, false}) {
            CGameData::Instance().Quests.clear();
            states().clear();
            player().QuestGroup = 1;
            player().RegularLevelsCompleted = 4;
            // Open quests, half offered and half accepted, then one to offer.
            for (int i = 0; i < open; ++i)
                AddQuest(1, L"item" + std::to_wstring(i), 1, i % 2 ? QuestAccepted : QuestOffered);
            CQuestState& next = AddQuest(1, L"next", 1);
            const int first = chance[open] == 0 ? (pass ? 0 : 32767) : pass ? PassingDraw(chance[open]) : FailingDraw(chance[open]);
            Platform::ScriptRandom({first, 32767});
            quests().MaybeOfferQuests();
            const bool offered = pass && chance[open] > 0;
            EXPECT_EQ(next.Status, offered ? QuestOffered : QuestHidden);
            EXPECT_EQ(next.OfferedAt, offered ? 4 : 0);
            // A failed first draw stops there; a first offer always draws again.
            EXPECT_EQ(Platform::ScriptedDrawsLeft(), offered ? 0u : 1u);
        }
    }
}

TEST_F(QuestsTest, AFirstOfferAlwaysDrawsASecondAtSixtyPercent) {
    const struct {
        int open;       // open quests before the call
        int hidden;     // quests that could be offered
        int secondDraw;
        int offered;    // quests offered by the call
    } cases[] = {
        {0, 3, PassingDraw(60), 2},
        {0, 3, FailingDraw(60), 1},
        {8, 3, PassingDraw(60), 2},  // 9 open after the first offer
        {0, 0, PassingDraw(60), 0},  // nothing to offer: both draws are still made
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << " open, " << c.hidden << " hidden");
        CGameData::Instance().Quests.clear();
        states().clear();
        player().QuestGroup = 1;
        player().RegularLevelsCompleted = 2;
        for (int i = 0; i < c.open; ++i) AddQuest(1, L"open" + std::to_wstring(i), 1, QuestOffered);
        for (int i = 0; i < c.hidden; ++i) AddQuest(1, L"new" + std::to_wstring(i), 1);
        Platform::ScriptRandom({0, c.secondDraw});
        quests().MaybeOfferQuests();
        EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(Count(QuestOffered), c.open + c.offered);
    }
}

TEST_F(QuestsTest, ExhaustedGroupsMoveOnOneTwoThenZero) {
    // Group 1 has nothing left: group 2 offers in the same call.
    AddQuest(1, L"done", 1, QuestCompleted);
    CQuestState& second = AddQuest(2, L"vase", 1);
    CQuestState& last = AddQuest(0, L"clock", 1);
    quests().OfferNextQuest();
    EXPECT_EQ(player().QuestGroup, 2);
    EXPECT_EQ(second.Status, QuestOffered);

    // Group 2 has nothing left: group 0, but nothing is offered in that call.
    quests().OfferNextQuest();
    EXPECT_EQ(player().QuestGroup, 0);
    EXPECT_EQ(last.Status, QuestHidden);
    quests().OfferNextQuest();
    EXPECT_EQ(last.Status, QuestOffered);

    // Group 0 with nothing left stays 0.
    quests().OfferNextQuest();
    EXPECT_EQ(player().QuestGroup, 0);
    EXPECT_EQ(Count(QuestOffered), 2);
}

TEST_F(QuestsTest, AQuestForAnItemAlreadyAskedForIsSkipped) {
    AddQuest(1, L"Vase", 1, QuestAccepted);
    CQuestState& sameItem = AddQuest(1, L"vASE", 1);
    CQuestState& other = AddQuest(1, L"clock", 1);
    quests().OfferNextQuest();
    EXPECT_EQ(sameItem.Status, QuestHidden);
    EXPECT_EQ(other.Status, QuestOffered);
    // An offered quest blocks nothing.
    CQuestState& sameAsOffered = AddQuest(1, L"clock", 1);
    quests().OfferNextQuest();
    EXPECT_EQ(sameAsOffered.Status, QuestOffered);
}

TEST_F(QuestsTest, SavedStatesOfQuestsTheTableDoesNotHoldAreLeftOut) {
    AddQuest(1, L"vase", 1, QuestOffered);
    CQuestState stray;
    stray.QuestIndex = 7;
    stray.Status = QuestOffered;
    states().push_back(stray);
    stray.Status = QuestHidden;
    stray.QuestIndex = -1;
    states().push_back(stray);
    EXPECT_EQ(quests().GetOfferedQuests().size(), 1u);
    player().QuestGroup = 0;  // a missing quest would read as group 0
    quests().OfferNextQuest();
    EXPECT_EQ(states().back().Status, QuestHidden);
    quests().AcceptQuest(1);  // no such position: nothing
    quests().AcceptQuest(-1);
    EXPECT_EQ(Count(QuestAccepted), 0);
    EXPECT_FALSE(quests().IsAcceptedQuestDone(0));
}

TEST_F(QuestsTest, TheOldestOfferIsFoundByQuestIndex) {
    player().RegularLevelsCompleted = 9;
    EXPECT_EQ(quests().GetOldestOfferLevel(), 9 - 1000);
    AddQuest(1, L"a", 1);
    AddQuest(1, L"b", 1);
    AddQuest(1, L"c", 1);
    // States saved in another order than the table's.
    std::swap(states()[0], states()[2]);
    states()[0].Status = QuestOffered;  // quest 2
    states()[0].OfferedAt = 6;
    states()[1].Status = QuestOffered;  // quest 1
    states()[1].OfferedAt = 4;
    states()[2].Status = QuestOffered;  // quest 0, never stamped
    EXPECT_EQ(quests().GetOldestOfferLevel(), 5);
}
