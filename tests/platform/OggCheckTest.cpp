/*
 * Checks FindOggDamage on the tone fixture: the whole stream gives an empty string, and each way
 * of cutting it, plus a broken page start, gives a message naming that kind of damage.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/OggCheck.h"
#include "support/TestSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Tone() {
    std::ifstream file(TestSupport::FixturesDir() / "sound" / "Sounds" / "tone.ogg", std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(OggCheck, AWholeStreamPassesAndEveryCutIsFound) {
    const Bytes whole = Tone();
    // The cut points must fall inside the file; the header case keeps 3391 bytes, ten into the
    // last page.
    ASSERT_GT(whole.size(), 3381u);
    EXPECT_EQ(Platform::FindOggDamage(whole), "");

    struct Case {
        const char* what;
        size_t keep;
        const char* reason;
    };
    // The fixture's pages begin at 0, 58 and 3381; the last one ends the stream.
    const Case cases[] = {
        {"between pages: every page whole, the end missing", 3381, "the stream has no end"},
        {"inside a page's body", 3000, "cut short inside a page"},
        {"inside a page header", 3381 + 10, "cut short inside a page header"},
        {"empty", 0, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string damage = Platform::FindOggDamage(Bytes(whole.begin(), whole.begin() + c.keep));
        EXPECT_NE(damage.find(c.reason), std::string::npos) << damage;
    }
    Bytes stray = whole;
    // Byte 58 is where the second page begins, so changing it breaks the page's opening pattern
    // and the stream there is no longer a page.
    stray[58] = 'X';
    EXPECT_NE(Platform::FindOggDamage(stray).find("not an Ogg page"), std::string::npos);
}

}  // namespace
