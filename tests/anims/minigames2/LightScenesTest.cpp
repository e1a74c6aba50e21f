// The light puzzle's scenes: the ray piece the core stretches from point to
// point, the empty start anchor and the pictures with their offsets.

#include <cmath>

#include "anims/minigames2/Light.h"
#include "tests/anims/SceneTest.h"

namespace {

using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;
using Core::Vector2;

using LightScenesTest = AnimsTest::SceneTest;

// The start anchor holds no children, and its bounds are empty.
TEST_F(LightScenesTest, StartAnchorHasNothingInIt) {
    THolder<Anims::CLightPuzzleStart> start = Anims::CLightPuzzleStart::Create();
    EXPECT_TRUE(start->GetChildren().empty());
    EXPECT_TRUE(start->GetBounds().IsEmpty());
}

// The core puts a piece at p1, scales it by (L / 2, 1) and turns it by a:
// it then covers p1 to p1 + L (cos a, sin a), 32 pixels thick.
TEST_F(LightScenesTest, RayPieceCoversTheSegmentItIsStretchedOver) {
    // The cases are a 200 pixel piece at 0.5 rad, a 76 pixel piece at -2.2 rad pointing up and to
    // the left, and a piece of zero length, whose two ends both fall on p1.
    struct Case {
        float length, angle;
    };
    for (const Case c : {Case{200, 0.5f}, Case{76, -2.2f}, Case{0, 1}}) {
        THolder<Anims::CLightPuzzleRay> ray = Anims::CLightPuzzleRay::Create();
        ray->SetTransform(100, 50, c.length / 2, 1, c.angle, 1);
        auto base = Child<Anims::CLightPuzzleRayBase>(ray, 0);
        ASSERT_TRUE(base);
        auto picture = Child<CSprite>(base, 0);
        EXPECT_EQ(picture->GetTexture(), Textures::Minigames_LightPuzzle_Ray);

        // The ends of the picture's unit width map to p1 and to p1 plus the segment. For 200 at
        // 0.5 rad, the far end is at about (275.5, 145.9), that is 100 + 200 × 0.8776 and 50 + 200
        // × 0.4794.
        const Vector2 from = picture->LocalToWorld(Vector2(-0.5f, 0));
        const Vector2 to = picture->LocalToWorld(Vector2(0.5f, 0));
        const Vector2 edge = picture->LocalToWorld(Vector2(-0.5f, 0.5f));
        EXPECT_NEAR(from.x, 100, 1e-3);
        EXPECT_NEAR(from.y, 50, 1e-3);
        EXPECT_NEAR(to.x, 100 + c.length * std::cos(c.angle), 1e-3);
        EXPECT_NEAR(to.y, 50 + c.length * std::sin(c.angle), 1e-3);
        // The y scale stays at 1, so the half-width edge is 16 pixels from the start whatever the
        // length, including zero.
        EXPECT_NEAR(std::hypot(edge.x - from.x, edge.y - from.y), 16, 1e-3);
        ray->Destroy();
    }
}

// Each scene holds one sprite. Only the blink is on layer 10; all the others are on layer 0. The
// final ray's x offset of 350 is half of its 700 width.
TEST_F(LightScenesTest, PicturesStandWhereTheCoreExpectsThem) {
    struct Case {
        THolder<Core::CContainer> scene;
        THolder<Core::CTextureResource> texture;
        std::vector<float> pose;
        int layer;
    };
    const Case cases[] = {
        {Anims::CLightPuzzleBack::Create(), Textures::Minigames_LightPuzzle_LightBack, {0, 0, 1024, 768, 0, 1}, 0},
        {Anims::CLightPuzzleEnd::Create(), Textures::Minigames_LightPuzzle_Gem, {1.625f, 19.75f, 62, 40, 0, 1}, 0},
        {Anims::CLightPuzzleEndAdd::Create(), Textures::Minigames_LightPuzzle_SunSymbol, {0, 0, 158, 128, 0, 1}, 0},
        {Anims::CLightPuzzleEndSun::Create(), Textures::Minigames_LightPuzzle_SunLight, {0, 0, 158, 128, 0, 1}, 0},
        {Anims::CLightPuzzleMirror::Create(), Textures::Minigames_LightPuzzle_Mirror, {0, 0, 40, 40, 0, 1}, 0},
        {Anims::CLightPuzzleBlink::Create(), Textures::Minigames_LightPuzzle_Blink, {0, 0, 65, 37, 0, 1}, 10},
        {Anims::CLightPuzzleFinalRay::Create(), Textures::Minigames_LightPuzzle_FinalRay, {350, -3, 700, 32, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.scene->GetChildren().size(), 1u);
        auto picture = Child<CSprite>(c.scene, 0);
        EXPECT_EQ(picture->GetTexture(), c.texture);
        EXPECT_EQ(PoseOf(*picture), c.pose);
        EXPECT_EQ(picture->GetLayer(), c.layer);
        c.scene->Destroy();
    }
}

// The gem's picture lies off its origin and turns with it.
TEST_F(LightScenesTest, GemPictureTurnsAboutTheGemsOrigin) {
    THolder<Anims::CLightPuzzleEnd> gem = Anims::CLightPuzzleEnd::Create();
    // A half turn about (10, 20) reverses the picture's (1.625, 19.75) offset, so its centre lands
    // near (8.375, 0.25).
    gem->SetTransform(10, 20, 1, 1, 3.14159265f, 1);
    const Vector2 centre = Child<CSprite>(gem, 0)->LocalToWorld(Vector2(0, 0));
    EXPECT_NEAR(centre.x, 10 - 1.625f, 1e-3);
    EXPECT_NEAR(centre.y, 20 - 19.75f, 1e-3);
    gem->Destroy();
}

}  // namespace
