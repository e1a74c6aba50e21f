/*
 * Checks the background flip-book player. Entries added by definition name play once on the first
 * update and again every interval, and each play spawns Count animations that fly from the start
 * point to the end point and are removed afterwards. A new animation's layer is either the next
 * free one above the player's children or a fixed one. Scale and flight time vary randomly in
 * whole steps, and a zero divisor drops the random part, with one report per definition. The
 * fixture seeds the random source and clears the game data so results repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/data/GameData.h"
#include "game/effects/BackAnimationPlayer.h"
#include "platform/Random.h"
#include "support/DeviceFixture.h"

using namespace Core;

namespace {

class BackAnimationPlayerTest : public TestSupport::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // The fixed seed makes the random scales and flight times the same on every run.
        Platform::SeedRandom(77);
        // Spread 1 leaves start and end points at their offsets.
        fish.Name = "fish";
        fish.Animation = ".\\flipbook\\Fish_";
        fish.Interval = 5;
        fish.Layer = 3;
        fish.Count = 1;
        fish.Spread = {true, 1, 1};
        fish.Start = {true, -100, 20};
        fish.End = {true, 200, 80};
        fish.Scale = 1;
        fish.FlightTime = 100;
    }
    void TearDown() override {
        player->Destroy();
        player = nullptr;
        CGameData::Instance() = CGameData();
        DeviceTest::TearDown();
    }

    void Define(const CRainbowFishInfo& definition) { CGameData::Instance().RainbowFish[definition.Name] = definition; }

    CRainbowFishInfo fish;
    THolder<CBackAnimationPlayer> player = CBackAnimationPlayer::Create();
};

}  // namespace

TEST_F(BackAnimationPlayerTest, AnEntryPlaysAtOnceAndThenEveryPeriod) {
    Define(fish);
    // Only names defined in the game data become entries.
    player->Add("shark", false);  // not defined: ignored
    player->Add("fish", false);
    ASSERT_EQ(player->GetEntries().size(), 1u);
    std::vector<std::size_t> running;
    for (int i = 0; i < 11; ++i) {
        player->Update(1.0f);
        running.push_back(player->GetRunning().size());
    }
    // With an interval of 5 and one-second updates, a new play starts on update 1, update 6 and
    // update 11.
    EXPECT_EQ(running, (std::vector<std::size_t>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}));
    EXPECT_EQ(player->GetChildren().size(), 3u);
    // The flip-books are updated with the player: one frame each.
    const auto& first = player->GetRunning().front();
    EXPECT_EQ(first->GetFrameCount(), 3);
    int shown = 0;
    for (const auto& frame : first->GetFrames()) shown += frame->IsVisible() ? 1 : 0;
    // Exactly one frame of the flip-book is visible at a time.
    EXPECT_EQ(shown, 1);
}

TEST_F(BackAnimationPlayerTest, AnAnimationFliesFromStartToEndAndIsRemoved) {
    fish.FlightTime = 2;  // half of it is 1: no random part
    fish.Interval = 100;
    Define(fish);
    player->Add("fish", true);
    player->Update(0.5f);  // plays, and the flight takes its first half second
    ASSERT_EQ(player->GetRunning().size(), 1u);
    THolder<CFramedAnimation> animation = player->GetRunning().front();
    // Half a second of a 2-second flight is a quarter of the way. So x is −100 + 75 = −25 and y is
    // 20 + 15 = 35.
    EXPECT_EQ(animation->GetPosition(), Vector2(-100 + 300 * 0.25f, 20 + 60 * 0.25f));
    EXPECT_EQ(animation->GetLayer(), 2);
    player->Update(1.5f);  // the flight ends
    EXPECT_EQ(animation->GetPosition(), Vector2(200, 80));
    player->Update(0.1f);  // the removal follows
    EXPECT_TRUE(player->GetRunning().empty());
    EXPECT_TRUE(player->GetChildren().empty());
    EXPECT_FALSE(animation->GetParent());
    EXPECT_TRUE(animation->GetChildren().empty());
    // The removal runs as an action on the player and is dropped on the update after it finishes.
    player->Update(0.1f);  // the finished removal is dropped
    EXPECT_TRUE(player->GetActions().empty());
}

TEST_F(BackAnimationPlayerTest, LayersAreTheNextFreeOneOrTheFixedOne) {
    player->SetLayer(10);
    for (int relative : {4, 3}) {
        auto occupant = CContainer::Create();
        occupant->SetLayer(relative);
        player->AddChild(occupant);
    }
    player->Play(fish, false);
    // The children occupy relative layers 4 and 3, so the first play takes 5. The next takes 6,
    // because the new animation now holds 5.
    EXPECT_EQ(player->GetRunning().back()->GetLayer(), 10 + 5);
    player->Play(fish, false);
    EXPECT_EQ(player->GetRunning().back()->GetLayer(), 10 + 6);
    player->Play(fish, true);
    EXPECT_EQ(player->GetRunning().back()->GetLayer(), 10 + 2);
}

TEST_F(BackAnimationPlayerTest, ScalesAndFlightTimesVaryByWholeSteps) {
    fish.Scale = -0.5f;
    fish.FlightTime = 10;
    fish.Count = 60;
    player->Play(fish, false);
    player->Update(1.0f);  // every flight one second along

    std::set<int> scaleSteps, durations;
    for (const auto& animation : player->GetRunning()) {
        Vector2 scale = animation->GetScale();
        EXPECT_GT(scale.y, 0);
        EXPECT_EQ(scale.y, -scale.x);
        // Scale x starts at −0.5 and varies in steps of 1/12. The expected steps 0 to 4 put x
        // between −0.5 and about −0.17, with y always the positive mirror of x.
        float steps = (scale.x + 0.5f) * 12;
        EXPECT_NEAR(steps, std::round(steps), 1e-4f);
        scaleSteps.insert(static_cast<int>(std::round(steps)));
        // One second of a straight 300-pixel flight of T seconds covers 300 / T.
        float duration = 300.0f / (animation->GetPosition().x + 100);
        EXPECT_NEAR(duration, std::round(duration), 1e-3f);
        durations.insert(static_cast<int>(std::round(duration)));
    }
    EXPECT_EQ(scaleSteps, (std::set<int>{0, 1, 2, 3, 4}));  // x from -0.5 to -0.17
    EXPECT_EQ(durations, (std::set<int>{10, 11, 12, 13, 14}));
}

TEST_F(BackAnimationPlayerTest, ZeroDivisorsGiveNoRandomPartAndAreReportedOnce) {
    fish.Name = "flat";
    fish.Spread = {true, 0, 40};
    fish.Scale = 0.05f;
    fish.FlightTime = 1;
    fish.Count = 3;
    player->Play(fish, false);
    player->Play(fish, false);
    // Two plays of 3 animations each make 6, yet only one message appears, so the report is made
    // once per definition and not once per play.
    ASSERT_EQ(player->GetRunning().size(), 6u);
    for (const auto& animation : player->GetRunning()) {
        // A spread x of 0, a scale of 0.05 and a flight time of 1 each give no random part. Every
        // animation therefore starts at −100 with scale 0.05 and reaches 200 after exactly one
        // second.
        EXPECT_EQ(animation->GetPosition().x, -100);
        EXPECT_EQ(animation->GetScale(), Vector2(0.05f, 0.05f));
    }
    player->Update(1.0f);  // flights of exactly one second end
    for (const auto& animation : player->GetRunning()) EXPECT_EQ(animation->GetPosition().x, 200);
    EXPECT_EQ(debug.Count("Flip-book definition 'flat' has a spread x of 0, a scale below 0.1, a flight time below 2 s"),
              1);
    EXPECT_EQ(debug.Messages().size(), 1u);
}
