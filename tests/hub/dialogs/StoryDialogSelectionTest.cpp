// Selecting story dialogs by Id, by level key and by conversation number,
// and the player's seen marks.
#include "StoryDialogsTestSupport.h"

namespace {

// The Id of the selected item, "" when nothing is selected.
std::wstring Selected() {
    // GetSelected can return null, and that case maps to an empty string so a failed selection can
    // be checked against L"" like any Id.
    const xml::DialogItem* item = CDialogsData::Get().GetSelected();
    return item ? std::wstring(*item->Id()) : L"";
}

}  // namespace

TEST_F(StoryDialogsTest, AnItemIsSelectedByItsExactIdAndTheAskedLines) {
    // The three items cover both sides: Welcome has lines on both, LateOnly has an empty Before
    // and a filled After, and NoAfter has no After at all.
    WriteDialogs(Item("Welcome") +
                 "<DialogItem Id=\"LateOnly\"><Before/><After><Dialog Text=\"x\"/></After></DialogItem>"
                 "<DialogItem Id=\"NoAfter\"><Before><Dialog Text=\"x\"/></Before></DialogItem>");
    // Passing false asks for the After lines. The current key is the Id exactly as it was passed.
    EXPECT_TRUE(SelectStoryDialog(L"Welcome", false));
    EXPECT_EQ(GetCurrentDialogKey(), L"Welcome");
    EXPECT_FALSE(IsCurrentDialogBefore());
    EXPECT_EQ(Selected(), L"Welcome");

    // A failed selection empties the key and the selection, not the before flag.
    for (const auto& [key, before] : {std::pair{L"welcome", true}, std::pair{L"LateOnly", true},
                                      std::pair{L"NoAfter", false}, std::pair{L"Nobody", true}}) {
        // Each case fails for its own reason. "welcome" differs from the Id only by case, LateOnly
        // has no Before lines, NoAfter has no After lines, and Nobody has no item.
        SCOPED_TRACE(testing::Message() << key << " " << before);
        EXPECT_FALSE(SelectStoryDialog(key, before));
        EXPECT_EQ(GetCurrentDialogKey(), L"");
        EXPECT_EQ(Selected(), L"");
        // The flag reads false here even when true was asked, because it is still the false from
        // the Welcome selection.
        EXPECT_FALSE(IsCurrentDialogBefore());
    }
    EXPECT_TRUE(SelectStoryDialog(L"LateOnly", false));
    // A successful selection is what sets the before flag, so it is true only after this Before
    // selection.
    EXPECT_TRUE(SelectStoryDialog(L"NoAfter", true));
    EXPECT_TRUE(IsCurrentDialogBefore());
}

TEST_F(StoryDialogsTest, ExtraLevelKeysFollowTheLastCounterMarkSeen) {
    WriteDialogs(Item("Extra1") + Item("Extra3") + Item("Extra4"));
    // With no seen marks the counter starts at 1. The key becomes EHO1, and its DNAliases entry
    // gives the item Extra1.
    EXPECT_TRUE(StartStoryDialog("Entryway_1_add", true));
    EXPECT_EQ(GetStoryDialogKind(), 1);
    EXPECT_EQ(GetCurrentDialogKey(), L"EHO1");
    EXPECT_EQ(Selected(), L"Extra1");

    // The marks that are not EHO marks are ignored, so the last counter mark is EHO3_before. A
    // Before request then takes the next counter, 4 (EHO4 → Extra4), and an After request stays on
    // 3 (EHO3 → Extra3).
    Seen() = {L"EHO1_before", L"EHO3_before", L"Gostraighttomainupgradescreen_before", L"AfterHOlevel1_after"};
    EXPECT_TRUE(StartStoryDialog("Attic_2_add", true));
    EXPECT_EQ(GetCurrentDialogKey(), L"EHO4");
    EXPECT_EQ(Selected(), L"Extra4");
    EXPECT_TRUE(StartStoryDialog("Attic_2_add", false));
    EXPECT_EQ(GetCurrentDialogKey(), L"EHO3");
    EXPECT_EQ(Selected(), L"Extra3");

    // A counter key without an alias selects nothing.
    Seen().push_back(L"EHO4_before");
    // The next counter is now 5, and the fixture's DNAliases has no EHO5 entry.
    EXPECT_FALSE(StartStoryDialog("Attic_2_add", true));
    EXPECT_EQ(GetCurrentDialogKey(), L"");
}

