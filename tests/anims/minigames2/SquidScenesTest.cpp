// The squid's scenes: the back's drawing order, the eyes as the squid core
// turns them with the mouse, and the tentacle line stretched between points.

#include "anims/minigames2/Squid.h"
#include "anims/minigames1/TreasureDig.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using SquidScenesTest = AnimsTest::SceneTest;

TEST_F(SquidScenesTest, BackDrawsTheFrameOverTheSquidAndTheEyesOverAll) {
    // The back's five children in order are the frame, which is a CTreasureLevel1 on layer 1, then
    // the sand, the eyes at (-7.25, -236), the gold and the spider.
    THolder<CSquidTentaclesAnim> back = CSquidTentaclesAnim::Create();
    ASSERT_EQ(back->GetChildren().size(), 5u);
    auto frame = Child<CTreasureLevel1>(back, 0);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetLayer(), 1);
    THolder<CSquidEyes> eyes = back->GetEyes();
    EXPECT_EQ(eyes, back->GetChildren()[2]);
    EXPECT_EQ(eyes->GetPosition(), Core::Vector2(-7.25f, -236));
    EXPECT_EQ(Child<CSprite>(back, 1)->GetTexture(), Textures::Minigames_TreasureDig_TreasureDigSand);
    EXPECT_EQ(Child<CSprite>(back, 3)->GetTexture(), Textures::Minigames_SquidTentacles_Gold);
    EXPECT_EQ(Child<CSprite>(back, 4)->GetTexture(), Textures::Minigames_SquidTentacles_Spider);

    // The back is first raised to layer 30, so the ordering is checked after a layer change and
    // not only as built.
    back->SetLayer(30);
    int highestBelowEyes = 0;
    // The highest layer is taken over the back's other four children and over every child of the
    // frame, and the eyes must be above all of them.
    for (std::size_t i : {0u, 1u, 3u, 4u}) highestBelowEyes = std::max(highestBelowEyes, back->GetChildren()[i]->GetLayer());
    for (const auto& frameChild : frame->GetChildren())
        highestBelowEyes = std::max(highestBelowEyes, frameChild->GetLayer());
    EXPECT_GT(eyes->GetLayer(), highestBelowEyes);
    // The eyes' back lies below the pupils added before it.
    EXPECT_LT(eyes->GetChildren()[4]->GetLayer(), eyes->GetChildren()[0]->GetLayer());
    back->Destroy();
}

TEST_F(SquidScenesTest, PupilsFollowTheProgressTheCoreSets) {
    // There are four pupils at children 0 to 3 and the eyes' back at 4. Nothing plays here,
    // because progress is set directly.
    THolder<CSquidEyes> eyes = CSquidEyes::Create();
    ASSERT_EQ(eyes->GetChildren().size(), 5u);
    EXPECT_EQ(Child<CSprite>(eyes, 4)->GetTexture(), Textures::Minigames_SquidTentacles_EyesBack);
    EXPECT_FALSE(eyes->IsPlaying());
    struct Pupil {
        Core::Vector2 start, middle, end;
    };
    // Each pupil has three positions: its start at progress 0, its middle at the key 0.4757282,
    // and its end at progress 1.
    const Pupil pupils[] = {{{28.5f, -10}, {35, -1.5f}, {43.5f, -10}},
                            {{-44.75f, -11.5f}, {-37, -3.25f}, {-30, -11.75f}},
                            {{-18.25f, 11.75f}, {-16, 14.25f}, {-13.25f, 12.5f}},
                            {{18.75f, 11.5f}, {20, 15.25f}, {22.5f, 12.25f}}};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(eyes->GetChildren()[i]->GetPosition(), pupils[i].start) << i;

    // Progress 0.5 lies between the middle key and the end, so each pupil sits at a share of about
    // 0.0463 of that span. For pupil 0, x is 35 + 8.5 × 0.0463 ≈ 35.39.
    eyes->SetProgress(0.5f);  // the mouse at x 524: just past the middle key
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Core::Vector2 at = eyes->GetChildren()[i]->GetPosition();
        const float share = (0.5f - 0.4757282f) / (1 - 0.4757282f);
        EXPECT_NEAR(at.x, pupils[i].middle.x + (pupils[i].end.x - pupils[i].middle.x) * share, 1e-3f);
        EXPECT_NEAR(at.y, pupils[i].middle.y + (pupils[i].end.y - pupils[i].middle.y) * share, 1e-3f);
        // Every pupil's scale stays 14 by 14 while it moves.
        EXPECT_EQ(eyes->GetChildren()[i]->GetScale(), Core::Vector2(14, 14));
    }
    eyes->SetProgress(1);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(eyes->GetChildren()[i]->GetPosition(), pupils[i].end) << i;
    eyes->Destroy();
}

TEST_F(SquidScenesTest, LineCoversTheSegmentItIsStretchedOver) {
    THolder<CSquidTentaclesLine> line = CSquidTentaclesLine::Create();
    auto base = Child<CSquidTentaclesLineBase>(line, 0);
    ASSERT_TRUE(base);
    auto sprite = Child<CSprite>(base, 0);
    EXPECT_EQ(sprite->GetTexture(), Textures::Minigames_SquidTentacles_line);

    // An x scale of 50 covers x from 0 to 100, so the line spans twice its x scale from its
    // origin. It is 16 high, centred on its axis.
    line->SetTransform(0, 0, 50, 1, 0, 1);
    const Core::Rect bounds = line->GetBounds();
    EXPECT_NEAR(bounds.minX, 0, 1e-3f);
    EXPECT_NEAR(bounds.maxX, 100, 1e-3f);
    EXPECT_NEAR(bounds.minY, -8, 1e-3f);
    EXPECT_NEAR(bounds.maxY, 8, 1e-3f);
    line->SetScale(0, 1);  // two points on one spot: nothing to see
    EXPECT_NEAR(line->GetBounds().GetWidth(), 0, 1e-3f);

    // A point is one 32 by 32 sprite at its origin.
    THolder<CSquidTentaclesPoint> point = CSquidTentaclesPoint::Create();
    EXPECT_EQ(PoseOf(*Child<CSprite>(point, 0)), (std::vector<float>{0, 0, 32, 32, 0, 1}));
    EXPECT_EQ(Child<CSprite>(point, 0)->GetTexture(), Textures::Minigames_SquidTentacles_point);
    line->Destroy();
    point->Destroy();
}

}  // namespace
