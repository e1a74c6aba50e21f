/*
 * Checks CFunFactsAndTips against a text file written into a temporary content root. The count of
 * completed levels fixes a 46-id order, a start position and a title. Paging clamps at both ends,
 * and texts come from the shared text store. The store is cleared before and after each test, so
 * it loads this file and no content left by another test. A last test covers Core::StartsWith with
 * and without case folding.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/StringUtils.h"
#include "core/text/TextStore.h"
#include "game/FunFactsAndTips.h"
#include "support/TestSupport.h"

namespace {

class FunFactsAndTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write("Texts/FunFactsAndTips.xml",
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument><texts>"
                      "<text ID=\"GameTipTitle\" Text=\"Tip\"/>"
                      "<text ID=\"FunFuctsTitle\" Text=\"Fact\"/>"
                      "<text ID=\"A1\" Text=\"Look closely.\"/>"
                      "<text ID=\"B1\" Text=\"Old houses creak.\"/>"
                      "</texts></TextDocument>\n");
        // Emptied after the file is written, so the next lookup loads these texts and nothing
        // cached by an earlier test.
        Core::TextStore::Instance().Clear();
    }
    void TearDown() override { Core::TextStore::Instance().Clear(); }

    // Declared before root, so the folder exists when the scope points at its path and is removed
    // only after the scope has ended.
    TestSupport::TempDir content;
    TestSupport::ContentRootScope root{content.Path()};
};

// In every case the position is the count modulo 46: 47 gives 1 and 91 gives 45. The title follows
// the id at that position, "Tip" for A ids and "Fact" for B ids. The order itself changes with the
// count, since 0 and 92 both start at position 0 but on A1 and B1.
TEST_F(FunFactsAndTipsTest, OrderAndStartFollowTheCompletedLevels) {
    struct Case {
        int32_t count;
        const wchar_t* id;
        int32_t position;
        const wchar_t* title;
    } cases[] = {
        {0, L"A1", 0, L"Tip"},   {2, L"B1", 2, L"Fact"},  {5, L"B2", 5, L"Fact"},  {45, L"B24", 45, L"Fact"},
        {46, L"B1", 0, L"Fact"}, {47, L"B2", 1, L"Fact"}, {48, L"A1", 2, L"Tip"},  {92, L"B1", 0, L"Fact"},
        {91, L"A22", 45, L"Tip"},
    };
    for (const auto& c : cases) {
        CFunFactsAndTips tips(c.count);
        ASSERT_EQ(tips.GetIds().size(), 46u) << c.count;
        EXPECT_EQ(tips.GetPosition(), c.position) << c.count;
        EXPECT_EQ(tips.GetIds()[static_cast<size_t>(tips.GetPosition())], c.id) << c.count;
        EXPECT_EQ(tips.GetTitle(), c.title) << c.count;
    }

    CFunFactsAndTips tipsFirst(0);
    const auto& ids = tipsFirst.GetIds();
    EXPECT_EQ(ids[30], L"A21");
    EXPECT_EQ(ids[31], L"A22");
    EXPECT_EQ(ids[32], L"B11");
    EXPECT_EQ(ids[33], L"B12");
    CFunFactsAndTips factsFirst(46);
    EXPECT_EQ(factsFirst.GetIds()[35], L"A12");
    EXPECT_EQ(factsFirst.GetIds()[36], L"A13");
}

// Previous at position 0 and Next at position 45 both leave the position unchanged. Ids with no
// text in the file come back as the store's fallback key.
TEST_F(FunFactsAndTipsTest, PagingStopsAtBothEnds) {
    CFunFactsAndTips tips(0);
    EXPECT_TRUE(tips.IsFirst());
    EXPECT_EQ(tips.GetText(), L"Look closely.");
    tips.Previous();
    EXPECT_EQ(tips.GetPosition(), 0);
    tips.Next();
    tips.Next();
    EXPECT_EQ(tips.GetText(), L"Old houses creak.");
    tips.Previous();
    EXPECT_EQ(tips.GetPosition(), 1);

    CFunFactsAndTips last(45);
    EXPECT_TRUE(last.IsLast());
    last.Next();
    EXPECT_EQ(last.GetPosition(), 45);
    EXPECT_EQ(last.GetText(), L"FunFactsAndTips.B24");  // the text store's fallback

    // Assigned from a built one, an empty object takes its content.
    CFunFactsAndTips shown;
    EXPECT_TRUE(shown.GetIds().empty());
    EXPECT_EQ(shown.GetText(), L"");
    shown = CFunFactsAndTips(2);
    EXPECT_EQ(shown.GetTitle(), L"Fact");
}

// A negative count keeps its position as given and yields an empty text and title, and Previous
// does not move it.
TEST_F(FunFactsAndTipsTest, AStartCountBelowZeroShowsNothingRatherThanReadingOutside) {
    CFunFactsAndTips broken(-3);
    EXPECT_EQ(broken.GetText(), L"");
    EXPECT_EQ(broken.GetTitle(), L"");
    broken.Previous();
    EXPECT_EQ(broken.GetPosition(), -3);
}

// An empty prefix matches any text, even an empty one. A prefix longer than the text, or one found
// later than the start, never matches.
TEST(WideStartsWithTest, PrefixOnlyAtTheStart) {
    struct Case {
        const wchar_t* text;
        const wchar_t* prefix;
        bool ignoreCase;
        bool expected;
    } cases[] = {
        {L"A12", L"A", false, true}, {L"a12", L"A", false, false}, {L"a12", L"A", true, true},
        {L"B3", L"", false, true},   {L"", L"", true, true},       {L"A", L"A1", false, false},
        {L"XA", L"A", false, false}, {L"XA", L"a", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Core::StartsWith(std::wstring(c.text), std::wstring(c.prefix), c.ignoreCase), c.expected)
            << std::string(c.text, c.text + wcslen(c.text)) << " / " << c.ignoreCase;
}

}  // namespace
