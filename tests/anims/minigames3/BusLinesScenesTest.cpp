// The bus lines' scenes: a line stretched between two stops, the stop's and
// line's sprites where the bus core colours them, and the background.

#include <cmath>

#include "anims/minigames3/BusLines.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using BusLinesScenesTest = AnimsTest::SceneTest;

// Each edge is checked within 1e-3, so rounding after a rotation does not fail the test.
void ExpectBounds(const Core::Rect& bounds, float minX, float maxX, float minY, float maxY) {
    EXPECT_NEAR(bounds.minX, minX, 1e-3f);
    EXPECT_NEAR(bounds.maxX, maxX, 1e-3f);
    EXPECT_NEAR(bounds.minY, minY, 1e-3f);
    EXPECT_NEAR(bounds.maxY, maxY, 1e-3f);
}

TEST_F(BusLinesScenesTest, LineScaledToHalfItsLengthCoversTheSegment) {
    THolder<CBusLine> line = CBusLine::Create();
    ASSERT_EQ(line->GetChildren().size(), 1u);
    // The line's base is child 0 with unit pose, and it holds the band sprite.
    auto base = Child<CBusLineBase>(line, 0);
    ASSERT_TRUE(base);
    EXPECT_EQ(PoseOf(*base), (std::vector<float>{0, 0, 1, 1, 0, 1}));
    auto band = Child<CSprite>(base, 0);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->GetTexture(), Textures::Minigames_BusLines_line);

    // Placed as the bus core does from a = (0, 0) to b = (100, 0), then (0, 100).
    line->SetTransform(0, 0, 50, 1, 0, 1);
    // An x scale of 50 gives a band from 0 to 100, twice the scale, and 32 high, centred on the
    // line.
    ExpectBounds(line->GetBounds(), 0, 100, -16, 16);
    // atan2(100, 0) is a quarter turn, so the band now runs along y from 0 to 100 and spans x ±16.
    line->SetAngle(std::atan2(100.0f, 0.0f));
    ExpectBounds(line->GetBounds(), -16, 16, 0, 100);

    band->SetColor(0xFFFBFF35);
    // The colour set on the band is read back through child 0 of child 0 of the line.
    EXPECT_EQ(Child<CSprite>(Child<Core::CContainer>(line, 0), 0)->GetColor(), 0xFFFBFF35u);
    line->Destroy();
}

TEST_F(BusLinesScenesTest, StopAndBackgroundDrawTheirPicturesWhereTheCoreReadsThem) {
    THolder<CBusLinePoint> stop = CBusLinePoint::Create();
    EXPECT_EQ(Child<CSprite>(stop, 0)->GetTexture(), Textures::Minigames_BusLines_point);
    stop->SetPosition(Core::Vector2(100, 50));
    // The stop's sprite is 32 square and centred: placed at (100, 50), it covers 84 to 116 and 34
    // to 66. (115, 65) lies inside and (117, 50) just outside.
    ExpectBounds(stop->GetBounds(), 84, 116, 34, 66);
    EXPECT_TRUE(stop->HitTest(Core::Vector2(115, 65)));
    EXPECT_FALSE(stop->HitTest(Core::Vector2(117, 50)));
    stop->SetScale(0.6f, 0.6f);
    // A scale of 0.6 makes the stop 32 × 0.6 = 19.2 wide.
    EXPECT_NEAR(stop->GetBounds().GetWidth(), 19.2f, 1e-3f);

    THolder<CBusLineAnim> back = CBusLineAnim::Create();
    EXPECT_EQ(Child<CSprite>(back, 0)->GetTexture(), Textures::Minigames_BusLines_BusLinesBackground);
    // The background is 1018 wide, centred in x, but runs from -380 to 340 in y.
    ExpectBounds(back->GetBounds(), -509, 509, -380, 340);
    stop->Destroy();
    back->Destroy();
}

}  // namespace
