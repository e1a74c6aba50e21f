// The hint button shows its recharge: the level screen draws the gauge's
// fill inside the button's see-through frame, over the corner panel, and
// the fill stands out from that panel (a newcomer twice clicked a
// recharging hint and saw nothing to tell it was filling).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PicturePainter.h"
#include "ScreenSurvey.h"
#include "platform/ContentFile.h"
#include "platform/Image.h"
#include "support/ContentPicture.h"
#include "support/TestSupport.h"

namespace {

ContentMaker::Colour At(const Platform::Image& image, int x, int y) {
    const std::uint32_t p = image.pixels.at(static_cast<std::size_t>(y * image.width + x));
    return {static_cast<std::uint8_t>(p & 0xFF), static_cast<std::uint8_t>((p >> 8) & 0xFF),
            static_cast<std::uint8_t>((p >> 16) & 0xFF), static_cast<std::uint8_t>(p >> 24)};
}

TEST(HintGaugeLookTest, TheFillShowsThroughTheFrameAndStandsOutFromThePanelBeneath) {
    std::vector<std::string> errors;
    const auto layouts = ContentMaker::SurveyScreens(TestSupport::ContentDir(), {}, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto level = std::find_if(layouts.begin(), layouts.end(), [](const auto& l) { return l.screen == "level"; });
    ASSERT_NE(level, layouts.end());
    const auto drawn = [&](const std::string& picture) {
        return std::find_if(level->drawables.begin(), level->drawables.end(), [&](const ContentMaker::SurveyedDrawable& d) {
            return d.picture == picture && !d.bounds.IsEmpty();
        });
    };
    const auto fill = drawn("Images/Ui/ISpyScreen/HBFill.png"), frame = drawn("Images/Ui/ISpyScreen/HBFrame.png");
    ASSERT_NE(fill, level->drawables.end());
    ASSERT_NE(frame, level->drawables.end());
    EXPECT_LT(fill - level->drawables.begin(), frame - level->drawables.begin()) << "the frame lies over the fill";

    const Platform::Image framePicture = TestSupport::ReadContentPicture("Images/Ui/ISpyScreen/HBFrame.png");
    EXPECT_EQ(At(framePicture, framePicture.width / 2, framePicture.height / 2).a, 0) << "the frame is clear inside";
    const ContentMaker::Colour charge = At(TestSupport::ReadContentPicture("Images/Ui/ISpyScreen/HBFill.png"), 30, 29);
    const ContentMaker::Colour panel = At(TestSupport::ReadContentPicture("Images/Ui/ISpyScreen/MenuPanel.png"), 40, 40);
    EXPECT_EQ(charge.a, 255);
    EXPECT_GE(std::abs(ContentMaker::Brightness(charge) - ContentMaker::Brightness(panel)), 60);
    // The white caption reads on the fill, and dimmed to half over the panel.
    EXPECT_LE(ContentMaker::Brightness(charge), 160);
}

}  // namespace
