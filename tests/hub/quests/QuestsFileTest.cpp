// The quest table from ".\Texts\quests.xml", and the profile store's hooks.
#include "QuestsTestSupport.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"

namespace {

std::string Quest(const std::string& title, const std::string& item, const std::string& required,
                  const std::string& group) {
    // Builds a Quest element with nine children. They are read by position, from the second child
    // onward, into Text1, Text2, Text3, Reward, Text5, Item, Required and Group. The first child's
    // text is not checked by these tests.
    return "<Quest><Id>x</Id><T>" + title + "</T><G>Bill</G><I>" + item + " text</I><R>100</R><D>About " + title +
           "</D><N>" + item + "</N><C>" + required + "</C><P>" + group + "</P></Quest>";
}

}  // namespace

TEST_F(QuestsTest, QuestsAreReadByPosition) {
    temp.Write("Texts/quests.xml", "<Root><List>" + Quest("Lost vases", "vase", "2", "1") +
                                       Quest("Old clock", "clock", "1", "2") + Quest("L\xC3\xA4mp", "lamp", "x", "") +
                                       "</List><Other/></Root>");
    quests().LoadQuestsFile();
    const std::vector<CQuestInfo>& table = quests().GetQuestTable();
    ASSERT_EQ(table.size(), 3u);
    // Each quest's Index is its position in the list.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(table[static_cast<size_t>(i)].Index, i);
    const CQuestInfo& first = table[0];
    EXPECT_EQ(first.Text1, L"Lost vases");
    EXPECT_EQ(first.Text2, L"Bill");
    EXPECT_EQ(first.Text3, L"vase text");
    EXPECT_EQ(first.Reward, L"100");
    EXPECT_EQ(first.Text5, L"About Lost vases");
    EXPECT_EQ(first.Item, L"vase");
    EXPECT_EQ(first.Required, 2);
    EXPECT_EQ(first.Group, 1);
    EXPECT_EQ(table[1].Group, 2);
    // UTF-8 text, and numbers read as atoi reads them.
    EXPECT_EQ(table[2].Text1, L"L\u00E4mp");
    // "x" and an empty group read as 0, so a bad number does not reject the quest.
    EXPECT_EQ(table[2].Required, 0);
    EXPECT_EQ(table[2].Group, 0);

    // The table is read once: with quests in it the file is not read again.
    quests().LoadQuestsFile();
    EXPECT_EQ(quests().GetQuestTable().size(), 3u);
}

TEST_F(QuestsTest, AFaultyQuestsFileIsReportedAndAppendsNothing) {
    const struct {
        const char* name;
        std::string text;  // empty: no file
        const char* report;
    } cases[] = {
        {"no file", "", "the file is missing"},
        {"malformed", "<Root><List>", "malformed XML"},
        {"no list", "<Root/>", "missing child element"},
        // A good quest first: nothing of the file is kept.
        {"eight children",
         "<Root><List>" + Quest("Good", "vase", "1", "1") + "<Quest><a/><b/><c/><d/><e/><f/><g/><h/></Quest></List></Root>",
         "a quest has 8 of its 9 children"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed first so that the "no file" case really has none, whatever an
        // earlier case wrote.
        std::filesystem::remove(temp.Path() / "Texts/quests.xml");
        if (!c.text.empty()) temp.Write("Texts/quests.xml", c.text);
        Platform::DebugCapture debug;
        Platform::ResetContentReports();  // each case is a start of its own
        quests().LoadQuestsFile();
        EXPECT_TRUE(quests().GetQuestTable().empty());
        // Exactly one report is expected per case. It carries the common prefix with the file
        // path, then the case's own reason.
        ASSERT_EQ(debug.Messages().size(), 1u);
        EXPECT_NE(debug.Joined().find("The file 'Texts/quests.xml' cannot be read: "), std::string::npos) << debug.Joined();
        EXPECT_NE(debug.Joined().find(c.report), std::string::npos) << debug.Joined();
    }

    // An empty list is a valid table of no quests.
    temp.Write("Texts/quests.xml", "<Quests><List/></Quests>");
    Platform::DebugCapture debug;
    quests().LoadQuestsFile();
    EXPECT_TRUE(quests().GetQuestTable().empty());
    EXPECT_TRUE(debug.Messages().empty());
}

TEST_F(QuestsTest, TheStoreReadsTheTableAndGivesNewPlayersTheirStatesThroughTheHooks) {
    temp.Write("Texts/quests.xml",
               "<Root><List>" + Quest("A", "vase", "2", "1") + Quest("B", "clock", "3", "1") + "</List></Root>");
    // The store reads the table only through the installed hooks.
    InstallQuestHooks(store().GetHooks());
    store().GetHooks().LoadQuestsFile();
    ASSERT_EQ(quests().GetQuestTable().size(), 2u);

    // A new player gets one hidden, unstamped state for each quest in the table, in table order,
    // with Required copied from the quest.
    store().InitNewPlayer(L"Ann");
    const std::vector<CQuestState>& made = store().GetPlayers().at(L"Ann").QuestStates;
    ASSERT_EQ(made.size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        const CQuestState& state = made[static_cast<size_t>(i)];
        EXPECT_EQ(state.QuestIndex, i);
        EXPECT_EQ(state.Status, QuestHidden);
        EXPECT_EQ(state.OfferedAt, 0);
        EXPECT_EQ(state.Collected, 0);
    }
    EXPECT_EQ(made[0].Required, 2);
    EXPECT_EQ(made[1].Required, 3);

    // A second pass adds no state twice.
    CPlayerProfile& ann = store().GetPlayers().at(L"Ann");
    // The call returns 2 while the state count stays 2, so its result is not the number of states
    // added.
    EXPECT_EQ(quests().InitPlayerQuests(ann), 2);
    EXPECT_EQ(ann.QuestStates.size(), 2u);
}
