// The carpet samples' scenes: the table's anchor and lights as the carpet
// core reads them, its still timeline, and the samples made by number.

#include "anims/minigames2/Memory.h"
#include "anims/minigames3/CarpetSamples.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::MakesA;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using CarpetSamplesScenesTest = AnimsTest::FolderSceneTest<CarpetSample>;

// The table is built with five children in a fixed order: the place at index 0, the three lights
// at 1 to 3 and the back picture at 4; the getters below are checked against those slots.
TEST_F(CarpetSamplesScenesTest, WallpaperHandsOutItsAnchorAndThreeLights) {
    THolder<CCarpetSampleWallpaper> table = CCarpetSampleWallpaper::Create();
    ASSERT_EQ(table->GetChildren().size(), 5u);
    EXPECT_EQ(Child<CSprite>(table, 4)->GetTexture(), Textures::Minigames_Tanagram_tanagram_Back);

    // The count is taken before GetPlace so that the next checks can show the getter hands out the
    // existing child 0 and adds exactly one reference, instead of building a new place.
    const int placeRefs = table->GetChildren()[0]->GetRefCount();
    THolder<CPlace> place = table->GetPlace();
    EXPECT_EQ(place, table->GetChildren()[0]);
    EXPECT_EQ(place->GetRefCount(), placeRefs + 1);
    EXPECT_EQ(place->GetPosition(), Core::Vector2(0, 40));

    const int lightRefs = table->GetChildren()[1]->GetRefCount();
    // GetLights returns a reference to a list the table keeps, so the same address comes back on
    // each call.
    PartList& lights = table->GetLights();
    EXPECT_EQ(&table->GetLights(), &lights);
    ASSERT_EQ(lights.size(), 3u);
    // The lights stand 150 apart on one row: x = -150, 0, 150 at y = -300, each scaled 0.75 with
    // angle 0 and alpha 1.
    const float xs[] = {-150, 0, 150};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Core::HolderDynamicCast<CMemoryLight>(lights[i]));
        EXPECT_EQ(lights[i], table->GetChildren()[i + 1]);
        EXPECT_EQ(PoseOf(*lights[i]), (std::vector<float>{xs[i], -300, 0.75f, 0.75f, 0, 1}));
    }
    // Reading the list through the reference took no reference on the first light, unlike GetPlace
    // above.
    EXPECT_EQ(table->GetChildren()[1]->GetRefCount(), lightRefs);

    // SetLayer(7) puts the place and the back on layer 7 and every light on 8, one above, so the
    // lights draw over the back.
    table->SetLayer(7);
    EXPECT_EQ(place->GetLayer(), 7);
    EXPECT_EQ(table->GetChildren()[4]->GetLayer(), 7);
    for (const auto& light : lights) EXPECT_EQ(light->GetLayer(), 8);
    table->Destroy();
}

// The timeline is one unit long and has no moving keys: each child's build pose is recorded and
// compared at progress 0, 0.5 and 1, and again after playing past the end.
TEST_F(CarpetSamplesScenesTest, PlayingTheWallpaperMovesNothing) {
    THolder<CCarpetSampleWallpaper> table = CCarpetSampleWallpaper::Create();
    std::vector<std::vector<float>> built;
    for (const auto& child : table->GetChildren()) built.push_back(PoseOf(*child));
    EXPECT_EQ(table->GetLength(), 1);
    table->Play();
    for (float progress : {0.0f, 0.5f, 1.0f}) {
        table->SetProgress(progress);
        for (std::size_t i = 0; i < built.size(); ++i) EXPECT_EQ(PoseOf(*table->GetChildren()[i]), built[i]);
    }
    // Playing 1.1 runs past the length of 1; the wallpaper then stops rather than looping, and
    // nothing has moved.
    Play(1.1f);
    EXPECT_FALSE(table->IsPlaying());
    for (std::size_t i = 0; i < built.size(); ++i) EXPECT_EQ(PoseOf(*table->GetChildren()[i]), built[i]);
    table->Destroy();
}

// Index k makes sample k in numeric order, and samples 82 apart touch.
TEST_F(CarpetSamplesScenesTest, FolderIndexIsTheSamplesNumber) {
    // Thirty-two samples, reachable by index 0 to 31 and by their name.
    ASSERT_EQ(CarpetSample::Count(), 32u);
    EXPECT_TRUE(MakesA<Ccarpet_0>(CarpetSample::At(0)));
    EXPECT_TRUE(MakesA<Ccarpet_2>(CarpetSample::At(2)));
    EXPECT_TRUE(MakesA<Ccarpet_10>(CarpetSample::At(10)));
    EXPECT_TRUE(MakesA<Ccarpet_31>(CarpetSample::At(31)));
    EXPECT_TRUE(MakesA<Ccarpet_10>(CarpetSample::Get("carpet_10")));

    // Two calls for the same index make distinct containers, each with its own single sprite.
    THolder<Core::CContainer> left = CarpetSample::At(10)->Create();
    THolder<Core::CContainer> right = CarpetSample::At(10)->Create();
    ASSERT_NE(left, right);
    ASSERT_EQ(left->GetChildren().size(), 1u);
    EXPECT_NE(left->GetChildren()[0], right->GetChildren()[0]);
    EXPECT_EQ(Child<CSprite>(left, 0)->GetTexture(), Textures::Minigames_CarpetSamples_CarpetSample_carpet_10);
    // Centres at x = -41 and x = 41: the edges meet only if each sample is 82 wide, so the left
    // one spans -82..0 and the right one 0..82; y 0..80 around y = 40 makes it 80 high.
    left->SetPosition(Core::Vector2(-41, 40));
    right->SetPosition(Core::Vector2(41, 40));
    EXPECT_EQ(left->GetBounds().maxX, right->GetBounds().minX);
    EXPECT_EQ(left->GetBounds().minY, 0);
    EXPECT_EQ(left->GetBounds().maxY, 80);
    // The hit edge is the shared border at x = 0: the point at x = -1 is inside the left sample
    // and the point at x = 1 is not.
    EXPECT_TRUE(left->HitTest(Core::Vector2(-1, 40)));
    EXPECT_FALSE(left->HitTest(Core::Vector2(1, 40)));
    left->Destroy();
    right->Destroy();
}

}  // namespace
