// The slider puzzle's scenes: the folder that makes them by name, the box
// with its cover and anchors, and where each block's picture sits.

#include <string>

#include "anims/minigames2/Slider.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using SliderScenesTest = AnimsTest::FolderSceneTest<SliderPuzzle>;

// Looks the name up in the slider folder and asks MakesA whether the entry found creates an X.
template <class X>
bool Makes(const std::string& name) {
    return AnimsTest::MakesA<X>(SliderPuzzle::Get(name));
}

TEST_F(SliderScenesTest, FolderResolvesItsSixNamesAndNoOther) {
    // There are six names. A higher number, a capital letter, the class's C prefix, a trailing
    // space and an empty string each find nothing.
    EXPECT_EQ(SliderPuzzle::Count(), 6u);
    EXPECT_TRUE(Makes<Csliderpuzzle1>("sliderpuzzle1"));
    EXPECT_TRUE(Makes<Csliderpuzzle2>("sliderpuzzle2"));
    EXPECT_TRUE(Makes<Csliderpuzzle3>("sliderpuzzle3"));
    EXPECT_TRUE(Makes<Csliderpuzzle4>("sliderpuzzle4"));
    EXPECT_TRUE(Makes<CslidingBoxAnim>("slidingBoxAnim"));
    EXPECT_TRUE(Makes<CslidingBoxCover>("slidingBoxCover"));
    for (const char* other : {"sliderpuzzle5", "Sliderpuzzle1", "CslidingBoxAnim", "slidingBoxCover ", ""})
        EXPECT_FALSE(SliderPuzzle::Get(other)) << other;
}

TEST_F(SliderScenesTest, KeyBlockGoalIsTheExitPlaceSeenFromTheGridPlace) {
    // The cover is the box's child 1, posed at (3, -12) with unit scale. The box has a length of 0
    // and no animators.
    THolder<CslidingBoxAnim> box = CslidingBoxAnim::Create();
    THolder<CslidingBoxCover> cover = box->GetCover();
    ASSERT_TRUE(cover);
    EXPECT_EQ(box->GetChildren()[1], cover);
    EXPECT_EQ(PoseOf(*cover), (std::vector<float>{3, -12, 1, 1, 0, 1}));
    EXPECT_EQ(box->GetLength(), 0);  // the box sets up no timeline
    EXPECT_TRUE(box->GetAnimators().empty());

    THolder<CPlace> exit = cover->GetExitPlace();
    THolder<CPlace> grid = cover->GetGridPlace();
    // The exit place lies (306, 87) from the grid place, which is the offset the test name takes
    // as the key block's goal.
    EXPECT_EQ(exit->GetPosition() - grid->GetPosition(), Core::Vector2(306, 87));

    // Blocks put into the grid place draw above the cover's top and the box.
    THolder<Core::CContainer> block = SliderPuzzle::Get("sliderpuzzle4")->Create();
    grid->AddChild(block);
    EXPECT_EQ(Child<CSprite>(block, 0)->GetLayer(), 5 + 10 + 10);
    EXPECT_GT(Child<CSprite>(block, 0)->GetLayer(), Child<CSprite>(cover, 0)->GetLayer());

    // The frame picture never shows.
    auto frame = Child<CSprite>(cover, 1);
    EXPECT_EQ(frame->GetTexture(), Textures::Minigames_SliderPuzzle_frame);
    // Even halfway through the cover's progress, the frame's alpha is still 0.
    cover->SetProgress(0.5f);
    EXPECT_EQ(frame->GetAlpha(), 0);
    box->Destroy();
}

TEST_F(SliderScenesTest, BlockPicturesSitFromTheTopLeftCornerOfTheirCells) {
    // Each block is one sprite on layer 10. Its first two pose entries place the picture away from
    // the block's origin, 45 or 90 in most directions and 44 for the third block's y.
    struct Case {
        THolder<Core::CContainer> block;
        THolder<Core::CTextureResource> texture;
        std::vector<float> pose;
    };
    const Case cases[] = {
        {Csliderpuzzle1::Create(), Textures::Minigames_SliderPuzzle_block_3, {45, 45, 96, 96, 0, 1}},
        {Csliderpuzzle2::Create(), Textures::Minigames_SliderPuzzle_block_1, {45, 90, 96, 184, 0, 1}},
        {Csliderpuzzle3::Create(), Textures::Minigames_SliderPuzzle_block_2, {90, 44, 186, 96, 0, 1}},
        {Csliderpuzzle4::Create(), Textures::Minigames_SliderPuzzle_block_key, {90, 90, 186, 184, 0, 1}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.block->GetChildren().size(), 1u);
        auto picture = Child<CSprite>(c.block, 0);
        EXPECT_EQ(picture->GetTexture(), c.texture);
        EXPECT_EQ(PoseOf(*picture), c.pose);
        EXPECT_EQ(picture->GetLayer(), 10);
        c.block->Destroy();
    }
}

}  // namespace
