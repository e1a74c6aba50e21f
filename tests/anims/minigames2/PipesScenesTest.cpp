// The pipes puzzle's scenes: the folder the core makes them through, the
// pieces' highlight as the core reaches it through the pieces' base, the
// pulsing start, the box's grid place and the small pictures.

#include <cmath>
#include <string>

#include "anims/minigames2/Pipes.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::MakesA;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using PipesScenesTest = AnimsTest::FolderSceneTest<PipesPuzzle>;

TEST_F(PipesScenesTest, FolderFindsItsSeventeenNamesAndNoOther) {
    // There are seventeen entries, and each name is its class's name without the leading C.
    // Lookups are exact: a wrong case, the C prefix, a shortened name or an empty string all give
    // an empty result.
    EXPECT_EQ(PipesPuzzle::Count(), 17u);
    EXPECT_TRUE(MakesA<CCrystalAnim0>(PipesPuzzle::Get("CrystalAnim0")));
    EXPECT_TRUE(MakesA<CCrystalAnim1>(PipesPuzzle::Get("CrystalAnim1")));
    EXPECT_TRUE(MakesA<CCrystalAnim2>(PipesPuzzle::Get("CrystalAnim2")));
    EXPECT_TRUE(MakesA<CCrystalAnim3>(PipesPuzzle::Get("CrystalAnim3")));
    EXPECT_TRUE(MakesA<Cpipe0>(PipesPuzzle::Get("pipe0")));
    EXPECT_TRUE(MakesA<Cpipe0_t>(PipesPuzzle::Get("pipe0_t")));
    EXPECT_TRUE(MakesA<Cpipe1>(PipesPuzzle::Get("pipe1")));
    EXPECT_TRUE(MakesA<Cpipe1_t>(PipesPuzzle::Get("pipe1_t")));
    EXPECT_TRUE(MakesA<Cpipe2>(PipesPuzzle::Get("pipe2")));
    EXPECT_TRUE(MakesA<Cpipe2_t>(PipesPuzzle::Get("pipe2_t")));
    EXPECT_TRUE(MakesA<Cpipe3>(PipesPuzzle::Get("pipe3")));
    EXPECT_TRUE(MakesA<Cpipe3_t>(PipesPuzzle::Get("pipe3_t")));
    EXPECT_TRUE(MakesA<CpipeBoxAnim>(PipesPuzzle::Get("pipeBoxAnim")));
    EXPECT_TRUE(MakesA<CpipeEndAnim>(PipesPuzzle::Get("pipeEndAnim")));
    EXPECT_TRUE(MakesA<CpipelockedAnim1>(PipesPuzzle::Get("pipelockedAnim1")));
    EXPECT_TRUE(MakesA<CPipeSlot>(PipesPuzzle::Get("PipeSlot")));
    EXPECT_TRUE(MakesA<CpipeStartAnim>(PipesPuzzle::Get("pipeStartAnim")));
    for (const char* other : {"pipe4", "pipe0_T", "Pipe0", "Cpipe0", "pipe", "pipeSlot", "pipelockedAnim", ""})
        EXPECT_FALSE(PipesPuzzle::Get(other)) << other;
}

