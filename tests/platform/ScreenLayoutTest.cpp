#include <gtest/gtest.h>

#include "platform/ScreenLayout.h"

using Platform::ComputeScreenLayout;

TEST(ScreenLayout, WindowedAndPlainFullScreenFillTheDrawable) {
    for (bool fullScreen : {false, true}) {
        auto layout = ComputeScreenLayout(1920, 1080, 1024, 768, fullScreen, false);
        EXPECT_FALSE(layout.hasBars);
        EXPECT_FLOAT_EQ(layout.left, 0);
        EXPECT_FLOAT_EQ(layout.right, 1024);
        EXPECT_FLOAT_EQ(layout.ToGameX(1920), 1024);
        EXPECT_FLOAT_EQ(layout.ToGameY(540), 384);
    }
    // Wide-screen mode in a window changes nothing.
    EXPECT_FALSE(ComputeScreenLayout(1024, 768, 1024, 768, false, true).hasBars);
}

TEST(ScreenLayout, WideDisplayGetsBarsBesideThePicture) {
    auto layout = ComputeScreenLayout(1280, 768, 1024, 768, true, true);
    ASSERT_TRUE(layout.hasBars);
    EXPECT_EQ(layout.bars[0].left, -128);
    EXPECT_EQ(layout.bars[0].top, 0);
    EXPECT_EQ(layout.bars[0].right, 0);
    EXPECT_EQ(layout.bars[0].bottom, 768);
    EXPECT_EQ(layout.bars[1].left, 1024);
    EXPECT_EQ(layout.bars[1].right, 1152);
    // The picture keeps its shape: its corners land 128 drawable pixels in.
    EXPECT_FLOAT_EQ(layout.ToDrawableX(0), 128);
    EXPECT_FLOAT_EQ(layout.ToDrawableX(1024), 1152);
    EXPECT_FLOAT_EQ(layout.ToGameX(0), -128);  // the mouse over a bar lies outside the picture
}

TEST(ScreenLayout, TallDisplayGetsBarsAboveAndBelow) {
    auto layout = ComputeScreenLayout(1280, 1024, 1024, 768, true, true);
    ASSERT_TRUE(layout.hasBars);
    EXPECT_EQ(layout.bars[0].top, -25);
    EXPECT_EQ(layout.bars[0].bottom, 0);
    EXPECT_EQ(layout.bars[1].top, 768);
    EXPECT_EQ(layout.bars[1].bottom, 793);
    EXPECT_EQ(layout.bars[1].right, 1024);
}

TEST(ScreenLayout, DisplayOfThePicturesShapeNeedsNoBars) {
    EXPECT_FALSE(ComputeScreenLayout(1600, 1200, 1024, 768, true, true).hasBars);
    EXPECT_FALSE(ComputeScreenLayout(0, 0, 1024, 768, true, true).hasBars);  // nothing to measure yet
}
