// The reachability check's window rule: a label whose text runs past the
// window's edge fails it by name, measured by its glyphs whole (the survey
// keeps only their part on the screen as their bounds); a label on the
// scrolling map, or in the credits' rolling column, is not held to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenSurvey.h"
#include "SelfCheck.h"

namespace {

using ContentMaker::SurveyedDrawable;
using ContentMaker::SurveyedTarget;

// A one-glyph label drawn at `whole`, cut to the screen as the survey cuts it.
ContentMaker::ScreenLayout OneLabel(Core::Rect whole, bool scrolls = false) {
    ContentMaker::ScreenLayout layout;
    layout.screen = "test";
    layout.scrolls = scrolls;
    SurveyedDrawable glyph;
    glyph.whole = whole;
    glyph.bounds = Core::Rect(std::max(whole.minX, 0.0f), std::max(whole.minY, 0.0f), std::min(whole.maxX, 1024.0f),
                              std::min(whole.maxY, 768.0f));
    layout.drawables = {glyph};
    SurveyedTarget label{SurveyedTarget::Kind::Label, "\"Skill bonus: 40\"", glyph.bounds};
    label.drawables = {0};
    layout.targets = {label};
    return layout;
}

std::vector<std::string> Errors(const ContentMaker::ScreenLayout& layout) {
    ContentMaker::CheckReport report;
    ContentMaker::CheckLabelsInWindow(report, layout);
    return report.Errors();
}

TEST(LabelsInWindowTest, ALabelPastAnEdgeFailsAndOneInsideOrScrollingPasses) {
    const std::vector<std::string> off{"the test screen: the label \"Skill bonus: 40\" runs off the window"};
    EXPECT_EQ(Errors(OneLabel(Core::Rect(-30, 300, 110, 318))), off);     // past the left edge
    EXPECT_EQ(Errors(OneLabel(Core::Rect(960, 300, 1100, 318))), off);    // past the right edge
    EXPECT_EQ(Errors(OneLabel(Core::Rect(400, 760, 540, 790))), off);     // below the bottom
    EXPECT_EQ(Errors(OneLabel(Core::Rect(10, 300, 150, 318))), std::vector<std::string>());
    // The credits roll through the window; their sides still count.
    EXPECT_EQ(Errors(OneLabel(Core::Rect(400, 760, 540, 790), true)), std::vector<std::string>());
    EXPECT_EQ(Errors(OneLabel(Core::Rect(-30, 300, 110, 318), true)), off);
    // On the mansion's scrolling map a scroll brings it in.
    ContentMaker::ScreenLayout map = OneLabel(Core::Rect(-30, 300, 110, 318));
    map.drawables[0].scrollMin = {-200, 0};
    EXPECT_EQ(Errors(map), std::vector<std::string>());
}

}  // namespace
