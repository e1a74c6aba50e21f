// The bus lines game played through the test host on a square with one
// diagonal: the figure's build, forward moves and take-backs with their
// colours, the win, and the stuck path that starts the level again.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "anims/gamehud/LevelWon.h"
#include "core/render/Sprite.h"
#include "core/text/TextStore.h"
#include "minigames/bus/BusPuzzleMiniGameCore.h"
#include "platform/DebugSink.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Bus = CBusPuzzleMiniGameCore;

constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlue = 0xFF0A68FF, kGreen = 0xFF598F1F, kYellow = 0xFFFBFF35;

// Stops at the corners of a square, in window pixels. The diagonal 0-2 is
// listed under both of its stops; 0 and 2 have three lines each.
const Core::Vector2 kStops[] = {{300, 200}, {500, 200}, {500, 400}, {300, 400}};

CBusPuzzleLevelInfo SquareLevel() {
    CBusPuzzleLevelInfo level;
    const std::vector<std::vector<int32_t>> links = {{1, 2}, {2}, {3, 0}, {0}};
    for (std::size_t i = 0; i < 4; ++i) {
        CPuzzlePointInfo point;
        point.Links = links[i];
        point.Position = {false, static_cast<int32_t>(kStops[i].x), static_cast<int32_t>(kStops[i].y)};
        level.Points.push_back(point);
    }
    level.Reward.Amount = 9;
    return level;
}

class BusPuzzleMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        Tables().BusPuzzle = {SquareLevel()};
        core = Host(THolder<Bus>(new Bus(0)));
    }

    void ClickStop(int i) { Click(kStops[i]); }
    void Walk(std::initializer_list<int> stops) {
        for (int i : stops) ClickStop(i);
    }
    std::uint32_t StopColour(int i) const {
        auto visual = core->GetPoints()[static_cast<std::size_t>(i)]->GetVisual();
        return Core::HolderDynamicCast<Core::CSprite>(visual->GetChildren().front())->GetColor();
    }
    std::uint32_t LineColour(int a, int b) const {
        auto visual = core->FindLine(core->GetPoints()[static_cast<std::size_t>(a)],
                                     core->GetPoints()[static_cast<std::size_t>(b)])
                          ->GetVisual();
        auto band = Core::HolderDynamicCast<Core::CContainer>(visual->GetChildren().front());
        return Core::HolderDynamicCast<Core::CSprite>(band->GetChildren().front())->GetColor();
    }
    THolder<Anims::CIspyWinAnim> Message() const { return FindRootChild<Anims::CIspyWinAnim>(); }

    THolder<Bus> core;
};

TEST_F(BusPuzzleMiniGameCoreTest, BuildsStopsAndOneLinePerConnection) {
    Platform::DebugCapture debug;
    core->Reset();
    EXPECT_EQ(debug.Count("Lines created 5\n"), 1);

    ASSERT_EQ(core->GetPoints().size(), 4u);
    ASSERT_EQ(core->GetLines().size(), 5u);
    for (int i = 0; i < 4; ++i) {
        auto visual = core->GetPoints()[static_cast<std::size_t>(i)]->GetVisual();
        EXPECT_EQ(visual->LocalToWorld({0, 0}), kStops[i]);
        EXPECT_EQ(visual->GetLayer() - TestSupport::MiniGameHostScreen::kRootLayer, 100 + i);
    }
    // Line 0 runs right from stop 0, line 1 is the diagonal down to stop 2.
    auto right = core->GetLines()[0]->GetVisual();
    EXPECT_EQ(right->GetScale(), Core::Vector2(100, 1));
    EXPECT_FLOAT_EQ(right->GetAngle(), 0);
    auto diagonal = core->GetLines()[1]->GetVisual();
    EXPECT_FLOAT_EQ(diagonal->GetScale().x, std::sqrt(2.0f) * 100);
    EXPECT_FLOAT_EQ(diagonal->GetAngle(), std::numbers::pi_v<float> / 4);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(core->GetLines()[k]->GetVisual()->GetLayer() - TestSupport::MiniGameHostScreen::kRootLayer,
                  10 + static_cast<int>(k));
    EXPECT_EQ(core->GetReward().Amount, 9);
}

