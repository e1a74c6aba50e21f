// The gears puzzle's scenes: the folder the core makes gears through, the
// turning it starts through the gears' base, and the clock and pin.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "anims/minigames3/Gears.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::MakesA;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;
using testing::FloatNear;
using testing::Pointwise;

class GearsScenesTest : public AnimsTest::FolderSceneTest<GearsPuzzle> {
protected:
    // A gear as the core makes it: by name, known only by its base.
    static THolder<CGearBaseAnim> Gear(const std::string& name) {
        return Core::HolderDynamicCast<CGearBaseAnim>(GearsPuzzle::Get(name)->Create());
    }
    // The picture's angle after each of `steps` quarter-second steps.
    static std::vector<float> Angles(const THolder<CGearBaseAnim>& gear, int steps) {
        std::vector<float> angles;
        for (int i = 0; i < steps; ++i) {
            Play(0.25f, 0.25f);
            angles.push_back(Child<CSprite>(gear, 0)->GetAngle());
        }
        return angles;
    }
};

TEST_F(GearsScenesTest, FolderResolvesItsEighteenNamesInOrder) {
    ASSERT_EQ(GearsPuzzle::Count(), 18u);
    EXPECT_TRUE(MakesA<CGear1_1Anim>(GearsPuzzle::At(0)));
    EXPECT_TRUE(MakesA<CGear1_2Anim>(GearsPuzzle::At(1)));
    EXPECT_TRUE(MakesA<CGear1_3Anim>(GearsPuzzle::At(2)));
    EXPECT_TRUE(MakesA<CGear1_4Anim>(GearsPuzzle::At(3)));
    EXPECT_TRUE(MakesA<CGear2_1Anim>(GearsPuzzle::At(4)));
    EXPECT_TRUE(MakesA<CGear2_2Anim>(GearsPuzzle::At(5)));
    EXPECT_TRUE(MakesA<CGear2_3Anim>(GearsPuzzle::At(6)));
    EXPECT_TRUE(MakesA<CGear2_4Anim>(GearsPuzzle::At(7)));
    EXPECT_TRUE(MakesA<CGear3_1Anim>(GearsPuzzle::At(8)));
    EXPECT_TRUE(MakesA<CGear3_2Anim>(GearsPuzzle::At(9)));
    EXPECT_TRUE(MakesA<CGear3_3Anim>(GearsPuzzle::At(10)));
    EXPECT_TRUE(MakesA<CGear3_4Anim>(GearsPuzzle::At(11)));
    EXPECT_TRUE(MakesA<CGear4_1Anim>(GearsPuzzle::At(12)));
    EXPECT_TRUE(MakesA<CGear4_2Anim>(GearsPuzzle::At(13)));
    EXPECT_TRUE(MakesA<CGear4_3Anim>(GearsPuzzle::At(14)));
    EXPECT_TRUE(MakesA<CGear4_4Anim>(GearsPuzzle::At(15)));
    EXPECT_TRUE(MakesA<CGearLevelAnim>(GearsPuzzle::At(16)));
    EXPECT_TRUE(MakesA<CpinAnim>(GearsPuzzle::At(17)));

    // The core's names: "Gear" + size + "_" + look + "Anim".
    for (int size = 1; size <= 4; ++size)
        for (int look = 1; look <= 4; ++look) {
            const std::string name = "Gear" + std::to_string(size) + "_" + std::to_string(look) + "Anim";
            THolder<CGearBaseAnim> gear = Gear(name);
            ASSERT_TRUE(gear) << name;
            EXPECT_TRUE(gear->IsDragEnabled());
            EXPECT_FALSE(gear->IsPlaying());
            gear->Destroy();
        }
    for (const char* other : {"Gear5_1Anim", "Gear1_5Anim", "Gear1_1", "gear1_1Anim", "GearLevel", "pin", ""})
        EXPECT_FALSE(GearsPuzzle::Get(other)) << other;
}

