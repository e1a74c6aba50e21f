// A check box's mark is drawn over its box at the box's size: the box must
// show round the mark, or a checked box looks just like an empty one.
#include <gtest/gtest.h>

#include "PictureLooks.h"

namespace {

TEST(CheckMarkLookTest, TheMarkIsATickThatLetsTheBoxShowRoundIt) {
    ContentMaker::GlyphPainter painter("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    for (const char* path : {"Images/MainMenu/fill_g_s.png", "Images/MainMenu/fill_g_s_gr.png",
                             "Images/Minigames/Trivia/checked.png"}) {
        const ContentMaker::PictureRule* rule = ContentMaker::FindPictureRule(path);
        ASSERT_NE(rule, nullptr) << path;
        ASSERT_EQ(rule->look, ContentMaker::PictureLook::CheckMark) << path;
        const auto mark = ContentMaker::PaintCataloguePicture(path, 34, 32, 1, rule->look, painter);
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 34; ++x) opaque += mark.At(x, y)[3] > 128 ? 1 : 0;
        EXPECT_GT(opaque, 34 * 32 / 10) << path << ": too thin to read";
        EXPECT_LT(opaque, 34 * 32 / 2) << path << ": hides the box";
        EXPECT_EQ(mark.At(1, 1)[3], 0) << path;
        EXPECT_EQ(mark.At(32, 30)[3], 0) << path;
        EXPECT_GT(mark.At(14, 26)[3], 0) << path << ": the tick's foot";
    }
}

}  // namespace
