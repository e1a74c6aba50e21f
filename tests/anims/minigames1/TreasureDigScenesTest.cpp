// The treasure-dig scenes on the sample content: the board, the cells and
// what lies on them, the tools, cursors and flash, and the level frames and
// digits the core takes by position.

#include <string>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/minigames1/TreasureDig.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectPoseNear;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

// Every test builds its scenes from the content directory that TestSupport supplies, so the
// texture handles the scenes load can be compared by identity with the Textures constants.
class TreasureDigScenesTest : public AnimsTest::SceneTest {
protected:
    TreasureDigScenesTest() : SceneTest(TestSupport::ContentDir()) {}
};

// The board is a plain container with exactly three children, in this order: field anchor, tools
// anchor, sand picture. The accessors must return those very children, because the check compares
// pointers and not equal poses, so reordering the children breaks it.
TEST_F(TreasureDigScenesTest, BoardHandsOutItsFieldAndToolsPlaces) {
    THolder<CTreasureDigAnim> board = CTreasureDigAnim::Create();
    THolder<Core::CContainer> root = board;
    ASSERT_EQ(root->GetChildren().size(), 3u);
    EXPECT_EQ(board->GetFieldPlace().Get(), root->GetChildren()[0].Get());
    // A pose lists x, y, scale x, scale y, rotation and alpha, in the order SetTransform takes
    // them. Anchors keep unit scale, so only their offsets carry meaning.
    EXPECT_EQ(PoseOf(*board->GetFieldPlace()), (std::vector<float>{50, -15, 1, 1, 0, 1}));
    EXPECT_EQ(board->GetToolsPlace().Get(), root->GetChildren()[1].Get());
    EXPECT_EQ(PoseOf(*board->GetToolsPlace()), (std::vector<float>{391, -150, 1, 1, 0, 1}));
    EXPECT_EQ(Child<CSprite>(root, 2)->GetTexture(), Textures::Minigames_TreasureDig_TreasureDigSand);
    EXPECT_EQ(PoseOf(*root->GetChildren()[2]), (std::vector<float>{0, 0, 1024, 768, 0, 1}));
    // The board has a one-second timeline but does not start on its own.
    EXPECT_EQ(board->GetLength(), 1);
    EXPECT_FALSE(board->IsPlaying());
    root->Destroy();
}

TEST_F(TreasureDigScenesTest, ClosedCellIsItsFrameOverItsMound) {
    THolder<Core::CContainer> cell = CTreasureDigClosedCell::Create();
    ASSERT_EQ(cell->GetChildren().size(), 2u);
    auto frame = Child<CSprite>(cell, 0);
    EXPECT_EQ(frame->GetTexture(), Textures::Minigames_TreasureDig_closedcell);
    // The frame is drawn at 0.8 alpha and sits on layer 1, above the mound on layer 0, even though
    // it comes first in the child list.
    EXPECT_EQ(PoseOf(*frame), (std::vector<float>{0, 0, 106, 106, 0, 0.8f}));
    EXPECT_EQ(frame->GetLayer(), 1);
    auto mound = Child<CSprite>(cell, 1);
    EXPECT_EQ(mound->GetTexture(), Textures::Minigames_TreasureDig_mount);
    EXPECT_EQ(PoseOf(*mound), (std::vector<float>{-3, 0, 104, 98, 0, 1}));
    EXPECT_EQ(mound->GetLayer(), 0);
    cell->Destroy();
}

// The empty cell starts its fade when it is created, with no play call. Its only sprite starts at
// alpha 0, reaches 0.5 at 0.15 s, and is finished and opaque by 0.35 s.
TEST_F(TreasureDigScenesTest, EmptyCellFadesInByItself) {
    THolder<CTreasureDigEmptyCell> cell = CTreasureDigEmptyCell::Create();
    EXPECT_TRUE(cell->IsPlaying());
    auto sprite = cell->GetChildren().at(0);
    EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{2, 2, 106, 106, 0, 0}));
    Play(0.15f);
    ExpectPoseNear(PoseOf(*sprite), {2, 2, 106, 106, 0, 0.5f});
    Play(0.2f);
    EXPECT_FALSE(cell->IsPlaying());
    EXPECT_EQ(sprite->GetAlpha(), 1);
    cell->Destroy();
}

