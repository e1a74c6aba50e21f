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
    constexpr const char* Frame = "Images/MainMenu/Glass.png";  // a frame look, band 38 pixels
    ContentMaker::ScreenLayout layout;
    ContentMaker::SurveyedDrawable strip{"Images/Test/Strip.png", Core::Rect(200, 595, 560, 620), 360, 25};
    ContentMaker::SurveyedDrawable frame{Frame, Core::Rect(0, 0, 758, 626), 758, 626};
    layout.drawables = {strip, frame};
    ContentMaker::SurveyedTarget target;
    target.kind = ContentMaker::SurveyedTarget::Kind::Control;
    target.bounds = strip.bounds;
    target.drawables = {0};
    layout.targets = {target};

    const ContentMaker::PictureCut cut = ContentMaker::PictureCuts({layout}).at(Frame);
    for (const int y : {589, 605, 625}) EXPECT_TRUE(Cleared(cut, 400, y)) << y;
    EXPECT_FALSE(Cleared(cut, 100, 605)) << "beside the control the band stays";
    EXPECT_FALSE(Cleared(cut, 400, 560)) << "the opening is not the band";
    EXPECT_FALSE(Cleared(cut, 400, 20)) << "the opposite band stays";
}

ContentMaker::SurveyedTarget Control(Core::Rect bounds, std::vector<std::size_t> drawables, bool button) {
    ContentMaker::SurveyedTarget target;
    target.kind = ContentMaker::SurveyedTarget::Kind::Control;
    target.bounds = bounds;
    target.drawables = std::move(drawables);
    target.button = button;
    return target;
}

// The mansion's trophy button stands on the corner panel that the scene
// makes a control to catch clicks: the button is drawn whole over its
// backdrop, and whole over the map that scrolls beneath it. A panel that is
// no control's still lets a button beneath it show.
TEST(FrameCutsTest, AButtonStaysWholeOverItsBackdropAndTheScrollingMap) {
    constexpr const char* Fill = "Images/Test/ButtonFill.png";
    ContentMaker::ScreenLayout layout;
    ContentMaker::SurveyedDrawable map{"Images/Test/MapPart.png", Core::Rect(820, 600, 900, 700), 80, 100};
    map.scrollMin = {-500, -400};
    map.scrollMax = {500, 400};
    ContentMaker::SurveyedDrawable panel{"Images/Test/CornerPanel.png", Core::Rect(826, 640, 1024, 768), 198, 128};
    ContentMaker::SurveyedDrawable fill{Fill, Core::Rect(849, 667, 925, 743), 76, 76};
    layout.drawables = {map, panel, fill};
    layout.targets = {Control(map.bounds, {0}, true), Control(panel.bounds, {1}, false), Control(fill.bounds, {2}, true)};
    EXPECT_TRUE(ContentMaker::PictureCuts({layout})[Fill].clear.empty());

    // The same fill drawn by no control, over a button beneath it: cut there.
    layout.targets = {Control(panel.bounds, {1}, true)};
    const ContentMaker::PictureCut cut = ContentMaker::PictureCuts({layout}).at(Fill);
    EXPECT_TRUE(Cleared(cut, 38, 38));
}

// Check boxes stacked a box's height apart, each a box with a mark a pixel
// larger all round: the marks are drawn after every box, so where one
// reaches over the next box it lies on top and the box stays whole. A mark
// drawn before the next box is beneath it, and the box is cut there.
TEST(FrameCutsTest, AControlCutsOnlyWhereItIsDrawnBeforeThePicture) {
    constexpr const char* Box = "Images/Test/Box.png";
    const ContentMaker::SurveyedDrawable upperBox{Box, Core::Rect(586, 410, 618, 440), 32, 30};
    const ContentMaker::SurveyedDrawable lowerBox{Box, Core::Rect(586, 440, 618, 470), 32, 30};
    const ContentMaker::SurveyedDrawable upperMark{"Images/Test/Mark.png", Core::Rect(585, 409, 619, 441), 34, 32};
    const ContentMaker::SurveyedDrawable lowerMark{"Images/Test/Mark.png", Core::Rect(585, 439, 619, 471), 34, 32};
    ContentMaker::ScreenLayout layout;
    layout.drawables = {upperBox, lowerBox, upperMark, lowerMark};
    layout.targets = {Control(upperMark.bounds, {0, 2}, true), Control(lowerMark.bounds, {1, 3}, true)};
    EXPECT_TRUE(ContentMaker::PictureCuts({layout})[Box].clear.empty());

    layout.drawables = {upperBox, upperMark, lowerBox, lowerMark};
    layout.targets = {Control(upperMark.bounds, {0, 1}, true), Control(lowerMark.bounds, {2, 3}, true)};
    const ContentMaker::PictureCut cut = ContentMaker::PictureCuts({layout}).at(Box);
    EXPECT_TRUE(Cleared(cut, 16, 0));
    EXPECT_FALSE(Cleared(cut, 16, 15)) << "only the rows the mark reaches over";
}

// A button's outline laid over the foot of an arrow beneath it: two pixels
// of the arrow's rim leave the outline whole, as a notch there would show on
// every button drawn with it; over the arrow's face it is cut.
TEST(FrameCutsTest, AnOutlineOverOnlyTheRimOfAControlStaysWhole) {
    constexpr const char* Outline = "Images/MainMenu/stroke_g.png";
    const ContentMaker::SurveyedDrawable arrow{"Images/Test/Arrow.png", Core::Rect(597, 506, 626, 552), 42, 66};
    for (const float top : {550.0f, 530.0f}) {
        const ContentMaker::SurveyedDrawable outline{Outline, Core::Rect(559, top, 651, top + 40), 92, 40};
        ContentMaker::ScreenLayout layout;
        layout.drawables = {arrow, outline};
        layout.targets = {Control(arrow.bounds, {0}, true), Control(outline.bounds, {1}, true)};
        const bool whole = ContentMaker::PictureCuts({layout})[Outline].clear.empty();
        EXPECT_EQ(whole, top == 550.0f) << top;
    }
}

}  // namespace
