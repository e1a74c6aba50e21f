// The rainbow fish's test bed: facing, tilt and length of a swim, clicks
// during a swim, and a click on the fish itself.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/data/GameDataFile.h"
#include "screens/TestScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;

// Fixture that loads the game data and opens the fish test screen before each test.
class TestScreenTest : public ScreensTest::ScreenTest {
protected:
    // A failed ASSERT here ends SetUp before the screen is made, and gtest then skips the test
    // body.
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(ReadGameDataFile(CGameData::Instance(), kGameDataFile));
        screen = Core::UI::CreateScreen<CTestScreen>();
    }
    // The screen is released before the base teardown runs.
    void TearDown() override {
        screen = nullptr;
        ScreenTest::TearDown();
    }

    struct Swim {
        // Stays 0 if the fish never came within 1e-3 of the target.
        float seconds = 0;  // until the fish reached the point
        float largestTilt = 0;
        // Keeps the sign of the largest tilt, so up and down swims can be told apart.
        float signedTilt = 0;
    };
    // Runs frames until the swim is over, recording its length and tilt.
    Swim RunSwim(Core::Vector2 to) {
        Swim swim;
        float elapsed = 0;
        // The 20 s cap ends the loop if the action list never empties.
        while (!screen->GetActions().empty() && elapsed < 20) {
            Frame();
            elapsed += kFrameTime;
            const Core::Vector2 at = screen->GetFish()->GetPosition();
            if (swim.seconds == 0 && std::fabs(at.x - to.x) < 1e-3f && std::fabs(at.y - to.y) < 1e-3f)
                swim.seconds = elapsed;
            const float angle = screen->GetFish()->GetAngle();
            if (std::fabs(angle) > swim.largestTilt) {
                swim.largestTilt = std::fabs(angle);
                swim.signedTilt = angle;
            }
        }
        return swim;
    }

    THolder<CTestScreen> screen;
};

TEST_F(TestScreenTest, TheFishSwimsOverTheSeaTrailingItsBubbles) {
    const THolder<CFramedAnimation>& fish = screen->GetFish();
    ASSERT_TRUE(fish);
    EXPECT_GT(fish->GetFrameCount(), 1);
    EXPECT_EQ(fish->GetLayer(), 10);
    EXPECT_EQ(screen->GetBubbles()->GetLayer(), 10);
    EXPECT_EQ(screen->GetBubbles()->GetName(), "RainbowFishBubbles");
    // Bubbles first, then the fish, so the fish is drawn above them.
    const auto& children = screen->GetChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].Get(), static_cast<Core::CComponent*>(screen->GetBubbles().Get()));
    EXPECT_EQ(children[1].Get(), static_cast<Core::CComponent*>(fish.Get()));
    EXPECT_EQ(children[2]->GetLayer(), 0);
    EXPECT_EQ(children[2]->GetScale().x, 1024);

    // The offset turns the fish point (300, 100) into the screen point MoveFishTo takes; after 40
    // frames the bubbles sit exactly on the fish.
    screen->MoveFishTo(Core::Vector2(512 + 300, 384 + 100));
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_NE(fish->GetPosition().x, 0);
    EXPECT_EQ(screen->GetBubbles()->GetPosition().x, fish->GetPosition().x);
    EXPECT_EQ(screen->GetBubbles()->GetPosition().y, fish->GetPosition().y);
}

TEST_F(TestScreenTest, ASwimFacesItsWayLastsAtLeastTwoSecondsAndTiltsByTheClimb) {
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    const struct {
        const char* name;
        float dx, dy;  // from the fish
        bool mirrored;
        float seconds;
        float tilt;
    } cases[] = {
        {"200 right", 200, 0, true, 2, 0},
        {"500 right", 500, 0, true, 5, 0},
        {"300 left", -300, 0, false, 3, 0},
        {"short", 30, 0, true, 2, 0},
        {"straight up", 0, -300, false, 3, kQuarterTurn},
        {"straight down", 0, 300, false, 3, -kQuarterTurn},
        {"up and right", 300, -300, true, std::sqrt(2.0f) * 3, -kQuarterTurn / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Core::Vector2 from = screen->GetFish()->GetPosition();
        // Each case starts where the previous swim ended.
        screen->MoveFishTo(Core::Vector2(512 + from.x + c.dx, 384 + from.y + c.dy));
        EXPECT_EQ(screen->GetFish()->GetScale().x < 0, c.mirrored);
        const Swim swim = RunSwim(Core::Vector2(from.x + c.dx, from.y + c.dy));
        // The time may be off by up to one and a half frames.
        EXPECT_NEAR(swim.seconds, c.seconds, 1.5f * kFrameTime);
        EXPECT_NEAR(swim.signedTilt, c.tilt, 0.01f);
        // By the end of the swim the fish has tilted back to level.
        EXPECT_NEAR(screen->GetFish()->GetAngle(), 0, 1e-4f);  // tilted back
        EXPECT_NEAR(screen->GetFish()->GetPosition().x, from.x + c.dx, 0.01f);
        EXPECT_NEAR(screen->GetFish()->GetPosition().y, from.y + c.dy, 0.01f);
    }
}

TEST_F(TestScreenTest, ClicksDuringASwimAndOnTheFishItselfStartNothing) {
    // A click through the screen manager starts the swim.
    ClickAt(512 + 400, 384);
    // The click at screen (912, 384) is the fish point (400, 0); the fish turns right at once.
    EXPECT_FALSE(screen->GetActions().empty());
    EXPECT_LT(screen->GetFish()->GetScale().x, 0);
    // A second click during the swim changes neither the facing nor the target, which is still
    // (400, 0).
    ClickAt(512 - 400, 384 - 200);
    EXPECT_LT(screen->GetFish()->GetScale().x, 0);  // still facing right
    RunSwim(Core::Vector2(400, 0));
    EXPECT_NEAR(screen->GetFish()->GetPosition().x, 400, 0.01f);
    EXPECT_NEAR(screen->GetFish()->GetPosition().y, 0, 0.01f);

    const Core::Vector2 at = screen->GetFish()->GetPosition();
    const float facing = screen->GetFish()->GetScale().x;
    // Moving to its own position queues no action and leaves the facing and the tilt as they were.
    screen->MoveFishTo(Core::Vector2(512 + at.x, 384 + at.y));
    EXPECT_TRUE(screen->GetActions().empty());
    EXPECT_EQ(screen->GetFish()->GetScale().x, facing);
    EXPECT_EQ(screen->GetFish()->GetAngle(), 0);
}

}  // namespace