// The flag stays still until PlayAppear. The appear segment takes 0.25 s to move from (-32, -58)
// to (-11, -20). Its midpoint (-21.5, -39) is the exact average of the two ends: (-32 + -11) / 2
// and (-58 + -20) / 2. PlayDisappear brings the flag back to the start pose in the same 0.25 s.
TEST_F(TreasureDigScenesTest, FlagComesToRestAndGoesBack) {
    THolder<CTreasureDigFlag> flag = CTreasureDigFlag::Create();
    EXPECT_FALSE(flag->IsPlaying());
    auto sprite = flag->GetChildren().at(0);
    EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{-32, -58, 72, 84, 0, 1}));
    flag->PlayAppear();
    // The second argument is the frame step, so a single 0.125 s frame lands exactly on the
    // midpoint instead of passing it.
    Play(0.125f, 0.125f);
    ExpectPoseNear(PoseOf(*sprite), {-21.5f, -39, 72, 84, 0, 1});
    Play(0.125f, 0.125f);
    EXPECT_FALSE(flag->IsPlaying());
    ExpectPoseNear(PoseOf(*sprite), {-11, -20, 72, 84, 0, 1});
    flag->PlayDisappear();
    Play(0.25f, 0.25f);
    EXPECT_FALSE(flag->IsPlaying());
    ExpectPoseNear(PoseOf(*sprite), {-32, -58, 72, 84, 0, 1});
    flag->Destroy();
}

TEST_F(TreasureDigScenesTest, JellyfishGrowsThenFlashesItsShockAndEndsLit) {
    THolder<CTreasureDigMeduse> jellyfish = CTreasureDigMeduse::Create();
    EXPECT_TRUE(jellyfish->IsPlaying());
    EXPECT_EQ(jellyfish->GetLength(), 1.5f);
    auto body = jellyfish->GetChildren().at(0);
    auto shock = jellyfish->GetChildren().at(1);
    EXPECT_EQ(PoseOf(*body), (std::vector<float>{0, 0, 64, 90, 0, 1}));
    EXPECT_EQ(PoseOf(*shock), (std::vector<float>{0, -8, 64, 90, 0, 1}));

    jellyfish->SetProgress(0);
    ExpectPoseNear(PoseOf(*body), {0, 0, 11, 16, 0, 1});
    Play(0.7f);  // still growing, no shock yet
    EXPECT_LT(body->GetScale().x, 64);
    EXPECT_EQ(shock->GetAlpha(), 0);
    Play(0.05f);
    ExpectPoseNear(PoseOf(*body), {0, 0, 64, 90, 0, 1});
    // Three frames of 0.04 s bring the total to 0.87 s, a point where the shock is fully shown.
    Play(0.12f, 0.04f);  // 0.87 s: the first flash
    ExpectPoseNear(PoseOf(*shock), {0, -8, 64, 90, 0, 1});
    // This step brings the total to 1.57 s, past the 1.5 s length, so the animation has stopped
    // with both parts at full pose.
    Play(0.7f);
    EXPECT_FALSE(jellyfish->IsPlaying());
    ExpectPoseNear(PoseOf(*shock), {0, -8, 64, 90, 0, 1});
    ExpectPoseNear(PoseOf(*body), {0, 0, 64, 90, 0, 1});
    jellyfish->Destroy();
}

// Each of these scenes holds one sprite. The two cursor pictures sit at negative offsets from the
// scene origin, while the tools and the flash sit at the origin.
TEST_F(TreasureDigScenesTest, ToolsCursorsAndFlashAreSinglePictures) {
    struct Case {
        THolder<Core::CContainer> scene;
        THolder<Core::CTextureResource> texture;
        std::vector<float> pose;
    };
    const Case cases[] = {
        {CTreasureDigCursorShovel::Create(), Textures::Minigames_TreasureDig_shovel_pointer,
         {-16.625f, -33.0625f, 46, 64, 0, 1}},
        {CTreasureDigCursorFlag::Create(), Textures::Minigames_TreasureDig_flag_pointer,
         {-9.9375f, -19.84375f, 46, 60, 0, 1}},
        {CTreasureDigShovel::Create(), Textures::Minigames_TreasureDig_shovel, {0, 0, 100, 98, 0, 1}},
        {CTreasureDigFlagBig::Create(), Textures::Minigames_TreasureDig_flag, {0, 0, 72, 84, 0, 1}},
        {CTreasureDigFlash::Create(), Textures::Minigames_TreasureDig_flash, {0, 0, 1024, 768, 0, 1}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.scene->GetChildren().size(), 1u);
        auto sprite = Child<CSprite>(c.scene, 0);
        EXPECT_EQ(sprite->GetTexture(), c.texture);
        EXPECT_EQ(PoseOf(*sprite), c.pose);
        // The flash alone is not blended with what lies below (blend kind 0).
        const bool flash = c.texture == Textures::Minigames_TreasureDig_flash;
        // Only the source blend factor tells the flash apart: 5 for the flash and 1 for the
        // others. The destination factor is 6 for all of them.
        EXPECT_EQ(sprite->GetSrcBlend(), flash ? 5 : 1);
        EXPECT_EQ(sprite->GetDstBlend(), 6);
        c.scene->Destroy();
    }
}

