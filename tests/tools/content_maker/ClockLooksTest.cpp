// The level clock reads only if its pictures fit the way its scene stacks
// them: the masks and wedges are opposite halves of one disc around the
// sprite's centre, the hand points up from its pivot, and the top plate
// leaves the dial showing through its window.
#include <gtest/gtest.h>

#include "ClockLooks.h"

namespace {

int Alpha(const ContentMaker::RgbaImage& image, int x, int y) { return image.At(x, y)[3]; }

TEST(ClockLooksTest, MaskAndWedgeAreOppositeHalvesOfTheDisc) {
    const auto mask = ContentMaker::PaintClockMask(80, 80);
    const auto wedge = ContentMaker::PaintClockWedge(80, 80);
    struct Probe {
        int x, y;
        bool left;
    };
    for (const Probe p : {Probe{20, 40, true}, Probe{39, 10, true}, Probe{60, 40, false}, Probe{41, 70, false}}) {
        EXPECT_EQ(Alpha(mask, p.x, p.y), p.left ? 255 : 0) << p.x << "," << p.y;
        EXPECT_EQ(Alpha(wedge, p.x, p.y), p.left ? 0 : 255) << p.x << "," << p.y;
    }
    // Outside the disc both are clear, so nothing square shows when they turn.
    for (const auto* image : {&mask, &wedge}) {
        EXPECT_EQ(Alpha(*image, 2, 2), 0);
        EXPECT_EQ(Alpha(*image, 77, 77), 0);
    }
}

TEST(ClockLooksTest, TheHandPointsUpFromItsPivotAndTheDialShowsThroughThePlate) {
    const auto hand = ContentMaker::PaintClockHand(24, 52);
    EXPECT_GT(Alpha(hand, 12, 10), 0) << "the needle above the pivot";
    EXPECT_GT(Alpha(hand, 12, 40), 0) << "the pivot, 12 pixels above the foot";
    EXPECT_EQ(Alpha(hand, 1, 5), 0);

    const auto dial = ContentMaker::PaintClockDial(146, 146);
    EXPECT_EQ(Alpha(dial, 73, 73), 255);
    EXPECT_EQ(Alpha(dial, 1, 1), 0);

    const auto window = ContentMaker::ClockTopWindow(222, 146);
    EXPECT_FLOAT_EQ(window.centreX, 144);
    EXPECT_FLOAT_EQ(window.centreY, 77);
    EXPECT_GE(window.radius, 40) << "the face (80 across) shows whole";
    EXPECT_LE(window.centreX + window.radius, 222);
    EXPECT_LE(window.centreY + window.radius, 146);
}

}  // namespace
