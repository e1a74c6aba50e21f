// The memory game's scenes: the folding card back, the miss light, the board
// with its anchor and lights, and the card faces made by factory objects.

#include "anims/minigames2/Memory.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::FromFactory;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using MemoryScenesTest = AnimsTest::SceneTest;

// The back sprite is the cover's first child and sits on layer 2. Opening takes one 0.24 s frame
// and leaves the back 0 wide and 158 tall. Closing takes two 0.13 s frames and brings it back to
// exactly 116 by 150.
TEST_F(MemoryScenesTest, CoverFoldsAwayInItsOpeningAndUnfoldsInItsClosing) {
    THolder<CcellCoverAnim> cover = CcellCoverAnim::Create();
    THolder<CSprite> back = cover->GetBack();
    ASSERT_TRUE(back);
    EXPECT_EQ(Child<CSprite>(cover, 0), back);  // the core tints it as the first child
    EXPECT_EQ(back->GetTexture(), Textures::Minigames_Memory_Back_);
    EXPECT_EQ(back->GetLayer(), 2);
    EXPECT_EQ(PoseOf(*back), (std::vector<float>{0, 0, 116, 150, 0, 1}));

    cover->PlayOpen();
    Play(0.24f, 0.24f);
    EXPECT_FALSE(cover->IsPlaying());
    EXPECT_EQ(PoseOf(*back), (std::vector<float>{0, 0, 0, 158, 0, 1}));

    cover->PlayClose();
    Play(0.26f, 0.13f);
    EXPECT_FALSE(cover->IsPlaying());
    EXPECT_EQ(PoseOf(*back), (std::vector<float>{0, 0, 116, 150, 0, 1}));
    cover->Destroy();
}

// The light starts with the open shell shown and the closed shell transparent, on a 0.7 s
// timeline. Each of close and open takes 0.35 s and swaps the two alphas.
TEST_F(MemoryScenesTest, LightShowsTheOpenShellUntilItCloses) {
    THolder<CMemoryLight> light = CMemoryLight::Create();
    auto closed = Child<CSprite>(light, 0);
    auto opened = Child<CSprite>(light, 1);
    EXPECT_EQ(closed->GetTexture(), Textures::Minigames_Memory_ShellClosed);
    EXPECT_EQ(opened->GetTexture(), Textures::Minigames_Memory_ShellOpened);
    EXPECT_EQ(closed->GetAlpha(), 0);
    EXPECT_EQ(opened->GetAlpha(), 1);
    EXPECT_EQ(light->GetLength(), 0.7f);

    light->PlayClose();
    Play(0.35f, 0.35f);
    EXPECT_EQ(closed->GetAlpha(), 1);
    EXPECT_EQ(opened->GetAlpha(), 0);

    // Closing a closed light starts again from the open shell.
    light->PlayClose();
    Play(0.05f, 0.05f);
    // After 0.05 s of the restarted close, the open shell is still above 0.8 alpha, which is only
    // possible if the close began again from the open state.
    EXPECT_GT(opened->GetAlpha(), 0.8f);

    light->PlayOpen();
    Play(0.35f, 0.35f);
    EXPECT_FALSE(light->IsPlaying());
    EXPECT_EQ(closed->GetAlpha(), 0);
    EXPECT_EQ(opened->GetAlpha(), 1);
    light->Destroy();
}

// The card anchor is at (-424, -120) on layer 11. The three lights are children 1 to 3, at x =
// -180, 0 and 180 with y = -280, all on layer 1000. Child 4 is a background taken from the
// Tanagram textures.
TEST_F(MemoryScenesTest, BoardHoldsTheCardAnchorAndThreeLightsAboveEveryCard) {
    THolder<CbugBoxAnim> board = CbugBoxAnim::Create();
    EXPECT_EQ(board->GetCardsPlace()->GetPosition(), Core::Vector2(-424, -120));
    EXPECT_EQ(board->GetCardsPlace()->GetLayer(), 11);

    const PartList& lights = board->GetLights();
    ASSERT_EQ(lights.size(), 3u);
    const float xs[] = {-180, 0, 180};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Core::HolderDynamicCast<CMemoryLight>(lights[i]));
        EXPECT_EQ(lights[i], board->GetChildren()[i + 1]);
        EXPECT_EQ(lights[i]->GetPosition(), Core::Vector2(xs[i], -280));
        EXPECT_EQ(lights[i]->GetLayer(), 1000);
    }
    EXPECT_EQ(Child<CSprite>(board, 4)->GetTexture(), Textures::Minigames_Tanagram_tanagram_Back);
    EXPECT_FALSE(board->IsPlaying());
    board->Destroy();
}

// Each card face comes from its factory object as a single sprite at its origin. All faces are 150
// tall, and their widths are 115 or 116.
TEST_F(MemoryScenesTest, CardFacesComeFromTheirFactoriesAsOnePicture) {
    struct Case {
        THolder<Core::CContainer> face;
        THolder<Core::CTextureResource> texture;
        float width;
    };
    const Case cases[] = {
        {FromFactory<Ccard1>(), Textures::Minigames_Memory_Bull, 115},
        {FromFactory<Ccard2>(), Textures::Minigames_Memory_Cookie_, 116},
        {FromFactory<Ccard3>(), Textures::Minigames_Memory_Dusky, 116},
        {FromFactory<Ccard4>(), Textures::Minigames_Memory_Fredo, 115},
        {FromFactory<Ccard5>(), Textures::Minigames_Memory_Jax, 115},
        {FromFactory<Ccard6>(), Textures::Minigames_Memory_Mack, 116},
        {FromFactory<Ccard7>(), Textures::Minigames_Memory_Ray, 116},
        {FromFactory<Ccard8>(), Textures::Minigames_Memory_Rick, 116},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.face->GetChildren().size(), 1u);
        auto picture = Child<CSprite>(c.face, 0);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetTexture(), c.texture);
        EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, c.width, 150, 0, 1}));
        c.face->Destroy();
    }
}

}  // namespace