// The core makes pieces by name and lights them through their base.
TEST_F(PipesScenesTest, HighlightGlowsAndEndsAtSevenTenthsAfterTheShapesLength) {
    // Each case gives the name to look up, the pipe texture, the number of glow sprites that
    // follow the pipe, and the highlight's length in seconds. Each _t variant matches its plain
    // piece in both counts.
    struct Case {
        const char* name;
        THolder<Core::CTextureResource> pipe;
        std::size_t glows;
        float length;
    };
    const Case cases[] = {
        {"pipe0", Textures::Minigames_PipesPuzzle_pipe_2, 1, 2},
        {"pipe0_t", Textures::Minigames_PipesPuzzle_pipe_2_t, 1, 2},
        {"pipe1", Textures::Minigames_PipesPuzzle_pipe_1, 1, 3},
        {"pipe1_t", Textures::Minigames_PipesPuzzle_pipe_1_t, 1, 3},
        {"pipe2", Textures::Minigames_PipesPuzzle_pipe_3, 2, 3},
        {"pipe2_t", Textures::Minigames_PipesPuzzle_pipe_3_t, 2, 3},
        {"pipe3", Textures::Minigames_PipesPuzzle_pipe_4, 3, 3},
        {"pipe3_t", Textures::Minigames_PipesPuzzle_pipe_4_t, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The piece is made through the folder and cast to the base, as the core does. A failed
        // cast gives an empty holder, and the ASSERT below then ends this case.
        THolder<CPipeItemBaseAnim> piece =
            Core::HolderDynamicCast<CPipeItemBaseAnim>(PipesPuzzle::Get(c.name)->Create());
        ASSERT_TRUE(piece);
        // Child 0 is the pipe, and children 1 to glows are the glow sprites, all at alpha 0 until
        // a highlight plays.
        ASSERT_EQ(piece->GetChildren().size(), 1 + c.glows);
        auto pipe = Child<CSprite>(piece, 0);
        EXPECT_EQ(pipe->GetTexture(), c.pipe);
        EXPECT_EQ(PoseOf(*pipe), (std::vector<float>{0, 0, 76, 76, 0, 1}));
        EXPECT_FALSE(piece->IsPlaying());
        for (std::size_t g = 1; g <= c.glows; ++g) EXPECT_EQ(Child<CSprite>(piece, g)->GetAlpha(), 0);

        piece->PlayHighlight();
        // Halfway through the length, every glow is at full alpha. For pieces of length 2, that
        // point comes after 1 second.
        Play(c.length / 2, 0.25f);  // held at full strength mid-way
        for (std::size_t g = 1; g <= c.glows; ++g) EXPECT_EQ(Child<CSprite>(piece, g)->GetAlpha(), 1);
        // Playing goes in 0.25 steps. Stopping one step short of the length leaves the piece
        // playing, and the next step ends it. For length 3 that means 1.5 + 1.25 = 2.75 seconds
        // still playing, then 3.0 seconds done.
        Play(c.length / 2 - 0.25f, 0.25f);
        EXPECT_TRUE(piece->IsPlaying());
        Play(0.25f, 0.25f);
        EXPECT_FALSE(piece->IsPlaying());
        // A further second after the end leaves every glow at 0.7, the value the highlight
        // finishes on, while the pipe itself stays at 1.
        Play(1, 0.25f);
        for (std::size_t g = 1; g <= c.glows; ++g) EXPECT_EQ(Child<CSprite>(piece, g)->GetAlpha(), 0.7f);
        EXPECT_EQ(pipe->GetAlpha(), 1);

        // Again from the start: the glow comes back from nothing.
        piece->PlayHighlight();
        // A quarter second into a fresh highlight, the first glow is below 0.7. The glow therefore
        // restarts from its own start rather than holding its end value.
        Play(0.25f, 0.25f);
        EXPECT_LT(Child<CSprite>(piece, 1)->GetAlpha(), 0.7f);
        piece->Destroy();
    }
}

TEST_F(PipesScenesTest, HighlightOfABarePieceChangesNothing) {
    // A base piece made directly has no children. A highlight of length 1 then neither plays nor
    // adds sprites, and dragging stays enabled.
    THolder<CPipeItemBaseAnim> bare(new CPipeItemBaseAnim);
    bare->SetLength(1);
    bare->PlayHighlight();
    EXPECT_FALSE(bare->IsPlaying());
    EXPECT_TRUE(bare->GetChildren().empty());
    EXPECT_TRUE(bare->IsDragEnabled());  // still a drag piece
}

// A quarter turn carries the elbow's glow from the top-left quarter of the
// cell to the top-right one, and the gem the core adds stays centred.
TEST_F(PipesScenesTest, TurnedElbowCarriesItsGlowAndGemAroundTheCellsCentre) {
    THolder<Cpipe0> elbow = Cpipe0::Create();
    THolder<Core::CContainer> gem = AnimsTest::FromFactory<CCrystalAnim2>();
    elbow->AddChild(gem);
    elbow->SetPosition(Core::Vector2(100, 200));
    // 1.5707964 radians is a quarter turn, and the piece sits at (100, 200).
    elbow->SetAngle(1.5707964f);
    // The glow's origin lands 13 right of and 12 above the cell's centre, to within 1e-3.
    const Core::Vector2 glow = Child<CSprite>(elbow, 1)->LocalToWorld(Core::Vector2(0, 0));
    EXPECT_NEAR(glow.x, 113, 1e-3);
    EXPECT_NEAR(glow.y, 188, 1e-3);
    // The gem's sprite origin maps exactly onto the piece's position, so the turn leaves the gem
    // where it was.
    const Core::Vector2 centre = Child<CSprite>(gem, 0)->LocalToWorld(Core::Vector2(0, 0));
    EXPECT_NEAR(centre.x, 100, 1e-3);
    EXPECT_NEAR(centre.y, 200, 1e-3);
    elbow->Destroy();
}

TEST_F(PipesScenesTest, StartGlowPulsesOnceASecondWithoutEnd) {
    THolder<CpipeStartAnim> start = CpipeStartAnim::Create();
    THolder<CpipeEndAnim> end = CpipeEndAnim::Create();
    // The glow rests at alpha 0.6888889 on layer 1, above the faucet on layer 0.
    auto glow = Child<CSprite>(start, 0);
    auto faucet = Child<CSprite>(start, 1);
    EXPECT_EQ(glow->GetTexture(), Textures::Minigames_PipesPuzzle_start_finish);
    EXPECT_EQ(PoseOf(*glow), (std::vector<float>{11, 1, 56, 52, 0, 0.6888889f}));
    EXPECT_EQ(glow->GetLayer(), 1);
    EXPECT_EQ(faucet->GetTexture(), Textures::Minigames_PipesPuzzle_Faucet2);
    EXPECT_EQ(PoseOf(*faucet), (std::vector<float>{-13, 45, 100, 153, 0, 1}));
    EXPECT_EQ(faucet->GetLayer(), 0);

    // For three seconds in a row, the glow is at 0.92 each half second and back to exactly
    // 0.6888889 each whole second, while still playing. The pulse therefore repeats every second
    // and never ends.
    for (int second = 1; second <= 3; ++second) {
        Play(0.5f, 0.25f);
        EXPECT_NEAR(glow->GetAlpha(), 0.92f, 1e-4);  // on the way from 0.6 (0.18) to 1 (0.58)
        Play(0.5f, 0.25f);
        EXPECT_EQ(glow->GetAlpha(), 0.6888889f) << second;
        EXPECT_TRUE(start->IsPlaying());
    }
    // The alpha keys can be read by setting progress to them directly, without playing.
    start->SetProgress(0.18f);
    EXPECT_NEAR(glow->GetAlpha(), 0.6f, 1e-5);
    start->SetProgress(0.58f);
    EXPECT_NEAR(glow->GetAlpha(), 1.0f, 1e-5);

    // The end faucet plays as long, and stands still.
    EXPECT_TRUE(end->IsPlaying());
    auto endFaucet = Child<CSprite>(end, 0);
    EXPECT_EQ(endFaucet->GetTexture(), Textures::Minigames_PipesPuzzle_Faucet1);
    EXPECT_EQ(PoseOf(*endFaucet), (std::vector<float>{-54, 26, 200, 162, 0, 1}));
    start->Destroy();
    end->Destroy();
}

TEST_F(PipesScenesTest, BoxGivesTheTopLeftCellsCentre) {
    // The box's children are the grid place at 0, placed at (-250, -231), the control place at 1
    // and the background at 2.
    THolder<CpipeBoxAnim> box = CpipeBoxAnim::Create();
    THolder<CPlace> grid = box->GetGridPlace();
    ASSERT_TRUE(grid);
    EXPECT_EQ(box->GetChildren()[0], grid);
    EXPECT_EQ(grid->GetPosition(), Core::Vector2(-250, -231));
    // Child is asked for a CControlPlace, so the ASSERT also fails if child 1 is some other type.
    auto control = Child<CControlPlace>(box, 1);
    ASSERT_TRUE(control);
    EXPECT_EQ(control->GetPosition(), Core::Vector2(21, -44));
    auto back = Child<CSprite>(box, 2);
    EXPECT_EQ(back->GetTexture(), Textures::Minigames_PipesPuzzle_PipesBack);
    EXPECT_EQ(PoseOf(*back), (std::vector<float>{0, 0, 1024, 768, 0, 1}));
    box->Destroy();
}

TEST_F(PipesScenesTest, GemsMarksAndSlotAreOneCentredPicture) {
    // Each of these scenes is one sprite posed at its origin. Gems 0 and 1 have 42 by 44 entries
    // and gems 2 and 3 have 38 by 40. The board slot alone starts hidden with alpha 0.
    struct Case {
        THolder<Core::CContainer> scene;
        THolder<Core::CTextureResource> texture;
        std::vector<float> pose;
    };
    const Case cases[] = {
        {CCrystalAnim0::Create(), Textures::Minigames_PipesPuzzle_Gem3, {0, 0, 42, 44, 0, 1}},
        {CCrystalAnim1::Create(), Textures::Minigames_PipesPuzzle_Gem4, {0, 0, 42, 44, 0, 1}},
        {CCrystalAnim2::Create(), Textures::Minigames_PipesPuzzle_Gem1, {0, 0, 38, 40, 0, 1}},
        {CCrystalAnim3::Create(), Textures::Minigames_PipesPuzzle_Gem2, {0, 0, 38, 40, 0, 1}},
        {CpipelockedAnim1::Create(), Textures::Minigames_PipesPuzzle_locked_1, {0, 0, 76, 76, 0, 1}},
        {CPipeSlot::Create(), Textures::Minigames_PipesPuzzle_boardSlot, {0, 0, 78, 78, 0, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.scene->GetChildren().size(), 1u);
        auto picture = Child<CSprite>(c.scene, 0);
        EXPECT_EQ(picture->GetTexture(), c.texture);
        EXPECT_EQ(PoseOf(*picture), c.pose);
        c.scene->Destroy();
    }
}

}  // namespace