// A gear shows its build pose until it first turns, the key pose from then
// on, after a stop too.
TEST_F(GearsScenesTest, GearTakesItsTurningSizeAtItsFirstTurn) {
    struct Case {
        const char* name;
        THolder<Core::CTextureResource> texture;
        std::vector<float> built;
        std::vector<float> turning;  // at angle 0
    };
    const Case cases[] = {
        {"Gear1_1Anim", Textures::Minigames_GearsPuzzle_Gear1_1, {0, 0, 156, 156, 0, 1}, {0, 0, 156, 156, 0, 1}},
        {"Gear2_3Anim", Textures::Minigames_GearsPuzzle_Gear2_3, {0, 0, 110, 110, 0, 1}, {0, 0, 110, 110, 0, 1}},
        {"Gear2_4Anim", Textures::Minigames_GearsPuzzle_Gear2_4, {0, 0, 110, 112, 0, 1}, {0, 0, 110, 110, 0, 1}},
        {"Gear3_1Anim", Textures::Minigames_GearsPuzzle_Gear3_1, {0, 0, 78, 78, 6.28f, 1}, {0, 0, 78, 80, 0, 1}},
        {"Gear3_2Anim", Textures::Minigames_GearsPuzzle_Gear3_2, {0, 0, 78, 78, 0, 1}, {0, 0, 78, 80, 0, 1}},
        {"Gear3_4Anim", Textures::Minigames_GearsPuzzle_Gear3_4, {0, 0, 78, 78, 6.28f, 1}, {0, 0, 78, 80, 0, 1}},
        {"Gear4_4Anim", Textures::Minigames_GearsPuzzle_Gear4_4, {0, 0, 56, 56, 0, 1}, {0, 0, 54, 54, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THolder<CGearBaseAnim> gear = Gear(c.name);
        ASSERT_EQ(gear->GetChildren().size(), 1u);
        auto picture = Child<CSprite>(gear, 0);
        EXPECT_EQ(picture->GetTexture(), c.texture);
        EXPECT_EQ(PoseOf(*picture), c.built);
        Play(1, 0.25f);  // standing still until turned
        EXPECT_EQ(PoseOf(*picture), c.built);

        gear->PlayRotation();
        Play(1, 0.25f);  // a whole turn: back at angle 0
        EXPECT_EQ(PoseOf(*picture), c.turning);
        Play(0.25f, 0.25f);
        gear->Stop();
        Play(1, 0.25f);
        std::vector<float> stopped = c.turning;
        stopped[4] = 1.57f;  // where the stop found it
        EXPECT_THAT(PoseOf(*picture), Pointwise(FloatNear(1e-5f), stopped));
        gear->Destroy();
    }
}

TEST_F(GearsScenesTest, GearTurnsEndlesslyInTheDirectionOfItsSpeed) {
    THolder<CGearBaseAnim> gear = Gear("Gear2_1Anim");
    gear->PlayRotation();
    EXPECT_EQ(gear->GetLoopCount(), -1);
    EXPECT_THAT(Angles(gear, 6),
                Pointwise(FloatNear(1e-5f), std::vector<float>{1.57f, 3.14f, 4.71f, 0.0f, 1.57f, 3.14f}));

    // Backwards, set after the call: the first step leaves the range at its
    // start and the turn begins at 6.28, goes down to 0, then again from 6.28.
    gear->PlayRotation();
    gear->SetSpeed(-1);
    EXPECT_THAT(Angles(gear, 7),
                Pointwise(FloatNear(1e-5f), std::vector<float>{6.28f, 4.71f, 3.14f, 1.57f, 0.0f, 6.28f, 4.71f}));
    EXPECT_TRUE(gear->IsPlaying());

    // Turning again restarts from the range end while the speed is negative.
    Play(0.25f, 0.25f);
    gear->PlayRotation();
    EXPECT_EQ(gear->GetTime(), 1);
    EXPECT_EQ(gear->GetLoopCount(), -1);
    gear->Destroy();
}

TEST_F(GearsScenesTest, ClockTopCoversTheGearsAndPinsAreCentred) {
    THolder<CGearLevelAnim> clock = CGearLevelAnim::Create();
    ASSERT_EQ(clock->GetChildren().size(), 2u);
    auto back = Child<CSprite>(clock, 0);
    auto top = Child<CSprite>(clock, 1);
    EXPECT_EQ(back->GetTexture(), Textures::Minigames_GearsPuzzle_ClockBack);
    EXPECT_EQ(PoseOf(*back), (std::vector<float>{-50, 0, 888, 768, 0, 1}));
    EXPECT_EQ(back->GetLayer(), 0);
    EXPECT_EQ(top->GetTexture(), Textures::Minigames_GearsPuzzle_ClockTop);
    EXPECT_EQ(PoseOf(*top), (std::vector<float>{0, 0, 988, 768, 0, 1}));
    EXPECT_EQ(top->GetLayer(), 50);
    EXPECT_FALSE(clock->IsPlaying());
    EXPECT_EQ(clock->GetLength(), 1);

    THolder<CpinAnim> pin = CpinAnim::Create();
    EXPECT_EQ(Child<CSprite>(pin, 0)->GetTexture(), Textures::Minigames_GearsPuzzle_pin);
    EXPECT_EQ(PoseOf(*Child<CSprite>(pin, 0)), (std::vector<float>{0, 0, 38, 38, 0, 1}));
    clock->Destroy();
    pin->Destroy();
}

}  // namespace
