/*
 * Checks that CBitmapFont loads fonts from files the FontTest fixture writes into a temporary
 * content root, and how it measures, lays out and shares them. Each test writes its font data with
 * WriteFont or MakeFont, loads it through CBitmapFont::Create or the registry's GetFont, and then
 * queries glyphs, spacings, kerning or built text. The fixture's debug capture is the only sign
 * that a file was reported, so most tests end by counting its messages for the file's name. The
 * fixture's glyph counter keeps running within a test, so every glyph rectangle written there is
 * distinct.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "FontFixture.h"
#include "platform/Image.h"
#include "support/AllocationWatch.h"

using namespace Core;

namespace {

// Adds nothing to FontTest, whose SetUp clears the font registry and creates the Fonts folder
// before each test.
class BitmapFontTest : public CoreTest::FontTest {};

TEST_F(BitmapFontTest, LoadsGlyphsPagesSpacingsAndKerning) {
    CFontData data;
    data.kerningFile = "extra_kern.bin";
    // Glyph places rectangles left to right with one pixel between them: A 0..10, B 11..23, C
    // 24..31, the second A 32..43, D 44..49, each with top 2.
    data.glyphs = {Glyph('A', 10, 20, 0), Glyph('B', 12, 21, 1), Glyph('C', 7, 9, 0), Glyph('A', 11, 22, 0),
                   Glyph(0x10000 | 'D', 5, 5, 0)};
    data.letterSpacing = 2;
    data.lineSpacing = -3;
    // The two A-B pairs test the order of duplicates, and the B-C pair is overridden by the
    // companion file written below.
    data.kernings = {{'A', -1, 'B'}, {'A', -2, 'B'}, {'B', 4, 'C'}, {'C', 5, 'A'}};
    WriteFont("Fonts/sample.bin", data);
    // The companion is named without a folder and is found next to the font, in Fonts/.
    WriteKerningFile("Fonts/extra_kern.bin", {{'B', 9, 'C'}});

    auto base = CBitmapFont::Create("Fonts/sample.bin");
    auto font = HolderDynamicCast<CBitmapFont>(base);
    ASSERT_TRUE(font);

    // Pages 0, 1, 0: three page resources, the first and last on one sheet.
    const auto& pages = font->GetPageTextures();
    ASSERT_EQ(pages.size(), 3u);
    // Two page entries can be distinct objects and still share a single loaded sheet.
    EXPECT_NE(pages[0], pages[2]);
    EXPECT_EQ(pages[0]->GetSheet(), pages[2]->GetSheet());
    // The sheet name comes from PageImageName: the font's stem, then an underscore and the page
    // number, then .png.
    EXPECT_EQ(pages[0]->GetSheet()->GetFileName(), "Fonts/sample_0.png");
    EXPECT_EQ(pages[1]->GetSheet()->GetFileName(), "Fonts/sample_1.png");
    EXPECT_EQ(font->FindGlyph('B')->texture->GetSheet(), pages[1]->GetSheet());

    // The later record of a character wins; only the low 16 bits name it.
    const CGlyphInfo* a = font->FindGlyph('A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width, 11);
    EXPECT_EQ(a->height, 22);
    // The second A record lies at left 32 and right 43 with top 2 and bottom 24, so its rectangle
    // is (32, 2, 43, 24).
    EXPECT_EQ(a->texture->GetRect(), Rect(data.glyphs[3].left, 2, data.glyphs[3].right, 24));
    EXPECT_TRUE(font->HasGlyph('D'));
    EXPECT_FALSE(font->HasGlyph('E'));

    EXPECT_EQ(font->GetLetterSpacing(), 2);
    EXPECT_EQ(font->GetLineSpacing(), -3);
    EXPECT_EQ(font->GetKerning('A', 'B'), -2);  // the later pair wins
    EXPECT_EQ(font->GetKerning('B', 'C'), 9);   // the companion file wins
    EXPECT_EQ(font->GetKerning('C', 'A'), 5);
    EXPECT_EQ(font->GetKerning('B', 'A'), 0);   // pairs are ordered
    EXPECT_EQ(font->GetKerning(0, 'A'), 0);
    // Duplicate glyphs, duplicate pairs and the overriding companion file are not reported.
    EXPECT_TRUE(debug.Messages().empty());
}

TEST_F(BitmapFontTest, FileNames) {
    // Only the file name's last extension is replaced, whichever separator the path uses.
    EXPECT_EQ(CBitmapFont::PageImageName(".\\Fonts\\Boris_15.bin", 0), ".\\Fonts\\Boris_15_0.png");
    EXPECT_EQ(CBitmapFont::PageImageName("Fonts/debug_info.bin", 12), "Fonts/debug_info_12.png");
    EXPECT_EQ(CBitmapFont::PageImageName("plain", 1), "plain_1.png");
    EXPECT_EQ(CBitmapFont::PageImageName(".\\Fonts.d\\x", 2), ".\\Fonts.d\\x_2.png");  // a folder's dot stays
    EXPECT_EQ(CBitmapFont::KerningFilePath(".\\Fonts\\Boris_15.bin", "k.bin"), ".\\Fonts\\k.bin");
    // When the path contains a forward slash, the folder ends at the last one even if a backslash
    // follows, so 'sub' is dropped here.
    EXPECT_EQ(CBitmapFont::KerningFilePath("Fonts/sub\\a.bin", "k.bin"), "Fonts/k.bin");
    // A path with no separator gives the bare companion name.
    EXPECT_EQ(CBitmapFont::KerningFilePath("a.bin", "k.bin"), "k.bin");
}

TEST_F(BitmapFontTest, CompanionFilesAreOptional) {
    CFontData data;
    data.glyphs = {Glyph('A', 10, 20)};
    WriteFont("Fonts/plain.bin", data);
    data.kerningFile = "missing_kern.bin";
    // The same glyphs are written again, this time naming a companion that is never written to
    // disk.
    WriteFont("Fonts/named.bin", data);

    const int before = engine.FileLoads();
    auto plain = CBitmapFont::Create("Fonts/plain.bin");
    // Loading a font that names no companion costs exactly one file load.
    EXPECT_EQ(engine.FileLoads() - before, 1);  // no companion looked for
    auto named = CBitmapFont::Create("Fonts/named.bin");
    EXPECT_TRUE(named->HasGlyph('A'));
    // A companion that is named but missing is not reported, and the glyphs still load.
    EXPECT_TRUE(debug.Messages().empty());
}

TEST_F(BitmapFontTest, AMissingOrDamagedFileGivesAnEmptyFont) {
    auto missing = CBitmapFont::Create("Fonts/none.bin");
    EXPECT_FALSE(missing->HasGlyph('A'));
    EXPECT_EQ(missing->MeasureText(L"Hello"), Vector2(0, 0));
    EXPECT_TRUE(missing->BuildText(L"Hello", 1, 6, 0xFFFFFFFF, 0, false)->GetChildren().empty());
    // A missing file yields a usable empty font and exactly one message, not a failed Create.
    EXPECT_EQ(debug.Messages(), std::vector<std::string>{"The file 'Fonts/none.bin' cannot be read: the file is missing.\n"});

    dir.Write("Fonts/empty.bin", "");
    EXPECT_FALSE(CBitmapFont::Create("Fonts/empty.bin")->HasGlyph('A'));
    EXPECT_EQ(debug.Count("'Fonts/empty.bin' cannot be read: the file is empty"), 1);

    // Byte 0 gives a zero-length kerning name, and bytes 1 to 4 give a glyph count of 0x7FFFFFFF.
    // The 30 bytes that follow hold one whole 24-byte record with 6 bytes left over.
    dir.Write("Fonts/damaged.bin", std::string("\0\xFF\xFF\xFF\x7F", 5) + std::string(30, '\1'));
    auto damaged = HolderDynamicCast<CBitmapFont>(CBitmapFont::Create("Fonts/damaged.bin"));
    EXPECT_TRUE(damaged->HasGlyph(0x0101));  // the one whole record of a count past the data
    // Reading stops inside the glyph records, so the letter spacing is never read and keeps its
    // default.
    EXPECT_EQ(damaged->GetLetterSpacing(), 0);
    EXPECT_EQ(debug.Count("Fonts/damaged.bin"), 1);
}

TEST_F(BitmapFontTest, CreateGlyphSizesTheSpriteAndAddsToTheSums) {
    auto font = MakeFont({Glyph('a', 11, 20)});
    // The width and height are running sums that CreateGlyph adds the glyph's size to.
    float w = 1, h = 2;
    auto glyph = HolderDynamicCast<CSprite>(font->CreateGlyph('a', w, h, 5, 1, 0xFF112233));
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->GetScale(), Vector2(11, 20));
    EXPECT_EQ(glyph->GetSrcBlend(), 5);
    EXPECT_EQ(glyph->GetDstBlend(), 1);
    EXPECT_EQ(glyph->GetColor(), 0xFF112233u);
    // The width grows from 1 to 12 and the height from 2 to 22, so the glyph's 11 and 20 are
    // added.
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 22);
    // A character the font lacks gives no sprite and leaves both sums as they were.
    EXPECT_FALSE(font->CreateGlyph('z', w, h, 1, 6, 0));
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 22);
}

TEST_F(BitmapFontTest, MeasureText) {
    auto spaced = MakeFont({Glyph('a', 10, 20), Glyph('b', 12, 20), Glyph('o', 11, 20)}, 1);
    // The two widths total 22, and one letter spacing of 1 per letter makes 24.
    EXPECT_EQ(spaced->MeasureText(L"ab"), Vector2(24, 20));
    // A character missing from the font adds nothing, not even spacing.
    EXPECT_EQ(spaced->MeasureText(L"a?b"), Vector2(24, 20));
    EXPECT_EQ(spaced->GetTextWidth(L"ab"), 24);
    EXPECT_EQ(spaced->GetTextHeight(L"ab"), 20);

    auto odd = MakeFont({Glyph('o', 11, 15)});
    // An odd width measures one pixel more (11 becomes 12), while the odd height 15 is kept.
    EXPECT_EQ(odd->MeasureText(L"o"), Vector2(12, 15));

    // A line feed breaks lines only when the font has a glyph for it.
    auto noFeed = MakeFont({Glyph('a', 10, 20), Glyph('b', 8, 12)}, 0, 5);
    // Without a glyph for '\n' the text is one line: 10 + 8 wide, and 20 tall from the taller
    // glyph, with no line spacing added.
    EXPECT_EQ(noFeed->MeasureText(L"a\nb"), Vector2(18, 20));
    auto feed = MakeFont({Glyph('a', 10, 20), Glyph('b', 8, 12), Glyph('\n', 0, 20)}, 0, 5);
    // Two lines: the wider is "ab" at 18. The height is the first line's 20, then the line spacing
    // of 5, then the second line's 12.
    EXPECT_EQ(feed->MeasureText(L"ab\nb"), Vector2(18, 20 + 5 + 12));

    auto kerned = MakeFont({Glyph('a', 10, 20), Glyph('b', 12, 20)}, 0, 0, {{'a', -3, 'b'}});
    EXPECT_EQ(kerned->MeasureText(L"ab"), Vector2(19, 20));  // 5 + 11 - 3 + 6
}

TEST_F(BitmapFontTest, RegistrySharesOneFontPerSpelling) {
    CFontData data;
    data.glyphs = {Glyph('A', 10, 20), Glyph('B', 10, 30)};
    WriteFont("Fonts/Boris_15.bin", data);

    // The registry is keyed by the exact spelling passed in, so two spellings of one file make two
    // entries.
    auto first = GetFont(".\\Fonts\\Boris_15.bin");
    EXPECT_EQ(GetFont(".\\Fonts\\Boris_15.bin"), first);
    auto other = GetFont("Fonts/Boris_15.bin");
    EXPECT_NE(other, first);
    EXPECT_TRUE(other->HasGlyph('A'));
    EXPECT_EQ(FontRegistry().size(), 2u);

    // A private font's line spacing leaves the shared one alone.
    auto own = CBitmapFont::Create("Fonts/Boris_15.bin");
    own->SetSpacing(-4);
    auto ownText = own->BuildText(L"A\nA", 1, 6, 0xFFFFFFFF, 0, false);
    // The second line drops by the first line's height of 20 plus the line spacing of -4, which
    // gives 16.
    EXPECT_EQ(CoreTest::Lines(ownText).at(1).at(0)->GetPosition().y, 20 - 4);
    auto sharedText = first->BuildText(L"A\nA", 1, 6, 0xFFFFFFFF, 0, false);
    EXPECT_EQ(CoreTest::Lines(sharedText).at(1).at(0)->GetPosition().y, 20);
    ownText->Destroy();
    sharedText->Destroy();

    // A file that fails to load stays registered, empty.
    auto none = GetFont("Fonts/none.bin");
    EXPECT_EQ(GetFont("Fonts/none.bin"), none);
    EXPECT_FALSE(none->HasGlyph('A'));

    ClearFonts();
    EXPECT_TRUE(FontRegistry().empty());
    // ClearFonts only empties the registry, and a font held elsewhere stays usable.
    EXPECT_TRUE(first->HasGlyph('A'));  // holders keep their fonts
    // After clearing, the same spelling loads a new instance.
    EXPECT_NE(GetFont(".\\Fonts\\Boris_15.bin"), first);
}

// A glyph rectangle given either way round is the glyph of its size; a
// record that cannot lie on any page, or that a count claims past the data,
// is the one thing lost, and the file is named once.
TEST_F(BitmapFontTest, ReversedRectanglesKeepTheirSizeAndOnlyImpossibleRecordsAreLeftOut) {
    // The largest page side a glyph may span; one more than this is refused.
    constexpr int kPage = Platform::kMaxImageSide;
    struct Case {
        const char* what;
        CFontGlyphRecord a;  // bottom, character, left, right, page, top
        bool countPastData;  // the count claims one record more than the file holds
        Vector2 measured;    // of "a"; (0, 0): no glyph
        bool reported;
    } cases[] = {
        {"ordinary", {22, 'a', 20, 30, 0, 2}, false, {10, 20}, false},
        {"right edge left of the left", {22, 'a', 30, 20, 0, 2}, false, {10, 20}, false},
        {"bottom above the top", {2, 'a', 20, 30, 0, 22}, false, {10, 20}, false},
        {"reversed both ways", {2, 'a', 30, 20, 0, 22}, false, {10, 20}, false},
        {"as wide as a page", {22, 'a', 0, kPage, 0, 2}, false, {kPage, 20}, false},
        {"wider than any page", {22, 'a', -1, kPage, 0, 2}, false, {0, 0}, true},
        {"taller than any page, reversed", {0, 'a', 0, 10, 0, kPage + 1}, false, {0, 0}, true},
        {"corners far apart", {INT32_MAX, 'a', INT32_MIN, INT32_MAX, 0, INT32_MIN}, false, {0, 0}, true},
        {"a count past the data", {22, 'a', 20, 30, 0, 2}, true, {10, 20}, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFontData data;
        // 'b' comes first so that each case also checks that losing 'a' leaves the other record in
        // place.
        data.glyphs = {Glyph('b', 12, 20), c.a};
        const std::string name = "Fonts/case" + std::to_string(n++) + ".bin";
        WriteFont(name, data);
        if (c.countPastData) {
            std::fstream file(dir.Path() / name, std::ios::in | std::ios::out | std::ios::binary);
            // Field order here is bottom, character, left, right, page, top. With no kerning file
            // name, the little-endian count starts at byte 1, so writing 3 there turns the count
            // of 2 into 3.
            file.seekp(1);  // the glyph count, after the empty kerning file name
            file.put(3);
        }
        // Messages are cleared for each case so that the count below covers only this file.
        debug.Clear();
        auto font = CBitmapFont::Create(name);
        const bool hasA = c.measured != Vector2(0, 0);
        EXPECT_EQ(font->HasGlyph('a'), hasA);
        EXPECT_EQ(font->MeasureText(L"a"), c.measured);
        EXPECT_EQ(font->MeasureText(L"b"), Vector2(12, 20));

        auto text = font->BuildText(L"ba", 1, 6, 0xFFFFFFFF, 0, false);
        const auto lines = CoreTest::Lines(text);
        ASSERT_EQ(lines.size(), 1u);
        // A character with no glyph adds no sprite, so the line holds only 'b' when 'a' was
        // refused.
        ASSERT_EQ(lines[0].size(), hasA ? 2u : 1u);
        EXPECT_EQ(lines[0][0]->GetScale(), Vector2(12, 20));
        if (hasA) {
            EXPECT_EQ(lines[0][1]->GetScale(), c.measured);
        }
        text->Destroy();
        // A file is named exactly once, even in the count-past-data case where both records are
        // kept.
        EXPECT_EQ(debug.Count(name), c.reported ? 1 : 0) << debug.Joined();
    }
}

// A file found by fuzzing: a glyph rectangle with corners about 2^30 apart,
// whose size once reached an int conversion that could not hold it.
TEST_F(BitmapFontTest, FontWithAnImpossibleGlyphRectangleIsEmptyAndNamed) {
    std::filesystem::copy_file(TestSupport::FixturesDir() / "bad-inputs" / "font-glyph-rect-overflow.bin",
                               dir.Path() / "Fonts" / "fuzzed.bin");
    // Watches the peak allocation while loading, so a huge claimed size must not lead to a
    // matching reservation.
    TestSupport::AllocationWatch watch;
    auto font = HolderDynamicCast<CBitmapFont>(CBitmapFont::Create("Fonts/fuzzed.bin"));
    ASSERT_TRUE(font);
    // No page textures at all: this file gives an empty font, not just one missing glyph.
    EXPECT_TRUE(font->GetPageTextures().empty());
    EXPECT_FALSE(font->HasGlyph(0x1E));
    auto text = font->BuildText(L"\x1E" L"C", 2, 6, 0xFFFFFFFFu, 0, false);
    // Building text still gives line containers, but none of them holds a sprite.
    for (const auto& line : CoreTest::Lines(text)) EXPECT_TRUE(line.empty());
    text->Destroy();
    EXPECT_EQ(font->MeasureText(L"\x1E" L"C"), Vector2(0, 0));
    EXPECT_EQ(debug.Count("Fonts/fuzzed.bin"), 1);
    // Loading must stay under 1 MiB at its peak.
    EXPECT_LT(watch.PeakBytes(), 1u << 20);
}

}  // namespace