// There are eight level frames, reachable both by index and by name. Each one is a still,
// one-second animation whose children are all sprites. All eight must have the same five child
// poses as the first level, and those poses are fixed at the end of the test.
TEST_F(TreasureDigScenesTest, LevelFramesAreEqualAndSitAtTheirLevelsPosition) {
    ASSERT_EQ(TreasureLevels::Count(), 8u);
    std::vector<std::vector<float>> first;
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Names are one-based while indices are zero-based, so At(0) must be the same object as
        // "TreasureLevel1".
        EXPECT_EQ(TreasureLevels::At(i).Get(), TreasureLevels::Get("TreasureLevel" + std::to_string(i + 1)).Get());
        // Create returns a container. The dynamic cast checks that it is an animation, and a
        // failed ASSERT inside the loop ends the whole test, not just this index.
        auto level = Core::HolderDynamicCast<Core::CAnimation>(TreasureLevels::At(i)->Create());
        ASSERT_TRUE(level);
        EXPECT_EQ(level->GetLength(), 1);
        EXPECT_FALSE(level->IsPlaying());
        std::vector<std::vector<float>> tree;
        for (const auto& child : level->GetChildren()) {
            auto sprite = Core::HolderDynamicCast<CSprite>(child);
            ASSERT_TRUE(sprite);
            tree.push_back(PoseOf(*sprite));
        }
        // Textures are checked only on the first level: child 0 uses Layer_5 and child 4 uses
        // Layer_8.
        if (i == 0) {
            first = tree;
            EXPECT_EQ(Child<CSprite>(level, 0)->GetTexture(), Textures::Minigames_TreasureDig_TreasureLevels_Layer_5);
            EXPECT_EQ(Child<CSprite>(level, 4)->GetTexture(), Textures::Minigames_TreasureDig_TreasureLevels_Layer_8);
        }
        // On the first pass this compares the tree with itself. On later passes a difference in
        // child count or pose shows up under the SCOPED_TRACE index.
        EXPECT_EQ(tree, first);
        level->Destroy();
    }
    EXPECT_EQ(first, (std::vector<std::vector<float>>{{394, -330, 336, 206, 0, 1},
                                                      {-372, -364, 310, 242, 0, 1},
                                                      {-597, 227, 536, 290, 0, 1},
                                                      {14, 343, 536, 290, 0, 1},
                                                      {613, 201, 530, 290, 0, 1}}));
}

// Digit N is named "TreasureDigNumbers1_N" with N = i + 1. Each has a single child with height 50
// and the width given for index i, so index 0 is 26 wide and index 3 is 40 wide.
TEST_F(TreasureDigScenesTest, DigitNSitsAtPositionNMinusOne) {
    const float widths[] = {26, 38, 36, 40, 36, 38, 38, 38};
    ASSERT_EQ(TreasureDigNumbers::Count(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const std::string name = "TreasureDigNumbers1_" + std::to_string(i + 1);
        EXPECT_EQ(TreasureDigNumbers::At(i).Get(), TreasureDigNumbers::Get(name).Get());
        THolder<Core::CContainer> digit = TreasureDigNumbers::At(i)->Create();
        ASSERT_EQ(digit->GetChildren().size(), 1u);
        EXPECT_EQ(PoseOf(*digit->GetChildren()[0]), (std::vector<float>{0, 0, widths[i], 50, 0, 1}));
        // The texture is checked for one digit only: index 2 must use TreasureDig1_3, which
        // confirms the one-based naming.
        if (i == 2) {
            EXPECT_EQ(Child<CSprite>(digit, 0)->GetTexture(),
                      Textures::Minigames_TreasureDig_TreasureDigNumbers_TreasureDig1_3);
        }
        digit->Destroy();
    }
}

}  // namespace
