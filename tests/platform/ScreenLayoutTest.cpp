#include <gtest/gtest.h>

#include <string>

#include "platform/ScreenLayout.h"

using Platform::ComputeScreenLayout;

TEST(ScreenLayout, AWindowIsFilledWhateverItsShape) {
    for (bool wideScreen : {false, true}) {
        auto layout = ComputeScreenLayout(1920, 1080, 1024, 768, false, wideScreen);
        EXPECT_FALSE(layout.hasBars);
        EXPECT_EQ(layout.viewX, 0);
        EXPECT_EQ(layout.viewWidth, 1920);
        EXPECT_FLOAT_EQ(layout.ToGameX(1920), 1024);
        EXPECT_FLOAT_EQ(layout.ToGameY(540), 384);
    }
}

// Full screen without wide-screen mode: the picture at its own shape,
// centred, black bars beside it or above and below; the mouse goes through
// the same rectangle, and over a bar it lies off the picture.
TEST(ScreenLayout, PlainFullScreenKeepsThePicturesShapeBetweenBars) {
    const struct {
        int width, height;
        int viewX, viewY, viewWidth, viewHeight;
    } cases[] = {
        {1280, 1024, 0, 32, 1280, 960},   // taller: bars above and below
        {1920, 1080, 240, 0, 1440, 1080},  // wider: bars left and right
        {1600, 1200, 0, 0, 1600, 1200},    // the picture's own shape fills it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto layout = ComputeScreenLayout(c.width, c.height, 1024, 768, true, false);
        EXPECT_FALSE(layout.hasBars);  // the game draws nothing there
        EXPECT_EQ(layout.viewX, c.viewX);
        EXPECT_EQ(layout.viewY, c.viewY);
        EXPECT_EQ(layout.viewWidth, c.viewWidth);
        EXPECT_EQ(layout.viewHeight, c.viewHeight);
        EXPECT_FLOAT_EQ(layout.left, 0);
        EXPECT_FLOAT_EQ(layout.right, 1024);
        EXPECT_FLOAT_EQ(layout.ToDrawableX(0), float(c.viewX));
        EXPECT_FLOAT_EQ(layout.ToDrawableY(768), float(c.viewY + c.viewHeight));
        // The mouse: the picture's corners and centre, and a point on a bar.
        EXPECT_FLOAT_EQ(layout.ToGameX(float(c.viewX)), 0);
        EXPECT_FLOAT_EQ(layout.ToGameY(float(c.viewY)), 0);
        EXPECT_FLOAT_EQ(layout.ToGameX(float(c.viewX + c.viewWidth)), 1024);
        EXPECT_FLOAT_EQ(layout.ToGameY(float(c.viewY + c.viewHeight)), 768);
        EXPECT_FLOAT_EQ(layout.ToGameX(c.width / 2.0f), 512);
        EXPECT_FLOAT_EQ(layout.ToGameY(c.height / 2.0f), 384);
        if (c.viewY > 0) { EXPECT_LT(layout.ToGameY(c.viewY / 2.0f), 0); }
        if (c.viewX > 0) { EXPECT_LT(layout.ToGameX(c.viewX / 2.0f), 0); }
    }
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
