// Reading "./Texts/Dialogs.xml" into the tree, and the report of a file
// that cannot be read.
#include "StoryDialogsTestSupport.h"
#include "hub/dialogs/DialogLineReader.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"

namespace {

// An absent Text attribute reads "<absent>" and an empty one reads "", so the checks can tell the
// two apart.
std::wstring TextOf(const xml::Dialog& line) { return line.Text() ? std::wstring(*line.Text()) : L"<absent>"; }

}  // namespace

TEST_F(StoryDialogsTest, TheTreeFollowsTheFileLeniently) {
    temp.Write("Texts/Dialogs.xml",
               "<DialogData>\n"
               "  <Dialogs>\n"
               "    <DialogItem Id=\"A\" Extra=\"ignored\">\n"
               "      <After><Dialog Speaker=\"Bill\" Text=\"late\"/></After>\n"
               "      <Before><Dialog Speaker=\"Bill\" Anim=\"lookforward\">text inside</Dialog>"
               "<Dialog Text=\"\"/></Before>\n"
               "    </DialogItem>\n"
               "    <DialogItem Id=\"B\"><Before><Dialog Text=\"kept\"/><Other/><Dialog Text=\"lost\"/></Before></DialogItem>\n"
               "    <Unknown/>\n"
               "    <DialogItem Id=\"C\"/>\n"
               "  </Dialogs>\n"
               "  <Dialogs><DialogItem Id=\"D\"/></Dialogs>\n"
               "</DialogData>");
    const CDialogsData& data = CDialogsData::Get();
    // Both Dialogs elements are in the document, but the items come from the first one only: item
    // D, in the second, is not among the two items.
    EXPECT_EQ(data.GetDocument().Dialogs().size(), 2u);
    const auto* items = data.GetItems();
    ASSERT_NE(items, nullptr);
    // An unknown element ends its parent's content: item C is lost.
    ASSERT_EQ(items->size(), 2u);

    const xml::DialogItem& a = (*items)[0];
    EXPECT_EQ(*a.Id(), L"A");
    // After before Before: both are read.
    ASSERT_EQ(a.Before().size(), 1u);
    ASSERT_EQ(a.After().size(), 1u);
    const auto& before = a.Before().front().Dialog();
    ASSERT_EQ(before.size(), 2u);
    // Text given as element content is not taken as the Text attribute.
    EXPECT_EQ(TextOf(before[0]), L"<absent>");
    EXPECT_EQ(*before[0].Anim(), L"lookforward");
    EXPECT_EQ(TextOf(before[1]), L"");
    EXPECT_FALSE(before[1].Speaker());
    EXPECT_EQ(TextOf(a.After().front().Dialog()[0]), L"late");

    // Item B keeps only "kept" because the unknown <Other/> ends its Before content, and "lost"
    // after it is never read.
    const auto& b = (*items)[1].Before().front().Dialog();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(TextOf(b[0]), L"kept");

    // A root without children gives empty sequences and no items.
    temp.Write("Texts/Dialogs.xml", "<DialogData/>");
    // Load reads the rewritten file again. A root with no Dialogs element then gives a null item
    // list rather than an empty one.
    CDialogsData::Get().Load();
    EXPECT_TRUE(CDialogsData::Get().GetDocument().Dialogs().empty());
    EXPECT_EQ(CDialogsData::Get().GetItems(), nullptr);
}

TEST_F(StoryDialogsTest, AnUnreadableFileIsReportedOnceAndSelectsNothing) {
    const struct {
        const char* name;
        // A null text stands for the case where no file is written.
        const char* text;  // null: no file
        const char* reason;
    } cases[] = {
        {"missing", nullptr, "the file is missing"},
        {"broken", "<DialogData><Dialogs>", "line 1, column 22: input ended before all started tags were ended"},
        {"another root", "<Dialog Speaker=\"Bill\"/>", "expected element 'DialogData' instead of 'Dialog'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDialogsData::ResetForTests();
        ResetStoryDialogSelection();
        // The file is removed before each case so that the missing case really has no file and the
        // others hold only their own text.
        std::filesystem::remove(temp.Path() / "Texts/Dialogs.xml");
        if (c.text) temp.Write("Texts/Dialogs.xml", c.text);
        Platform::DebugCapture debug;
        // Without this reset, a case's report could be held back as one already given in an
        // earlier case.
        Platform::ResetContentReports();  // each case is a start of its own
        // Five ways of starting a dialog all fail here, yet the check below expects exactly one
        // message, so the file's error is reported once however often it is read.
        EXPECT_FALSE(SelectStoryDialog(L"A", true));
        EXPECT_FALSE(SelectConversation(0));
        EXPECT_FALSE(StartStoryDialog("Entryway_1_add", true));
        CDialogLineReader reader;
        EXPECT_TRUE(reader.Advance().IsFinished());
        ASSERT_EQ(debug.Messages().size(), 1u) << debug.Joined();
        EXPECT_NE(debug.Joined().find("The file 'Texts/Dialogs.xml' cannot be read: "), std::string::npos) << debug.Joined();
        EXPECT_NE(debug.Joined().find(c.reason), std::string::npos) << debug.Joined();
    }
}
