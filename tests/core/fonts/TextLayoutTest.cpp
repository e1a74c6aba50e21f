#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FontFixture.h"

using namespace Core;

namespace {

class TextLayoutTest : public CoreTest::FontTest {
protected:
    // 'a' 10 x 20, ' ' 6 x 20, 'o' 11 x 15 (odd), 'T' 10 x 40 (tall).
    THolder<CBitmapFont> Font(int letterSpacing = 0, int lineSpacing = 0,
                              const std::vector<CFontKerningRecord>& kernings = {}) {
        return MakeFont({Glyph('a', 10, 20), Glyph(' ', 6, 20), Glyph('b', 12, 20), Glyph('o', 11, 15),
                         Glyph('T', 10, 40)},
                        letterSpacing, lineSpacing, kernings);
    }

    static std::vector<std::vector<Vector2>> Positions(const THolder<CContainer>& text) {
        std::vector<std::vector<Vector2>> out;
        for (const auto& line : CoreTest::Lines(text)) {
            out.emplace_back();
            for (const auto& glyph : line) out.back().push_back(glyph->GetPosition());
        }
        return out;
    }

    std::vector<std::vector<Vector2>> Layout(const THolder<CBitmapFont>& font, const std::wstring& text,
                                             float wrapWidth = 0) {
        auto built = font->BuildText(text, 1, 6, 0xFFFFFFFF, wrapWidth, false);
        auto positions = Positions(built);
        built->Destroy();
        return positions;
    }
};

using Lines = std::vector<std::vector<Vector2>>;

TEST_F(TextLayoutTest, GlyphsSitAtTheirCentres) {
    auto spaced = MakeFont({Glyph('a', 10, 20), Glyph('b', 12, 20)}, 1);
    EXPECT_EQ(Layout(spaced, L"ab"), (Lines{{{6, 0}, {18, 0}}}));
    // A missing character still takes its advance and spacing.
    EXPECT_EQ(Layout(spaced, L"a?b"), (Lines{{{6, 0}, {12 + 6 + 1, 0}}}));
    // Odd sizes put the edges on whole pixels.
    EXPECT_EQ(Layout(Font(), L"ao"), (Lines{{{5, 0}, {5 + 11 + 0.5f, -0.5f}}}));
    // Negative spacing brings letters closer, not spaces.
    EXPECT_EQ(Layout(Font(-2), L"a a"), (Lines{{{3, 0}, {11, 0}, {17, 0}}}));
}

TEST_F(TextLayoutTest, LineBreaks) {
    auto font = Font(0, 3);
    EXPECT_EQ(Layout(font, L"a\n\na"), (Lines{{{5, 0}}, {}, {{5, 46}}}));
    EXPECT_EQ(Layout(font, L"a\n"), (Lines{{{5, 0}}}));
    EXPECT_EQ(Layout(font, std::wstring(L"a") + wchar_t(11) + L"a"), (Lines{{{5, 0}}, {{5, 23}}}));
    // The tallest glyph so far sets the step of every later line.
    EXPECT_EQ(Layout(font, L"T\na\na"), (Lines{{{5, 0}}, {{5, 43}}, {{5, 86}}}));
    // Kerning reaches across a break.
    auto kerned = MakeFont({Glyph('a', 10, 20), Glyph('b', 12, 20)}, 0, 0, {{'a', -3, 'b'}});
    EXPECT_EQ(Layout(kerned, L"a\nb"), (Lines{{{5, 0}}, {{3, 20}}}));
}

TEST_F(TextLayoutTest, Wrapping) {
    auto font = Font();
    struct Case {
        const wchar_t* text;
        float wrap;
        Lines expected;
    } cases[] = {
        // The space before the overflowing word goes; the word starts the next line.
        {L"aa aa", 35, {{{5, 0}, {15, 0}}, {{5, 20}, {15, 20}}}},
        // Only the last of several spaces goes.
        {L"aa  aa", 35, {{{5, 0}, {15, 0}, {23, 0}}, {{5, 20}, {15, 20}}}},
        // A space whose own centre passes the width goes.
        {L"aaa a", 28, {{{5, 0}, {15, 0}, {25, 0}}, {{5, 20}}}},
        // A fitting space at the end stays.
        {L"aa ", 35, {{{5, 0}, {15, 0}, {23, 0}}}},
        // A word without a space breaks at the first character past the width.
        {L"aaaa", 30, {{{5, 0}, {15, 0}, {25, 0}}, {{5, 20}}}},
        // After a line feed the word does not reach back to an earlier space.
        {L"a a\naaaa", 30, {{{5, 0}, {13, 0}, {21, 0}}, {{5, 20}, {15, 20}, {25, 20}}, {{5, 40}}}},
        // Narrower than any glyph: one glyph per line, never a hang.
        {L"ab", 1, {{{5, 0}}, {{6, 20}}}},
        {L"a b", 1, {{{5, 0}}, {{6, 20}}}},
        {L"aaa", 0.5f, {{{5, 0}}, {{5, 20}}, {{5, 20 * 2}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Layout(font, c.text, c.wrap), c.expected) << std::wstring(c.text).size();
}

TEST_F(TextLayoutTest, CharactersTheFontLacksCountForTheRoomOnALine) {
    auto font = Font(4);  // no "?"
    struct Case {
        const wchar_t* text;
        float wrap;
        Lines expected;
    } cases[] = {
        // The missing characters took the room, so "a" starts a second line
        // (at y 0: nothing with a height came before it).
        {L"???a", 15, {{}, {{9, 0}}}},
        {L"???a", 30, {{{21, 0}}}},
        // The first character of a line stays even without room: no hang.
        {L"?a", 1, {{}, {{9, 0}}}},
        {L"a?a", 1, {{{9, 0}}, {}, {{9, 40}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Layout(font, c.text, c.wrap), c.expected) << std::wstring(c.text).size();
}

TEST_F(TextLayoutTest, WrappedGlyphsLeaveTheLine) {
    auto font = Font();
    auto text = font->BuildText(L"aa aa", 1, 6, 0xFFFFFFFF, 35, false);
    auto lines = CoreTest::Lines(text);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& glyph : lines[0]) EXPECT_EQ(glyph->GetParent(), text->GetChildren()[0]);
    text->Destroy();
}

TEST_F(TextLayoutTest, ColourCodes) {
    std::vector<CFontGlyphRecord> glyphs;
    for (wchar_t c : std::wstring(L"^F0abGf12345")) glyphs.push_back(Glyph(c, 8, 10));
    auto font = MakeFont(glyphs);
    const std::uint32_t white = 0xFFFFFFFF;
    struct Case {
        const wchar_t* text;
        bool raw;
        std::vector<std::uint32_t> colours;
    } cases[] = {
        {L"^^FF0000ab", false, {0x00FF0000, 0x00FF0000}},
        {L"^^FF0000ab", true, std::vector<std::uint32_t>(10, white)},
        {L"^^ff0000ab", false, {0x00FF0000, 0x00FF0000}},
        {L"a^^GGGGGGa", false, {white, 0}},
        {L"^a", false, {white, white}},
        {L"a^^", false, {white, white, white}},
        {L"^^12345", false, std::vector<std::uint32_t>(7, white)},
        {L"a^^FF0000", false, {white}},
        // A code right after a code is text, in the first code's colour.
        {L"^^FF0000^^00FF00a", false, std::vector<std::uint32_t>(9, 0x00FF0000)},
    };
    for (const auto& c : cases) {
        auto text = font->BuildText(c.text, 1, 6, white, 0, c.raw);
        std::vector<std::uint32_t> colours;
        for (const auto& line : CoreTest::Lines(text))
            for (const auto& glyph : line) colours.push_back(glyph->GetColor());
        EXPECT_EQ(colours, c.colours) << std::wstring(c.text).size() << " raw " << c.raw;
        text->Destroy();
    }
}

TEST_F(TextLayoutTest, BlendKindsGiveTheirPairs) {
    auto font = Font();
    struct Case {
        int kind, first, second;
    } cases[] = {{0, 5, 6}, {1, 5, 1}, {2, 1, 6}, {3, 1, 1}, {9, 1, 6}};
    for (const auto& c : cases) {
        auto text = font->BuildTextKind(L"a", c.kind, 0xFFFFFFFF, 0, false);
        auto glyph = CoreTest::Lines(text).at(0).at(0);
        EXPECT_EQ(glyph->GetSrcBlend(), c.first) << c.kind;
        EXPECT_EQ(glyph->GetDstBlend(), c.second) << c.kind;
        text->Destroy();
    }
}

}  // namespace