TEST_F(StoryDialogsTest, MiniGameKeysGoThroughTheirAliasAndKeepTheRequestedKey) {
    WriteDialogs(Item("GardenPuzzle"));
    // The second part, Pond, maps through DNAliases to Garden. Joined with the third part, Puzzle,
    // that names the item GardenPuzzle.
    EXPECT_TRUE(StartStoryDialog("MGT_Pond_Puzzle_more", true));
    EXPECT_EQ(GetStoryDialogKind(), 2);
    EXPECT_EQ(GetCurrentDialogKey(), L"MGT_Pond_Puzzle_more");
    EXPECT_EQ(Selected(), L"GardenPuzzle");

    // A plain key selects nothing and leaves the selection as it was.
    EXPECT_FALSE(StartStoryDialog("Level_1", true));
    EXPECT_EQ(GetStoryDialogKind(), 0);
    EXPECT_EQ(GetCurrentDialogKey(), L"MGT_Pond_Puzzle_more");
    EXPECT_EQ(Selected(), L"GardenPuzzle");

    // Too few parts, or an alias without an item: nothing selected.
    for (const char* key : {"MGT_Pond", "MGT_Lake_Puzzle"}) {
        SCOPED_TRACE(key);
        // Each case first selects an item so that the failed call is seen to empty the selection.
        EXPECT_TRUE(SelectStoryDialog(L"GardenPuzzle", true));
        EXPECT_FALSE(StartStoryDialog(key, true));
        EXPECT_EQ(GetCurrentDialogKey(), L"");
        EXPECT_EQ(Selected(), L"");
    }
}

TEST_F(StoryDialogsTest, ConversationsGoByThreeUpgrades) {
    WriteDialogs(Item("Conversation0") + Item("Conversation1") + Item("Conversation2"));
    // The number is divided by three upgrades per conversation: 0 and 2 give 0, 5 gives 1, 6 gives
    // 2, and 9 gives 3, for which there is no item.
    const std::pair<int, const wchar_t*> cases[] = {{0, L"Conversation0"}, {2, L"Conversation0"},
                                                    {5, L"Conversation1"}, {6, L"Conversation2"}};
    for (const auto& [n, id] : cases) {
        EXPECT_TRUE(SelectConversation(n)) << n;
        EXPECT_EQ(Selected(), id);
        EXPECT_TRUE(IsCurrentDialogBefore());
    }
    EXPECT_FALSE(SelectConversation(9));
}

TEST_F(StoryDialogsTest, SeenMarksAreAppendedAndFound) {
    EXPECT_FALSE(WasStoryDialogSeen(L"AfterHOlevel1", true));
    MarkStoryDialogSeen(L"AfterHOlevel1", true);
    EXPECT_TRUE(WasStoryDialogSeen(L"AfterHOlevel1", true));
    EXPECT_FALSE(WasStoryDialogSeen(L"AfterHOlevel1", false));
    MarkStoryDialogSeen(L"AfterHOlevel1", true);
    MarkStoryDialogSeen(L"AfterHOlevel1", false);
    // A mark is the key with "_before" or "_after" appended. A repeated mark is appended again
    // rather than skipped.
    EXPECT_EQ(Seen(), (std::vector<std::wstring>{L"AfterHOlevel1_before", L"AfterHOlevel1_before",
                                                 L"AfterHOlevel1_after"}));
    EXPECT_TRUE(WasStoryDialogSeen(L"AfterHOlevel1", true));
    EXPECT_EQ(Seen().size(), 3u);  // asking consumes nothing
}
