/*
 * Checks how CFramedAnimation builds a flipbook from pictures named by a prefix and a number
 * counted up from 1, how it shows one frame at a time as updates pass, what bounds it reports, and
 * how PreloadFramedAnimations fills the device's sheet cache from the RainbowFish definitions in
 * game data. Every test uses the fixtures' Fish_ series, where picture 4 is missing, so the series
 * ends at 3 although picture 5 exists. TearDown resets the CGameData singleton, so definitions one
 * test puts in are gone before the next starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/render/Device.h"
#include "game/data/GameData.h"
#include "game/effects/FramedAnimation.h"
#include "support/DeviceFixture.h"

using namespace Core;

namespace {

// The fixtures hold Fish_1, Fish_2, Fish_3 and Fish_5, each 64 x 32.
const std::string FishPrefix = ".\\flipbook\\Fish_";

class FramedAnimationTest : public TestSupport::DeviceTest {
protected:
    void TearDown() override {
        // Assigning a default-constructed CGameData empties the shared game data, including the
        // RainbowFish map the preload tests fill, before the base fixture tears the device down.
        CGameData::Instance() = CGameData();
        DeviceTest::TearDown();
    }

    // Lists each frame's visibility in frame order, so one vector comparison checks that exactly
    // the expected frame is shown.
    static std::vector<bool> Visibility(const CFramedAnimation& animation) {
        std::vector<bool> shown;
        for (const auto& frame : animation.GetFrames()) shown.push_back(frame->IsVisible());
        return shown;
    }
};

}  // namespace

TEST_F(FramedAnimationTest, FramesRunFromOneToTheFirstMissingNumber) {
    auto animation = CFramedAnimation::Create(FishPrefix);
    // The count stops before the first missing number: 1, 2 and 3 are found, 4 is not, and 5 is
    // never reached.
    ASSERT_EQ(animation->GetFrameCount(), 3);
    ASSERT_EQ(animation->GetChildren().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& frame = animation->GetFrames()[i];
        // Each frame is also the container's child at the same index, so the child list and the
        // frame list stay in step.
        EXPECT_EQ(animation->GetChildren()[i].Get(), frame.Get());
        EXPECT_TRUE(frame->IsVisible());
        EXPECT_EQ(frame->GetScale(), Vector2(64, 32));
        EXPECT_EQ(frame->GetTexture()->GetRect(), Rect(0, 0, 64, 32));
        // Each frame's sheet is the one the device returns for the prefix, its 1-based number and
        // ".png", e.g. index 0 gives ".\flipbook\Fish_1.png".
        EXPECT_EQ(frame->GetTexture()->GetSheet(), Device().GetSheet(FishPrefix + std::to_string(i + 1) + ".png"));
    }
    // Looking for the missing number 4 says nothing.
    EXPECT_TRUE(debug.Messages().empty()) << debug.Joined();
    // Picture 5 exists, so the count of three comes from the gap at 4 and not from a lack of
    // files.
    EXPECT_TRUE(CFramedAnimation::PictureExists(FishPrefix + "5.png"));
    EXPECT_FALSE(CFramedAnimation::PictureExists(FishPrefix + "4.png"));
    animation->Destroy();
}

// The expected frames change on every second 0.06 s step, that is once a tenth of a second has
// gathered, and wrap from frame 2 back to 0.
TEST_F(FramedAnimationTest, OneFrameShowsAndChangesEveryTenthOfASecond) {
    auto animation = CFramedAnimation::Create(FishPrefix);
    // The alpha set here reads 1 after the updates, so the updates set the alpha rather than keep
    // this value.
    animation->SetAlpha(0.2f);
    const int expected[] = {0, 1, 1, 2, 2, 0, 0, 1};
    for (int step = 0; step < 8; ++step) {
        animation->Update(0.06f);
        EXPECT_EQ(animation->GetCurrentFrame(), expected[step]) << step;
        std::vector<bool> shown(3, false);
        shown[expected[step]] = true;
        EXPECT_EQ(Visibility(*animation), shown) << step;
    }
    EXPECT_EQ(animation->GetAlpha(), 1);
    // However long the step, the frame changes once.
    animation->Update(1.0f);
    // From frame 1 after the eighth step, a one-second update lands on frame 2 and skips nothing.
    EXPECT_EQ(animation->GetCurrentFrame(), 2);
    animation->Destroy();
}

TEST_F(FramedAnimationTest, BoundsAreThePictureWhereverTheAnimationStands) {
    auto animation = CFramedAnimation::Create(FishPrefix);
    EXPECT_EQ(animation->GetBounds(), Rect(0, 0, 64, 32));
    // Moving, turning and scaling the animation leaves its bounds at the picture's own rectangle
    // at the origin.
    animation->SetTransform(300, -40, -2.5f, 0.5f, 1.2f, 1);
    EXPECT_EQ(animation->GetBounds(), Rect(0, 0, 64, 32));
    animation->Destroy();
}

// Without a picture numbered 1 there are no frames and no children, the bounds are empty, updates
// leave the current frame at 0, and nothing is logged.
TEST_F(FramedAnimationTest, APrefixWithoutPictureOneShowsNothing) {
    auto animation = CFramedAnimation::Create(".\\flipbook\\Crab_");
    EXPECT_EQ(animation->GetFrameCount(), 0);
    EXPECT_TRUE(animation->GetChildren().empty());
    EXPECT_EQ(animation->GetBounds(), Rect());
    for (int i = 0; i < 3; ++i) animation->Update(0.25f);
    EXPECT_EQ(animation->GetCurrentFrame(), 0);
    EXPECT_TRUE(debug.Messages().empty()) << debug.Joined();
}

// The crab definition has no pictures, yet the preload still logs nothing; only the fish pictures
// are expected in the cache.
TEST_F(FramedAnimationTest, PreloadPutsEveryDefinitionsPicturesInTheCache) {
    CRainbowFishInfo fish;
    fish.Name = "fish";
    fish.Animation = FishPrefix;
    CRainbowFishInfo crab;
    crab.Name = "crab";
    crab.Animation = ".\\flipbook\\Crab_";
    CGameData::Instance().RainbowFish = {{fish.Name, fish}, {crab.Name, crab}};

    PreloadFramedAnimations();
    for (int n = 1; n <= 3; ++n) {
        auto sheet = Device().GetSheet(FishPrefix + std::to_string(n) + ".png");
        // The load count is read after GetSheet, so an unchanged count shows that asking for the
        // texture needed no file read either.
        int loads = engine.FileLoads();
        EXPECT_NE(sheet->GetTexture(), 0u) << n;
        EXPECT_EQ(engine.FileLoads(), loads) << "already loaded: " << n;
    }
    EXPECT_TRUE(debug.Messages().empty()) << debug.Joined();
}

// After a preload, building the animation reads no file, and a prefix that differs only in case
// finds the same three frames.
TEST_F(FramedAnimationTest, APreloadedAnimationIsBuiltFromTheCacheWithoutReadingAFile) {
    CRainbowFishInfo fish;
    fish.Name = "fish";
    fish.Animation = FishPrefix;
    CGameData::Instance().RainbowFish = {{fish.Name, fish}};
    PreloadFramedAnimations();

    const int loads = engine.FileLoads();
    auto animation = CFramedAnimation::Create(FishPrefix);
    EXPECT_EQ(animation->GetFrameCount(), 3);
    EXPECT_EQ(engine.FileLoads(), loads);
    animation->Destroy();

    // The series is found case-blind, as every content path is.
    animation = CFramedAnimation::Create(".\\FLIPBOOK\\fish_");
    EXPECT_EQ(animation->GetFrameCount(), 3);
    animation->Destroy();
    EXPECT_TRUE(debug.Messages().empty()) << debug.Joined();
}
