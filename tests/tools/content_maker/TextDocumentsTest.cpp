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
    for (const Case& c : cases)
        EXPECT_EQ(FindTextRuleError({c.id, c.text}).empty(), c.ok) << c.id << ": " << FindTextRuleError({c.id, c.text});
}

TEST(TextDocumentsTest, EveryTableKeepsTheRulesAndNamesEachIdOnce) {
    for (const auto& document : ContentMaker::TextDocuments()) {
        std::set<std::string> ids;
        for (const auto& entry : document.entries) {
            EXPECT_TRUE(ids.insert(entry.id).second) << document.name << " repeats " << entry.id;
            EXPECT_EQ(FindTextRuleError(entry), "") << document.name;
        }
    }
}

TEST(TextDocumentsTest, XmlWriterEscapesWhatTheReaderGetsBack) {
    TestSupport::TempDir dir;
    ContentMaker::XmlWriter xml;
    xml.Open("Root", {{"a", "x & y < \"z\" > 'w'"}}).Leaf("Child", {}, "1 < 2 & 3").Close();
    dir.Write("doc.xml", xml.Text());
    const auto document = Core::Xml::CDocument::Load((dir.Path() / "doc.xml").string());
    EXPECT_EQ(document.Root().Attribute<std::string>("a"), "x & y < \"z\" > 'w'");
    EXPECT_EQ(document.Root().FirstChild().Text(), "1 < 2 & 3");
}

}  // namespace
