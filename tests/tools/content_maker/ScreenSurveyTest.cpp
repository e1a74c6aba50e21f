// The screen survey reads the tree it is given, whatever the process asked
// for before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenSurvey.h"
#include "core/fonts/FontRegistry.h"
#include "support/TestSupport.h"

namespace {

// The content maker builds scenes before it writes the fonts, and a font
// asked for then stays registered, empty: the survey of the written tree
// still sees the labels drawn in that font.
TEST(ScreenSurveyTest, AFontAskedForBeforeTheTreeHadItHidesNoLabel) {
    {
        TestSupport::TempDir empty;
        TestSupport::ContentRootScope root(empty.Path());
        Core::GetFont(".\\Fonts\\Boris_15.bin");  // the quest button's caption
    }
    std::vector<std::string> errors;
    const auto layouts = ContentMaker::SurveyScreens(TestSupport::ContentDir(), {}, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto panel = std::find_if(layouts.begin(), layouts.end(),
                                    [](const ContentMaker::ScreenLayout& layout) { return layout.screen == "quest panel"; });
    ASSERT_NE(panel, layouts.end());
    EXPECT_TRUE(std::any_of(panel->targets.begin(), panel->targets.end(), [](const ContentMaker::SurveyedTarget& target) {
        return target.kind == ContentMaker::SurveyedTarget::Kind::Label && target.name == "\"Auftrage\"";
    }));
}

}  // namespace
