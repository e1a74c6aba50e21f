// The sample's story talk says nothing it cannot know when it plays. Bill's
// talk about the upgrades is chosen by the items bought at a purchase and
// waits for the mansion's next showing after a level, one talk a showing:
// by then more items may be bought, so it names no count.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "StoryFiles.h"

namespace {

// Whether the text names a count: a number written in digits or in words.
bool NamesACount(const std::string& text) {
    static const char* const words[] = {"one",   "two",    "three",  "four",  "five",   "six",   "seven",
                                        "eight", "nine",   "ten",    "eleven", "twelve", "dozen", "half",
                                        "third", "twenty", "thirty", "all but", "more to go"};
    std::string lower;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) return true;
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Whole words only: "someone" and "often" name no count.
    for (const char* word : words) {
        const std::string w = word;
        for (std::size_t at = lower.find(w); at != std::string::npos; at = lower.find(w, at + 1)) {
            const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
            const bool ends = at + w.size() == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[at + w.size()]));
            if (starts && ends) return true;
        }
    }
    return false;
}

TEST(StoryTalkTest, TheTableTellsACountFromTheWords) {
    EXPECT_TRUE(NamesACount("3 upgrades bought, 28 to go!"));
    EXPECT_TRUE(NamesACount("One more upgrade, and the mansion is whole again!"));
    EXPECT_TRUE(NamesACount("Two lamps would light the stairs"));
    EXPECT_FALSE(NamesACount("Someone has noticed how often the mansion changes"));
}

TEST(StoryTalkTest, BillsTalkAboutTheUpgradesNamesNoCount) {
    int talks = 0;
    for (const ContentMaker::StoryDialog& dialog : ContentMaker::StoryDialogs()) {
        if (dialog.key.rfind("Conversation", 0) != 0) continue;
        ++talks;
        for (const ContentMaker::DialogLine& line : dialog.lines)
            EXPECT_FALSE(NamesACount(line.text)) << dialog.key << ": \"" << line.text << "\"";
    }
    EXPECT_GT(talks, 3);
}

}  // namespace
