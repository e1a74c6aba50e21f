// The corner blocks' scenes: the jellyfish the core makes by kind, their
// pop-in, the net's corner origin, the back's anchor and the caught mark.

#include "anims/minigames3/CornerBlocks.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::MakesA;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using CornerBlocksScenesTest = AnimsTest::FolderSceneTest<Jellyfishes>;

// Four kinds; folder index k makes the class numbered k + 1, so index 0 is jellyfish_1.
TEST_F(CornerBlocksScenesTest, JellyfishKindKIsTheClassNumberedKPlusOne) {
    ASSERT_EQ(Jellyfishes::Count(), 4u);
    EXPECT_TRUE(MakesA<Cjellyfish_1>(Jellyfishes::At(0)));
    EXPECT_TRUE(MakesA<Cjellyfish_2>(Jellyfishes::At(1)));
    EXPECT_TRUE(MakesA<Cjellyfish_3>(Jellyfishes::At(2)));
    EXPECT_TRUE(MakesA<Cjellyfish_4>(Jellyfishes::At(3)));
}

// A new jellyfish pops in from 8 x 8 to 64 x 64 within half a second; its
// build size shows only before the first step.
TEST_F(CornerBlocksScenesTest, JellyfishPopsInToTheFieldsPitch) {
    // The build scale of each kind, 64 x 64 except kind 2 at 76 x 64, is seen only before the
    // first step, when the pop-in's first key takes over.
    const float built[] = {64, 64, 76, 64};
    const THolder<Core::CTextureResource> textures[] = {Textures::Minigames_CornerBlocks_Jellyfishes_jellyfish_1,
                                                         Textures::Minigames_CornerBlocks_Jellyfishes_jellyfish_2,
                                                         Textures::Minigames_CornerBlocks_Jellyfishes_jellyfish_3,
                                                         Textures::Minigames_CornerBlocks_Jellyfishes_jellyfish_4};
    for (std::size_t kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        // The folder hands back a container; it must be an animation for the pop-in to run, and it
        // plays from creation.
        THolder<Core::CAnimation> fish = Core::HolderDynamicCast<Core::CAnimation>(Jellyfishes::At(kind)->Create());
        ASSERT_TRUE(fish);
        ASSERT_EQ(fish->GetChildren().size(), 1u);
        auto body = Child<CSprite>(fish, 0);
        EXPECT_EQ(body->GetTexture(), textures[kind]);
        EXPECT_EQ(PoseOf(*body), (std::vector<float>{0, 0, built[kind], built[kind], 0, 1}));
        EXPECT_TRUE(fish->IsPlaying());

        // After one sixteenth of a second the scale has left 8 but is still below 30.
        Play(0.0625f, 0.0625f);
        EXPECT_GT(body->GetScale().x, 8);
        EXPECT_LT(body->GetScale().x, 30);
        // At 0.3125 s in total the middle key is passed and the scale is already 64 x 64.
        Play(0.25f, 0.0625f);  // past the middle key
        EXPECT_EQ(body->GetScale(), Core::Vector2(64, 64));
        // At 0.5 s the pop-in ends, and every kind, the 76-wide one included, rests at 64 x 64.
        Play(0.1875f, 0.0625f);
        EXPECT_FALSE(fish->IsPlaying());
        EXPECT_EQ(PoseOf(*body), (std::vector<float>{0, 0, 64, 64, 0, 1}));
        fish->Destroy();
    }
}

// The bounds run 1..449 by 0..448: a 448-pixel-square picture whose left edge lies one pixel right
// of the net's origin.
TEST_F(CornerBlocksScenesTest, NetsOriginIsOnePixelLeftOfItsPicturesCorner) {
    THolder<CCornerBlocksNet> net = CCornerBlocksNet::Create();
    auto base = Child<CCornerBlocksNetBase>(net, 0);
    ASSERT_TRUE(base);
    EXPECT_EQ(Child<CSprite>(base, 0)->GetTexture(), Textures::Minigames_CornerBlocks_fishingNet);
    const Core::Rect bounds = net->GetBounds();
    EXPECT_EQ(bounds.minX, 1);
    EXPECT_EQ(bounds.maxX, 449);
    EXPECT_EQ(bounds.minY, 0);
    EXPECT_EQ(bounds.maxY, 448);

    // Stretched as the core does over three cells of a seven-cell field.
    net->SetTransform(-200, -150, (3 * 64.0f - 2) / 448, 1, 0, 1);
    EXPECT_NEAR(net->GetBounds().GetWidth(), 190, 1e-3);
    net->Destroy();
}

// The back holds its picture as child 0 and the anchor as child 1 at (0, -50).
TEST_F(CornerBlocksScenesTest, BackHoldsTheFieldsAnchorAndStandsStill) {
    THolder<CCornerBlocksAnim> back = CCornerBlocksAnim::Create();
    THolder<CPlace> anchor = back->GetPlace();
    ASSERT_TRUE(anchor);
    EXPECT_EQ(back->GetChildren()[1], anchor);
    EXPECT_EQ(anchor->GetPosition(), Core::Vector2(0, -50));
    auto picture = Child<CSprite>(back, 0);
    EXPECT_EQ(picture->GetTexture(), Textures::Minigames_CornerBlocks_CornerBack);
    // The back does not play, and its timeline is one unit long; setting progress 0.5 moves
    // neither the picture nor the anchor.
    EXPECT_FALSE(back->IsPlaying());
    EXPECT_EQ(back->GetLength(), 1);
    back->SetProgress(0.5f);
    EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, 1024, 768, 0, 1}));
    EXPECT_EQ(anchor->GetPosition(), Core::Vector2(0, -50));

    // The caught mark: the placeholders' square, made translucent.
    THolder<CCornerHitAnim> mark = CCornerHitAnim::Create();
    EXPECT_EQ(Child<CSprite>(mark, 0)->GetTexture(), Textures::Ui_black_hole);
    // Pose order is x, y, scale x, scale y, angle, alpha: the mark is 64 x 64 at the origin with
    // alpha 0.3.
    EXPECT_EQ(PoseOf(*Child<CSprite>(mark, 0)), (std::vector<float>{0, 0, 64, 64, 0, 0.3f}));
    back->Destroy();
    mark->Destroy();
}

}  // namespace
