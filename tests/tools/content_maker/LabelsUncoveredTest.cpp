// The reachability check's cover rule: a picture the survey found drawn
// over a label's ink fails it, naming both; a tool tip over its button, a
// glyph of another label and the scrolling map passing beneath still
// controls do not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenSurvey.h"
#include "SelfCheck.h"

namespace {

using ContentMaker::SurveyedDrawable;
using ContentMaker::SurveyedTarget;

// The trophy notice: its name's glyph, then its cup drawn over the name.
ContentMaker::ScreenLayout NoticeWithItsCupOverTheName() {
    ContentMaker::ScreenLayout layout;
    layout.screen = "trophy notice";
    SurveyedDrawable glyph;
    glyph.bounds = Core::Rect(800, 60, 812, 78);
    SurveyedDrawable cup;
    cup.picture = "Images/Ui/TrophyPopUp/Cup.png";
    cup.bounds = Core::Rect(780, 40, 830, 100);
    layout.drawables = {glyph, cup};
    SurveyedTarget name{SurveyedTarget::Kind::Label, "\"Good Listener: heard a new story\"", glyph.bounds};
    name.drawables = {0};
    name.coveredBy = {1};
    layout.targets = {name};
    return layout;
}

std::vector<std::string> Errors(const ContentMaker::ScreenLayout& layout) {
    ContentMaker::CheckReport report;
    ContentMaker::CheckLabelsUncovered(report, layout);
    return report.Errors();
}

TEST(LabelsUncoveredTest, APictureOverALabelsTextFailsByName) {
    EXPECT_EQ(Errors(NoticeWithItsCupOverTheName()),
              std::vector<std::string>{"the trophy notice screen: Images/Ui/TrophyPopUp/Cup.png is drawn over the label "
                                       "\"Good Listener: heard a new story\""});
    ContentMaker::ScreenLayout clear = NoticeWithItsCupOverTheName();
    clear.targets[0].coveredBy.clear();
    EXPECT_EQ(Errors(clear), std::vector<std::string>());
}

TEST(LabelsUncoveredTest, ToolTipsGlyphsAndTheScrollingMapPass) {
    ContentMaker::ScreenLayout tip = NoticeWithItsCupOverTheName();
    tip.drawables[1].overlay = true;
    EXPECT_EQ(Errors(tip), std::vector<std::string>());

    ContentMaker::ScreenLayout glyphs = NoticeWithItsCupOverTheName();
    glyphs.drawables[1].picture.clear();
    EXPECT_EQ(Errors(glyphs), std::vector<std::string>());

    // A label on the map, under a panel of the controls for now.
    ContentMaker::ScreenLayout map = NoticeWithItsCupOverTheName();
    map.drawables[0].scrollMin = {-300, -200};
    map.drawables[0].scrollMax = {300, 200};
    EXPECT_EQ(Errors(map), std::vector<std::string>());
    // A picture scrolling with it covers it wherever the map stands.
    map.drawables[1].scrollMin = map.drawables[0].scrollMin;
    map.drawables[1].scrollMax = map.drawables[0].scrollMax;
    EXPECT_EQ(Errors(map).size(), 1u);
}

}  // namespace
