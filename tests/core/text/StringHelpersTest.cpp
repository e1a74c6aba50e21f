/*
 * Table-driven checks of the text helpers: placeholder formatting, splitting, replacing, trimming,
 * prefix and suffix tests, clamped integer reading, path splitting and the UTF-8, wide and narrow
 * conversions. Each table pairs an input with the exact expected output. The values streamed after
 * a table's EXPECT name the row that failed. The tests share no state, so they may run in any
 * order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"

namespace {

// Each {n} takes argument n, and narrow text arguments are widened. A format with no placeholders
// comes back unchanged. Floats print with at most six significant digits, so 1.5 stays 1.5 and one
// third becomes 0.333333.
TEST(Format, ReplacesPlaceholders) {
    EXPECT_EQ(Core::Format(L"Screen_{0}_{1}", 3, 7), L"Screen_3_7");
    EXPECT_EQ(Core::Format(L"{0}/{1}", 2, 10), L"2/10");
    EXPECT_EQ(Core::Format(L"{0}{0}", 4), L"44");
    EXPECT_EQ(Core::Format(L"{0}_{1}_{2}", L"a", std::wstring(L"b"), -5), L"a_b_-5");
    EXPECT_EQ(Core::Format(L"Trophy_{0}", "narrow"), L"Trophy_narrow");
    EXPECT_EQ(Core::Format(L"{0}", 1.5f), L"1.5");
    EXPECT_EQ(Core::Format(L"{0}", 1.0f / 3.0f), L"0.333333");
    EXPECT_EQ(Core::Format(std::string("{0}_{1}"), std::string("Level"), 12), "Level_12");
    EXPECT_EQ(Core::Format("no placeholders", 1, 2), "no placeholders");
    // Only argument 0 is given, so {1} has nothing to take and stays in the result as written.
    EXPECT_EQ(Core::Format(L"{1}", 9), L"{1}");
}

TEST(Format, LaterArgumentsReachEarlierValues) {
    // Arguments are substituted in order, so text inserted for {0} is searched again for {1}: {0}
    // first becomes {1}, which then becomes 5.
    EXPECT_EQ(Core::Format(L"{0}", L"{1}", 5), L"5");
    // A value holding its own placeholder is inserted once and not looped on.
    EXPECT_EQ(Core::Format(L"{0}", L"{0}"), L"{0}");
    // The inner {0} is replaced by {0. The result {{00} holds no complete placeholder, so nothing
    // further changes.
    EXPECT_EQ(Core::Format(L"{{0}0}", L"{0"), L"{{00}");
}

// With either second argument shown, the integer prints in plain decimal.
TEST(Format, ToStringOfInts) {
    EXPECT_EQ(Core::ToString(42, -1), "42");
    EXPECT_EQ(Core::ToString(-7, 2), "-7");
}

TEST(Split, Table) {
    using V = std::vector<std::string>;
    // max caps the number of splits. With 1, everything after the first delimiter stays in the
    // last part; 0 gives no parts at all; -1 sets no cap.
    struct Case { const char* text; const char* delimiter; int max; V parts; };
    // Empty pieces between delimiters are kept. Empty text gives one empty part, and an empty
    // delimiter leaves the text whole.
    const Case cases[] = {
        {"a;b;;c", ";", -1, {"a", "b", "", "c"}},
        {"a;b;c", ";", 1, {"a", "b;c"}},
        {"a;b;c", ";", 0, {}},
        {"", ";", -1, {""}},
        {"abc", ";", -1, {"abc"}},
        {";", ";", -1, {"", ""}},
        {"a::b::c", "::", -1, {"a", "b", "c"}},
        {"a;b", "", -1, {"a;b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Core::Split(std::string(c.text), std::string(c.delimiter), c.max), c.parts)
            << c.text << " / " << c.delimiter << " / " << c.max;
    // The wide overload splits the same way.
    EXPECT_EQ(Core::Split(std::wstring(L"UI.Reward"), std::wstring(L"."), -1),
              (std::vector<std::wstring>{L"UI", L"Reward"}));
}

TEST(ReplaceAll, Table) {
    struct Case { const char* text; const char* what; const char* with; const char* result; };
    // Each match is replaced once, scanning left to right. An empty search text changes nothing.
    const Case cases[] = {
        {"./Scenes/room/a.png", "/", "\\", ".\\Scenes\\room\\a.png"},
        {".\\Scenes\\a.png", "/", "\\", ".\\Scenes\\a.png"},
        {"a/b", "/", "//", "a//b"},  // the inserted text is not searched again
        {"Ingame1Final;Ingame2Final;", "Ingame1Final;", "", "Ingame2Final;"},
        {"abc", "", "x", "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::ReplaceAll(c.text, c.what, c.with), c.result) << c.text;
}

TEST(Trim, Table) {
    struct Case { const char* text; const char* set; int flags; const char* result; };
    // flags pick which ends to trim, and 0 trims neither. Characters are dropped while they belong
    // to the set, so text made only of set characters trims to empty from either end.
    const Case cases[] = {
        {";a;b;", ";", Core::TrimBoth, "a;b"},
        {";;a;;", ";", Core::TrimLeading, "a;;"},
        {";;a;;", ";", Core::TrimTrailing, ";;a"},
        {"  vase  ", " ", Core::TrimBoth, "vase"},
        {";;;", ";", Core::TrimLeading, ""},
        {";;;", ";", Core::TrimTrailing, ""},
        {" ;a; ", "; ", Core::TrimBoth, "a"},  // any character of the set
        {"  a  ", " ", 0, "  a  "},
        {"", " ", Core::TrimBoth, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::Trim(c.text, c.set, c.flags), c.result) << c.text << " / " << c.flags;
}

// The wide overload takes no set and strips only spaces, so tabs survive.
TEST(Trim, WideTrimsSpacesOnly) {
    struct Case { const wchar_t* text; int flags; const wchar_t* result; };
    const Case cases[] = {
        {L" Ann ", Core::TrimBoth, L"Ann"},
        {L" Ann ", Core::TrimLeading, L"Ann "},
        {L" Ann ", Core::TrimTrailing, L" Ann"},
        {L"   ", Core::TrimBoth, L""},
        {L"\tAnn\t", Core::TrimBoth, L"\tAnn\t"},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::Trim(std::wstring(c.text), c.flags), c.result) << c.flags;
}

// The third argument turns on case-insensitive comparison. An empty prefix or suffix matches, and
// a prefix longer than the text does not.
TEST(Compare, PrefixAndSuffix) {
    EXPECT_TRUE(Core::StartsWith(std::string("MGT_add"), std::string("mgt_"), true));
    EXPECT_FALSE(Core::StartsWith(std::string("MGT_add"), std::string("mgt_"), false));
    EXPECT_TRUE(Core::StartsWith(std::wstring(L"MGT_add"), std::wstring(L"mgt_"), true));
    EXPECT_TRUE(Core::StartsWith(std::string("x"), std::string(""), false));
    EXPECT_FALSE(Core::StartsWith(std::string("ab"), std::string("abc"), true));
    EXPECT_TRUE(Core::StringEndsWith("level_add", "_add", false));
    // Only the end of the text is compared, so a repeated suffix still matches.
    EXPECT_TRUE(Core::StringEndsWith("_add_add", "_add", false));
    EXPECT_FALSE(Core::StringEndsWith("ad", "_add", false));
    EXPECT_TRUE(Core::StringEndsWith("LEVEL_ADD", "_add", true));
    EXPECT_FALSE(Core::StringEndsWith("LEVEL_ADD", "_add", false));
    EXPECT_TRUE(Core::StringEndsWith("x", "", false));
}

// As with atoi, leading white space and one sign are accepted, reading stops at the first
// non-digit, and text with no digits gives 0. Values beyond the int range clamp to INT_MAX or
// INT_MIN instead of overflowing.
TEST(LeadingInt, ReadsLikeAtoiButClamps) {
    struct Case { const char* text; int value; };
    const Case cases[] = {
        {"42", 42}, {"-7px", -7}, {"+3", 3}, {"  12", 12}, {"", 0}, {"x1", 0}, {"-", 0},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX}, {"-99999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::LeadingInt(c.text), c.value) << c.text;
}

TEST(PathParts, FolderAndExtension) {
    struct Case { const char* path; const char* folder; const char* stem; };
    // FolderOf keeps everything up to and including the last slash or backslash, and is empty when
    // there is none. WithoutExtension cuts at the last dot only when that dot follows the last
    // separator, so dots in folder names are left alone.
    const Case cases[] = {
        {".\\Fonts\\Boris_15.bin", ".\\Fonts\\", ".\\Fonts\\Boris_15"},
        {"Fonts/debug_info.bin", "Fonts/", "Fonts/debug_info"},
        {"a/b\\c.d.png", "a/b\\", "a/b\\c.d"},
        {".\\Fonts.d\\x", ".\\Fonts.d\\", ".\\Fonts.d\\x"},
        {"dir.v2/name", "dir.v2/", "dir.v2/name"},
        {"plain", "", "plain"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Core::FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(Core::WithoutExtension(c.path), c.stem) << c.path;
    }
    // The second argument limits separators to the given set, so forward slashes no longer end the
    // folder and the last backslash wins.
    EXPECT_EQ(Core::FolderOf("a\\b/c\\d", "\\"), "a\\b/c\\");
    EXPECT_EQ(Core::FolderOf("a\\b/c", "\\"), "a\\");
}

TEST(TextConvert, Utf8ToWideTable) {
    struct Case { std::string in; std::wstring out; };
    // Malformed input yields ? for a stray byte or an unfinished sequence, including one cut off
    // at the end of the text. A code point beyond 16 bits keeps only its low 16 bits.
    const Case cases[] = {
        {"plain", L"plain"},
        {"caf\xC3\xA9", L"caf\u00E9"},
        {"\xE4\xB8\xAD", L"\u4E2D"},
        {"a\x80z", L"a?z"},          // stray continuation byte
        {"\xC3z", L"?z"},            // lead byte, then an ASCII letter
        {"\xC3\xE4\xB8\xAD", L"\u4E2D"},  // a new lead drops the pending one silently
        {"\xF8x", L"?x"},
        {"end\xE4\xB8", L"end?"},
        {"\xF0\x9F\x98\x80", std::wstring(1, wchar_t(0xF600))},  // beyond 16 bits: low 16 bits
    };
    for (const auto& c : cases) EXPECT_EQ(Core::Utf8ToWide(c.in), c.out) << c.in;
}

// WideToNarrow keeps the low byte of each unit, so the output length equals the input length and
// embedded nulls pass through. For example, 0x0141 keeps 0x41, and 0x0100 becomes a zero byte.
TEST(TextConvert, WideToNarrowKeepsTheLowByteOfEachUnit) {
    struct Case { std::wstring in; std::string out; };
    const Case cases[] = {
        {L"Vantorelle", "Vantorelle"},
        {L"", ""},
        {std::wstring(1, wchar_t(0x0141)), "A"},
        {L"caf\u00E9", "caf\xE9"},  // one byte, not UTF-8's two
        {L"Tom_\u4E2D", "Tom_-"},  // 0x4E2D: 0x2D is "-"
        {std::wstring(L"a\0b", 3), std::string("a\0b", 3)},
        {std::wstring(1, wchar_t(0x0100)), std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        const std::string narrow = Core::WideToNarrow(c.in);
        // The failure message prints the input as UTF-8 so it stays readable.
        EXPECT_EQ(narrow, c.out) << Platform::WideToUtf8(c.in);
        EXPECT_EQ(narrow.size(), c.in.size());
    }
}

}  // namespace
