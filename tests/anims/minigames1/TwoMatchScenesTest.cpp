// The two-match scenes on the sample content: the board picture with its
// anchors and order counter, and the chips the core takes by position.

#include <string>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/minigames1/TwoMatch.h"
#include "core/fonts/Label.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;

// The same content directory setup as the other scene fixtures.
class TwoMatchScenesTest : public AnimsTest::SceneTest {
protected:
    TwoMatchScenesTest() : SceneTest(TestSupport::ContentDir()) {}
};

// The wallpaper's five children are, in order: "Orders" caption, orders anchor, board anchor,
// background and count label. The board has one animator per child. Both anchors are transparent,
// with alpha 0. The count reads "25", and its colour is compared as the raw 32-bit value.
TEST_F(TwoMatchScenesTest, WallpaperIsAStillBoardWithItsAnchorsCaptionAndCount) {
    THolder<CTwoMachWallpaper> wallpaper = CTwoMachWallpaper::Create();
    THolder<Core::CContainer> root = wallpaper;
    ASSERT_EQ(root->GetChildren().size(), 5u);
    EXPECT_EQ(wallpaper->GetAnimators().size(), 5u);

    auto caption = Child<CLabel>(root, 0);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetText(), L"Orders");
    EXPECT_EQ(PoseOf(*caption), (std::vector<float>{-443, -165, 0.9f, 0.9f, 0, 1}));
    EXPECT_EQ(wallpaper->GetOrdersPlace().Get(), root->GetChildren()[1].Get());
    EXPECT_EQ(PoseOf(*wallpaper->GetOrdersPlace()), (std::vector<float>{426.25f, -136.25f, 1, 1, 0, 0}));
    EXPECT_EQ(wallpaper->GetBoardPlace().Get(), root->GetChildren()[2].Get());
    EXPECT_EQ(PoseOf(*wallpaper->GetBoardPlace()), (std::vector<float>{-171, -315, 1, 1, 0, 0}));
    auto back = Child<CSprite>(root, 3);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetTexture(), Textures::Minigames_TwoMach_TwoMachBack);
    EXPECT_EQ(PoseOf(*back), (std::vector<float>{0, 0, 1024, 768, 0, 1}));
    THolder<CLabel> count = wallpaper->GetOrdersCountLabel();
    EXPECT_EQ(count.Get(), root->GetChildren()[4].Get());
    EXPECT_EQ(count->GetText(), L"25");
    EXPECT_EQ(count->GetColor(), 0xFFFDBB1Du);
    EXPECT_EQ(PoseOf(*count), (std::vector<float>{-388, -124, 1, 1, 0, 1}));

    // Only the caption lies above the background.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(root->GetChildren()[i]->GetLayer(), i == 0 ? 1 : 0) << i;

    // The timeline is one second long, its range ends at 1, and its loop count is 0. It does not
    // play, and moving the progress to the middle leaves the count label's pose unchanged, so the
    // board does not animate it.
    EXPECT_EQ(wallpaper->GetLength(), 1);
    EXPECT_EQ(wallpaper->GetRangeEnd(), 1);
    EXPECT_EQ(wallpaper->GetLoopCount(), 0);
    EXPECT_FALSE(wallpaper->IsPlaying());
    wallpaper->SetProgress(0.5f);
    EXPECT_EQ(PoseOf(*count), (std::vector<float>{-388, -124, 1, 1, 0, 1}));
    root->Destroy();
}

// There are six chips, named chip_1 to chip_6 with one-based names. Each is a single sprite at its
// origin, sized as in the table.
TEST_F(TwoMatchScenesTest, ChipNSitsAtPositionNMinusOneAndIsOnlyItsPicture) {
    struct Case {
        THolder<Core::CTextureResource> texture;
        float width, height;
    };
    const Case cases[] = {
        {Textures::Minigames_TwoMach_TwoMachItems_chip_1, 90, 92},
        {Textures::Minigames_TwoMach_TwoMachItems_chip_2, 90, 92},
        {Textures::Minigames_TwoMach_TwoMachItems_chip_3, 90, 92},
        {Textures::Minigames_TwoMach_TwoMachItems_chip_4, 106, 110},
        {Textures::Minigames_TwoMach_TwoMachItems_chip_5, 104, 98},
        {Textures::Minigames_TwoMach_TwoMachItems_chip_6, 110, 112},
    };
    ASSERT_EQ(TwoMachItems::Count(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::string name = "chip_" + std::to_string(i + 1);
        EXPECT_EQ(TwoMachItems::At(i).Get(), TwoMachItems::Get(name).Get());
        THolder<Core::CContainer> chip = TwoMachItems::At(i)->Create();
        ASSERT_EQ(chip->GetChildren().size(), 1u);
        auto sprite = Child<CSprite>(chip, 0);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetTexture(), cases[i].texture);
        EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{0, 0, cases[i].width, cases[i].height, 0, 1}));

        // A click on the picture's edge hits the chip, one just past it misses.
        chip->SetPosition(200, 100);
        // The picture is centred on the chip's position. For chip_4, which is 106 wide at x = 200,
        // a click at x = 252 hits and one at x = 254 misses.
        Core::Vector2 inside(200 + cases[i].width / 2 - 1, 100);
        Core::Vector2 outside(200 + cases[i].width / 2 + 1, 100);
        EXPECT_TRUE(chip->HitTest(inside));
        EXPECT_FALSE(chip->HitTest(outside));
        chip->Destroy();
    }
}

}  // namespace
