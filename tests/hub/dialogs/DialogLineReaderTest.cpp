// Reading the selected dialog piece by piece, and cutting texts into pieces.
#include "StoryDialogsTestSupport.h"
#include "hub/dialogs/DialogLineReader.h"
#include "hub/dialogs/SplitDialogText.h"
#include "platform/WideString.h"

namespace {

// Speaker, anim and text of every Advance until the reader finishes.
std::vector<std::wstring> ReadAll(CDialogLineReader& reader) {
    // Each entry is speaker, anim and text joined by bars, so an empty field leaves two bars side
    // by side, as in "||Bye" for a line with only a text.
    std::vector<std::wstring> seen;
    // Advance runs before the getters are read, so the call that finishes adds nothing. The guard
    // of 50 calls makes a reader that never finishes fail the comparison instead of hanging the
    // test.
    for (int guard = 0; guard < 50 && !reader.Advance().IsFinished(); ++guard)
        seen.push_back(reader.GetSpeaker() + L"|" + reader.GetAnim() + L"|" + reader.GetText());
    return seen;
}

}  // namespace

TEST_F(StoryDialogsTest, TheReaderGivesEachPieceOfEachLineThenFinishesForGood) {
    // Two runs of 150 letters, each ending in a full stop, make one line too long for a single
    // piece. It is expected back as two pieces with the same speaker, and the second has no anim.
    const std::string longText(150, 'a');
    WriteDialogs("<DialogItem Id=\"Talk\"><Before>"
                 "<Dialog Speaker=\"Bill\" Text=\"Hello, {0}!\" Anim=\"lookforward\"/>"
                 "<Dialog Speaker=\"Zoz\" Text=\"\" Anim=\"disappear\"/>"
                 "<Dialog Speaker=\"Bill\" Text=\"" + longText + ". " + longText + ".\"/>"
                 "<Dialog Text=\"Bye\"/>"
                 "</Before><After><Dialog Speaker=\"Zoz\" Text=\"After\"/></After></DialogItem>");
    // The first line's "{0}" is expected to read "Ann", and both the save data and the current
    // profile carry that name.
    CGameData::Instance().SaveData.CurrentPlayerName = L"Ann";
    CProfileManager::Instance().GetCurrentPlayer().Name = L"Ann";
    // True selects the Before lines; the false at the later call selects the After lines, which
    // the second reader reads.
    ASSERT_TRUE(SelectStoryDialog(L"Talk", true));

    CDialogLineReader reader;
    const std::wstring wide(longText.begin(), longText.end());
    EXPECT_EQ(ReadAll(reader), (std::vector<std::wstring>{L"Bill|lookforward|Hello, Ann!", L"Zoz|disappear|",
                                                          L"Bill||" + wide + L".", L"Bill||" + wide + L".", L"||Bye"}));
    EXPECT_TRUE(reader.IsFinished());
    // A finished reader's text is empty.
    EXPECT_EQ(reader.GetText(), L"");
    // Finished for good, even with another dialog selected.
    ASSERT_TRUE(SelectStoryDialog(L"Talk", false));
    // The first reader was already finished, so a new selection does not restart it.
    EXPECT_TRUE(reader.Advance().IsFinished());

    CDialogLineReader after;
    EXPECT_EQ(ReadAll(after), std::vector<std::wstring>{L"Zoz||After"});

    // Nothing selected: finished at once.
    EXPECT_FALSE(SelectStoryDialog(L"None", true));
    CDialogLineReader none;
    EXPECT_TRUE(none.Advance().IsFinished());
}

TEST(SplitDialogText, CutsOnlyAtSentenceEnds) {
    const struct {
        const wchar_t* text;
        int max;
        std::vector<std::wstring> pieces;
    } cases[] = {
        {L"Hi. I am Mr. Brown. Bye!", 230, {L"Hi. I am Mr. Brown. Bye!"}},
        {L"Hi. I am Mr. Brown. Bye!", 10, {L"Hi.", L"I am Mr. Brown.", L"Bye!"}},
        {L"Wait... what?", 10, {L"Wait...", L"what?"}},
        {L"It costs 3.50 now.", 5, {L"It costs 3.50 now."}},
        {L"He said \"Go.\" Then he left.", 10, {L"He said \"Go.\"", L"Then he left."}},
        {L"Done. ", 3, {L"Done."}},  // no page of blanks alone
        {L"One. Two.", 4, {L"One.", L"Two."}},
        {L"Mr. Smith met Mr. Brown.", 5, {L"Mr. Smith met Mr. Brown."}},
        {L"Dr. Who? Mrs. Hill! Yes.", 8, {L"Dr. Who?", L"Mrs. Hill!", L"Yes."}},
        {L"\u3002Far\u3002East", 4, {L"\u3002", L"Far\u3002", L"East"}},
        {L"", 230, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << Platform::WideToUtf8(c.text) << " / " << c.max);
        EXPECT_EQ(SplitDialogText(c.text, c.max), c.pieces);
    }
}
