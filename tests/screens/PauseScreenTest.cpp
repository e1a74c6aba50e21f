// The pause screen draws itself at once, darkened, as it opens.

#include "screens/PauseScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using Kind = Platform::DrawCall::Kind;

using PauseScreenTest = ScreensTest::ScreenTest;

TEST_F(PauseScreenTest, OpeningDrawsTheDarkenedBoardOnceOverTheLastFrame) {
    engine.ClearCalls();
    THolder<CPauseScreen> pause = ShowPauseScreen();
    EXPECT_EQ(ScreenCount(), 1u);
    EXPECT_EQ(pause->GetPosition().x, 512);
    EXPECT_EQ(pause->GetPosition().y, 384);

    // Begin (no clearing), the quads, the clip reset, the end: no frame ran.
    const auto& calls = engine.Calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls.front().kind, Kind::BeginScene);
    EXPECT_EQ(calls.front().target, 0);
    EXPECT_EQ(calls.back().kind, Kind::EndScene);
    const auto& clip = calls[calls.size() - 2];
    EXPECT_EQ(clip.kind, Kind::Clip);
    EXPECT_EQ(clip.x, 0);
    EXPECT_EQ(clip.y, 0);
    EXPECT_EQ(clip.width, 0);
    EXPECT_EQ(clip.height, 0);
    EXPECT_TRUE(engine.CallsOf(Kind::Clear).empty());

    // The fader first (under the board), covering the window at 0.8.
    const std::vector<Platform::Quad> quads = engine.Quads();
    ASSERT_GE(quads.size(), 2u);
    EXPECT_EQ(quads[0].v[0].colour >> 24, 204u);
    EXPECT_EQ(quads[0].v[0].x, 0);
    EXPECT_EQ(quads[0].v[0].y, 0);
    EXPECT_EQ(quads[0].v[2].x, 1024);
    EXPECT_EQ(quads[0].v[2].y, 768);
    EXPECT_EQ(quads[1].v[0].colour >> 24, 255u);  // the board

    pause->Destroy();
    EXPECT_EQ(ScreenCount(), 0u);
}

}  // namespace
