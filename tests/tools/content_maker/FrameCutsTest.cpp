// A frame cut over a control beneath its band is cut through the band's
// whole depth, so no sliver of band lies along the screen's edge above or
// below the cut.
#include <gtest/gtest.h>

#include "PictureCuts.h"

namespace {

bool Cleared(const ContentMaker::PictureCut& cut, int x, int y) {
    for (const ContentMaker::PixelBox& b : cut.clear)
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
    return false;
}

TEST(FrameCutsTest, ACutInAFramesBandReachesThroughTheBandButNoFurther) {
    constexpr const char* Frame = "Images/MainScreen/MainFrame.png";  // a frame look, band 46 pixels
    ContentMaker::ScreenLayout layout;
    ContentMaker::SurveyedDrawable strip{"Images/Test/Strip.png", Core::Rect(200, 730, 800, 760), 600, 30};
    ContentMaker::SurveyedDrawable frame{Frame, Core::Rect(0, 0, 1024, 768), 1024, 768};
    layout.drawables = {strip, frame};
    ContentMaker::SurveyedTarget target;
    target.kind = ContentMaker::SurveyedTarget::Kind::Control;
    target.bounds = strip.bounds;
    target.drawables = {0};
    layout.targets = {target};

    const ContentMaker::PictureCut cut = ContentMaker::PictureCuts({layout}).at(Frame);
    for (const int y : {723, 745, 767}) EXPECT_TRUE(Cleared(cut, 500, y)) << y;
    EXPECT_FALSE(Cleared(cut, 100, 745)) << "beside the control the band stays";
    EXPECT_FALSE(Cleared(cut, 500, 700)) << "the opening is not the band";
    EXPECT_FALSE(Cleared(cut, 500, 20)) << "the opposite band stays";
}

}  // namespace