TEST_F(BusPuzzleMiniGameCoreTest, MovesForwardAndTakesStepsBack) {
    ClickStop(0);
    EXPECT_EQ(StopColour(0), kBlue);
    EXPECT_EQ(core->GetPath().size(), 1u);

    ClickStop(1);
    EXPECT_EQ(StopColour(0), kGreen);
    EXPECT_EQ(StopColour(1), kBlue);
    EXPECT_EQ(LineColour(0, 1), kYellow);

    // Stop 3 has no line to stop 1, and the used line back to 0 is closed.
    ClickStop(3);
    ClickStop(0);
    Click({700, 600});
    EXPECT_EQ(core->GetPath().size(), 2u);

    ClickStop(1);
    EXPECT_EQ(StopColour(1), kWhite);
    EXPECT_EQ(StopColour(0), kBlue);
    EXPECT_EQ(LineColour(0, 1), kWhite);
    EXPECT_FALSE(core->GetLines()[0]->IsMarked());
    ClickStop(0);
    EXPECT_TRUE(core->GetPath().empty());
    EXPECT_EQ(StopColour(0), kWhite);
}

TEST_F(BusPuzzleMiniGameCoreTest, TakingBackAStopMetEarlierTurnsItWhiteAndFreesItsLine) {
    Walk({0, 1, 2, 0});
    EXPECT_EQ(StopColour(0), kBlue);
    ClickStop(0);
    ASSERT_EQ(core->GetPath().size(), 3u);
    EXPECT_EQ(StopColour(0), kWhite);
    EXPECT_EQ(StopColour(2), kBlue);
    EXPECT_EQ(LineColour(0, 2), kWhite);
    EXPECT_EQ(LineColour(1, 2), kYellow);
    EXPECT_EQ(core->GetState(), Bus::Playing);
}

TEST_F(BusPuzzleMiniGameCoreTest, UsingEveryLineWins) {
    Walk({0, 1, 2, 3, 0});
    EXPECT_EQ(core->GetState(), Bus::Playing);
    ClickStop(2);
    EXPECT_EQ(core->GetState(), Bus::Won);
    EXPECT_EQ(PlayCount("jellyfish"), 0);
    EXPECT_FALSE(Message());
}

TEST_F(BusPuzzleMiniGameCoreTest, StuckPathShowsTheMessageAndStartsAgainTwoSecondsLater) {
    // Round the square from stop 1: the diagonal is left and no line leads on.
    Walk({1, 0, 3, 2});
    EXPECT_FALSE(Message());
    ClickStop(1);
    EXPECT_EQ(PlayCount("jellyfish"), 1);
    THolder<Anims::CIspyWinAnim> message = Message();
    ASSERT_TRUE(message);
    const std::wstring text = Core::GetText(L"BusPuzzleStuck", L"Minigames");
    EXPECT_EQ(message->GetCaptionLabel()->GetText(), text);
    EXPECT_EQ(message->GetMessageLabel()->GetText(), text);

    // A take-back in the meantime does not cancel the restart.
    const auto oldStop = core->GetPoints()[0];
    ClickStop(1);
    EXPECT_EQ(core->GetPath().size(), 4u);
    RunSeconds(1.9f);
    EXPECT_EQ(core->GetPoints()[0], oldStop);
    RunSeconds(0.2f);
    EXPECT_NE(core->GetPoints()[0], oldStop);
    EXPECT_TRUE(core->GetPath().empty());
    EXPECT_FALSE(Message());
    EXPECT_EQ(core->GetLines().size(), 5u);
    EXPECT_EQ(core->GetState(), Bus::Playing);
    EXPECT_FALSE(core->IsInputLocked());
}

}  // namespace
