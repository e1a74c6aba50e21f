// The puzzles gallery's game buttons show their game's name from the sample
// texts on their pictures, never the picture file's spelling.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PuzzleTiles.h"
#include "ScreenSurvey.h"
#include "support/TestSupport.h"

namespace {

TEST(PuzzleTilesTest, EveryGameButtonOfTheGalleryGetsItsGamesNameAndNothingElseDoes) {
    std::vector<std::string> errors;
    // Surveys every screen of the sample content, passing no extra options, and gathers any
    // errors.
    const auto layouts = ContentMaker::SurveyScreens(TestSupport::ContentDir(), {}, errors);
    // errors.front() is read only when the assertion fails, and then the list is not empty.
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::map<std::string, ContentMaker::PictureCut> cuts;
    ContentMaker::AddPuzzleTileTitles(layouts, cuts);

    // The key keeps the space before ".png". operator[] on an absent key adds an empty cut, so a
    // wrong key fails the check rather than throwing.
    EXPECT_EQ(cuts["Images/MainMenu/PuzzlesScreen/SquidLegPuzzles .png"].title, "Squid");
    EXPECT_EQ(cuts["Images/MainMenu/PuzzlesScreen/CornerBlockPuzzle.png"].title, "Corner Blocks");
    EXPECT_EQ(cuts["Images/MainMenu/PuzzlesScreen/DifferencesPuzzle.png"].title, "Spot the Difference");
    int titled = 0;
    for (const auto& [picture, cut] : cuts) {
        if (cut.title.empty()) continue;
        ++titled;
        // rfind with position 0 is a starts-with test: every titled picture must lie in the
        // puzzles gallery folder.
        EXPECT_EQ(picture.rfind("Images/MainMenu/PuzzlesScreen/", 0), 0u) << picture;
    }
    // Exactly 20 pictures carry a title.
    EXPECT_EQ(titled, 20);
}

}  // namespace
