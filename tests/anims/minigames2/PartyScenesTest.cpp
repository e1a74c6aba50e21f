// The party puzzle's scenes: the chips as the core builds them up with a
// shadow, the level pictures' folder and the board.

#include "anims/minigames2/Party.h"
#include "game/objects/Dragable.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::MakesA;
using AnimsTest::FromFactory;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using PartyScenesTest = AnimsTest::FolderSceneTest<PartyLevels>;

// The core adds the shadow as the chip's second child and tints the first.
TEST_F(PartyScenesTest, ChipsFirstChildStaysItsPictureUnderTheShadow) {
    // Each case pairs a chip made through its factory with the texture and the two pose entries,
    // width and height, that differ from chip to chip.
    struct Case {
        THolder<Core::CContainer> chip;
        THolder<Core::CTextureResource> texture;
        float width, height;
    };
    const Case cases[] = {
        {FromFactory<CwhitePartyChip>(), Textures::Minigames_PartyPuzzle_whiteChip, 94, 86},
        {FromFactory<CblackPartyChip>(), Textures::Minigames_PartyPuzzle_black, 96, 88},
        {FromFactory<CblackwhitePartyChip>(), Textures::Minigames_PartyPuzzle_blackwhiteChip, 96, 86},
        {FromFactory<CwhiteblackPartyChip>(), Textures::Minigames_PartyPuzzle_whiteblackChip, 94, 86},
        {FromFactory<CwildPartyChip>(), Textures::Minigames_PartyPuzzle_wildChip, 94, 88},
    };
    // For each chip, the test checks its built form, then adds a shadow as the core does and
    // checks that the core can still find and tint the picture at index 0.
    for (const Case& c : cases) {
        // ASSERT stops this case at once if the chip is not a CDragable, because every later step
        // treats it as a drag piece with one child.
        ASSERT_TRUE(Core::HolderDynamicCast<CDragable>(c.chip));
        ASSERT_EQ(c.chip->GetChildren().size(), 1u);
        auto picture = Child<CSprite>(c.chip, 0);
        EXPECT_EQ(picture->GetTexture(), c.texture);
        // Every chip's single sprite sits at its origin with alpha 1, so the chips differ only in
        // texture and in the two scale entries.
        EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, c.width, c.height, 0, 1}));

        // The shadow is offset by (6, -1) and put on layer 0 under the chip's layer 1. It is added
        // after the picture, so it becomes child 1.
        THolder<CpartyChipShadow> shadow = CpartyChipShadow::Create();
        shadow->SetPosition(6, -1);
        c.chip->AddChild(shadow);
        c.chip->SetLayer(1);
        shadow->SetLayer(0);
        // AddChild must append rather than insert, because the core tints child 0 and expects it
        // to be the picture.
        EXPECT_EQ(Child<CSprite>(c.chip, 0), picture);
        // The check uses the shadow's own sprite, so that sprite must follow the shadow's layer 0
        // while the picture follows the chip's layer 1.
        EXPECT_LT(Child<CSprite>(shadow, 0)->GetLayer(), picture->GetLayer());

        // Tinting child 0 must not reach the shadow's sprite, whose colour is still expected to be
        // 0xFFFFFFFF.
        Child<CSprite>(c.chip, 0)->SetColor(0x00FF0000u);
        EXPECT_EQ(Child<CSprite>(shadow, 0)->GetColor(), 0xFFFFFFFFu);
        c.chip->Destroy();
    }
    // A lone shadow shows the shadow's own picture: its 98 by 90 entries are larger than those of
    // every chip above, the largest of which is 96 by 88.
    THolder<CpartyChipShadow> shadow = CpartyChipShadow::Create();
    EXPECT_EQ(Child<CSprite>(shadow, 0)->GetTexture(), Textures::Minigames_PartyPuzzle_Shadow);
    EXPECT_EQ(PoseOf(*Child<CSprite>(shadow, 0)), (std::vector<float>{0, 0, 98, 90, 0, 1}));
    shadow->Destroy();
}

TEST_F(PartyScenesTest, LevelFolderIndexIsTheLevelNumberLessOne) {
    // The folder holds eight levels, and At(k) makes level k + 1. For example, At(0) makes Clevel1
    // and At(7) makes Clevel8.
    EXPECT_EQ(PartyLevels::Count(), 8u);
    EXPECT_TRUE(MakesA<Clevel1>(PartyLevels::At(0)));
    EXPECT_TRUE(MakesA<Clevel2>(PartyLevels::At(1)));
    EXPECT_TRUE(MakesA<Clevel3>(PartyLevels::At(2)));
    EXPECT_TRUE(MakesA<Clevel4>(PartyLevels::At(3)));
    EXPECT_TRUE(MakesA<Clevel5>(PartyLevels::At(4)));
    EXPECT_TRUE(MakesA<Clevel6>(PartyLevels::At(5)));
    EXPECT_TRUE(MakesA<Clevel7>(PartyLevels::At(6)));
    EXPECT_TRUE(MakesA<Clevel8>(PartyLevels::At(7)));
    // Get matches the whole name exactly. "level3" resolves, but a number outside 1 to 8, a
    // capital letter, a missing digit or an added prefix each give an empty result.
    EXPECT_TRUE(MakesA<Clevel3>(PartyLevels::Get("level3")));
    for (const char* other : {"level0", "level9", "Level3", "level", "1_level"})
        EXPECT_FALSE(PartyLevels::Get(other)) << other;

    // A level is built with its picture at child 0, posed at the origin with 680 by 498 scale
    // entries.
    THolder<Core::CContainer> level = PartyLevels::At(7)->Create();
    auto picture = Child<CSprite>(level, 0);
    EXPECT_EQ(picture->GetTexture(), Textures::Minigames_PartyPuzzle_PartyLevels_8_level);
    EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, 680, 498, 0, 1}));
    level->Destroy();
}

TEST_F(PartyScenesTest, BoardIsTheBackgroundWithAnAnchorAbove) {
    THolder<CPartPuzzleBoxAnim> box = CPartPuzzleBoxAnim::Create();
    // The board has exactly two children: the anchor at index 0 and the background at index 1. The
    // core relies on this order.
    ASSERT_EQ(box->GetChildren().size(), 2u);
    auto place = Child<CPlace>(box, 0);
    ASSERT_TRUE(place);
    // The anchor sits at (-1, 80) on layer 1, and the background is posed at the origin with 1024
    // by 768 scale entries.
    EXPECT_EQ(place->GetPosition(), Core::Vector2(-1, 80));
    EXPECT_EQ(place->GetLayer(), 1);
    auto back = Child<CSprite>(box, 1);
    EXPECT_EQ(back->GetTexture(), Textures::Minigames_PartyPuzzle_PartyTop);
    EXPECT_EQ(PoseOf(*back), (std::vector<float>{0, 0, 1024, 768, 0, 1}));
    box->Destroy();
}

}  // namespace
