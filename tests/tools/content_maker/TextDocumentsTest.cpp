/*
 * Tests the text tables the content maker writes. FindTextRuleError is tried on single entries,
 * where an empty result means the entry passes, and then on every entry of every table from
 * TextDocuments(), which must also name each id once. The trophy texts must hold the counts given.
 * XmlWriter's escaping must survive a round trip through the game's XML reader.
 */
#include <gtest/gtest.h>

#include <set>

#include "TextDocuments.h"
#include "XmlWriter.h"
#include "core/Xml/XmlDocument.h"
#include "support/TestSupport.h"

namespace {

using ContentMaker::FindTextRuleError;

TEST(TextDocumentsTest, TextRules) {
    struct Case {
        const char* id;
        const char* text;
        bool ok;
    };
    // Each case pairs an id with its text, since a rule can hang on the id: the two button
    // captions differ only in length, twelve characters passing and eighteen failing.
    const Case cases[] = {
        {"Greeting", "Welcome back, {0}!", true},
        {"Wait", "Loading…", true},
        {"TwoSentences", "One sentence. And another.", true},
        {"Price", "Costs 2,50 €™", true},
        {"LoneStop", "Welcome.", false},  // would read as the reference "Welcome" + ""
        {"Arrow", "Go →", false},         // no font carries it
        {"Lines", "Story\n\nThe writers", true},  // line breaks need no glyph
        {"BtnLong", "A caption too long", false},
        {"BtnShort", "Twelve chars", true},
    };
    // On a mismatch the message shows the rule's own error, so a case expected to fail but passing
    // prints an empty one.
    for (const Case& c : cases)
        EXPECT_EQ(FindTextRuleError({c.id, c.text}).empty(), c.ok) << c.id << ": " << FindTextRuleError({c.id, c.text});
}

TEST(TextDocumentsTest, EveryTableKeepsTheRulesAndNamesEachIdOnce) {
    for (const auto& document : ContentMaker::TextDocuments()) {
        std::set<std::string> ids;
        for (const auto& entry : document.entries) {
            // std::set::insert returns false in second for an id already seen, so each repeat
            // fails once and is named.
            EXPECT_TRUE(ids.insert(entry.id).second) << document.name << " repeats " << entry.id;
            EXPECT_EQ(FindTextRuleError(entry), "") << document.name;
        }
    }
}

// A trophy's text names the count the game awards it by: the click
// penalty's trophy comes after ten hidden-object levels (mini-games between
// them do not count), the marathon after three hours in one sitting.
TEST(TextDocumentsTest, TrophyTextsNameTheCountsTheGameAwardsThemBy) {
    const ContentMaker::TextDocument trophies = ContentMaker::TrophyTexts();
    // An id missing from the table gives an empty text, in which find never matches, so that case
    // fails and prints an empty text.
    auto text = [&](const std::string& id) {
        for (const auto& entry : trophies.entries)
            if (entry.id == id) return entry.text;
        return std::string();
    };
    const std::pair<const char*, const char*> cases[] = {
        {"Trophy_0", "five items found within five seconds"},
        {"Trophy_2", "five cards in a row"},
        {"Trophy_3", "in under a minute"},
        {"Trophy_11", "three levels in a row without hints"},
        {"Trophy_17", "three hours of play at once"},
        {"Trophy_18", "eight hours of play in all"},
        {"Trophy_19", "three days in a row"},
        {"Trophy_27", "ten levels in a row without a click penalty"},
        {"Trophy_30", "four cards"},
        {"Trophy_16_plural", "{0} gems"},
    };
    for (const auto& [id, words] : cases) EXPECT_NE(text(id).find(words), std::string::npos) << id << ": " << text(id);
}

TEST(TextDocumentsTest, XmlWriterEscapesWhatTheReaderGetsBack) {
    TestSupport::TempDir dir;
    ContentMaker::XmlWriter xml;
    // The attribute holds all five characters XML escapes, and the child's text needs & and <
    // escaped; the file goes to disk so the game's own loader reads it back.
    xml.Open("Root", {{"a", "x & y < \"z\" > 'w'"}}).Leaf("Child", {}, "1 < 2 & 3").Close();
    dir.Write("doc.xml", xml.Text());
    const auto document = Core::Xml::CDocument::Load((dir.Path() / "doc.xml").string());
    EXPECT_EQ(document.Root().Attribute<std::string>("a"), "x & y < \"z\" > 'w'");
    EXPECT_EQ(document.Root().FirstChild().Text(), "1 < 2 & 3");
}

}  // namespace
