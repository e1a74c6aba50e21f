// The market window and its roof: the places the market base uses, the
// stall picture as the only part that takes the mouse, the goods' fade, the
// clipping of the window's opening and the roof's hint.

#include <algorithm>
#include <vector>

#include "anims/panels/MarketWindow.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::AlphasOf;
using AnimsTest::ExpectRows;
using Core::THolder;
using Platform::DrawCall;

using MarketWindowTest = AnimsTest::MenuSceneTest;

TEST_F(MarketWindowTest, ANewWindowShowsItsGoodsAndHandsOutItsPlaces) {
    THolder<CMarketWindow> market = CMarketWindow::Create();
    ExpectRows(*market,
               {{{-1, 1, 218, 172, 0, 1}, 899},
                {{-20, 8, 132, 40, 0, 1}, 901},
                {{-17, 19, 1, 1, 0, 1}, 205},
                {{36, 47, 1, 1, 0, 1}, 901},
                {{-75, 42, 1, 1, 0, 1}, 901},
                {{-18, 3, 160, 150, 0, 1}, 900},
                {{479, -355, 1300, 1000, 0, 1}, 1200},
                {{-2, 8, 152, 130, 0, 1}, 900},
                {{-20.5f, 0, 181, 176, 0, 1}, 900},
                {{-15, -58, 1, 1, 0, 1}, 1210}},
               market->GetLayer());
    const auto& children = market->GetChildren();
    EXPECT_EQ(ImageOf(children[1].Get()), ".\\Images\\MarketWindow\\MarketItems.png");
    const PartList& bubbles = market->GetBubblePlaces();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0], children[3]);
    EXPECT_EQ(bubbles[1], children[4]);
    EXPECT_EQ(market->GetStandPoint(), children[2]);
    EXPECT_EQ(market->GetHitTarget(), children[8]);
    EXPECT_EQ(ImageOf(market->GetHitTarget().Get()), ".\\Images\\MarketWindow\\Market.png");
    EXPECT_EQ(THolder<Core::CComponent>(market->GetTopControl()), children[9]);
    EXPECT_EQ(market->GetLength(), 5);
    EXPECT_FALSE(market->IsPlaying());
    market->Destroy();
}

TEST_F(MarketWindowTest, OnlyTheStallPictureTakesTheMouse) {
    THolder<CMarketWindow> market = Hosted(CMarketWindow::Create());
    market->SetPosition(300, 300);
    // On the background, right of the stall: nothing.
    MouseAt(395, 300);
    EXPECT_FALSE(market->IsMouseOver());
    // Anywhere inside the stall's rectangle, 181 x 176 about (-20.5, 0).
    MouseAt(300 - 110, 300 + 87);
    EXPECT_TRUE(market->IsMouseOver());
    MouseAt(300 + 75, 300);
    EXPECT_FALSE(market->IsMouseOver());
}

TEST_F(MarketWindowTest, TheClosedLookFadesTheGoodsOutAndTheOpenLookShowsThemAtOnce) {
    THolder<CMarketWindow> market = CMarketWindow::Create();
    const auto goods = market->GetChildren()[1];
    market->ShowClosed();
    EXPECT_FLOAT_EQ(market->GetRangeStart(), 2.5f);
    EXPECT_FLOAT_EQ(market->GetRangeEnd(), 5);
    EXPECT_EQ(market->GetLoopCount(), 0);
    // Full at 2.5 s, half at 2.7 s, gone from 2.9 s to the end.
    Core::UpdatePlayingAnimations(0);
    EXPECT_NEAR(goods->GetAlpha(), 1, 1e-3f);
    struct Step {
        float seconds, alpha;
    };
    for (const Step& s : {Step{0.2f, 0.5f}, Step{0.2f, 0}, Step{2.1f, 0}, Step{0.05f, 0}}) {
        Play(s.seconds);
        EXPECT_NEAR(goods->GetAlpha(), s.alpha, 1e-3f);
    }
    EXPECT_FALSE(market->IsPlaying());
    // Closed again while closed: full at once, then the same fade.
    market->ShowClosed();
    Core::UpdatePlayingAnimations(0);
    EXPECT_NEAR(goods->GetAlpha(), 1, 1e-3f);
    Play(0.4f);
    EXPECT_NEAR(goods->GetAlpha(), 0, 1e-3f);
    // Open: full at once, no fade.
    market->ShowOpen();
    EXPECT_FLOAT_EQ(market->GetRangeStart(), 0);
    EXPECT_FLOAT_EQ(market->GetRangeEnd(), 2.5f);
    Core::UpdatePlayingAnimations(0);
    EXPECT_NEAR(goods->GetAlpha(), 1, 1e-3f);
    market->Destroy();
}

TEST_F(MarketWindowTest, TheOpeningIsClippedFromTheStallPicturesUpToTheRoof) {
    // Where the main screen puts it: (-403, 296) from the window's centre.
    const std::vector<DrawCall> calls = DrawAt(CMarketWindow::Create(), {109, 680});
    std::vector<std::size_t> clips;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == DrawCall::Kind::Clip) clips.push_back(i);
    ASSERT_EQ(clips.size(), 2u);
    const DrawCall& on = calls[clips[0]];
    EXPECT_EQ(std::vector<int>({on.x, on.y, on.width, on.height}), std::vector<int>({11, 608, 160, 150}));
    const DrawCall& off = calls[clips[1]];
    EXPECT_EQ(std::vector<int>({off.x, off.y, off.width, off.height}), std::vector<int>({0, 0, 0, 0}));

    // The background alone lies below the clipping; the goods and the two
    // stall pictures inside it; the roof after it.
    auto centresIn = [&](std::size_t from, std::size_t to) {
        std::vector<Core::Vector2> centres;
        for (std::size_t i = from; i < to; ++i)
            if (calls[i].kind == DrawCall::Kind::Quad && calls[i].quad.v[0].colour >> 24 != 0)
                centres.push_back(Centre(calls[i]));
        return centres;
    };
    EXPECT_EQ(centresIn(0, clips[0]), std::vector<Core::Vector2>({{108, 681}}));
    const std::vector<Core::Vector2> clipped = centresIn(clips[0], clips[1]);
    for (Core::Vector2 stall : {Core::Vector2(107, 688), Core::Vector2(88.5f, 680), Core::Vector2(89, 688)})
        EXPECT_NE(std::find(clipped.begin(), clipped.end(), stall), clipped.end()) << stall.x << "," << stall.y;
    EXPECT_EQ(centresIn(clips[1], calls.size()), std::vector<Core::Vector2>({{94, 622}}));
}

TEST_F(MarketWindowTest, TheRoofHintAndGlowFadeInAndOut) {
    THolder<CmarketTopControl> roof = CmarketTopControl::Create();
    ExpectRows(*roof, {{{-67, 121, 1, 1, 0, 0}, 2000}, {{0, 0, 188, 292, 0, 1}, 1}, {{0, 61, 160, 158, 0, 0}, 0}},
               roof->GetLayer());
    auto hint = Child<Core::CLabel>(roof, 0);
    EXPECT_EQ(hint->GetText(), Core::ResolveText(L"UI.ClickForInventory"));
    EXPECT_EQ(hint->GetFont(), Core::GetFont(".\\Fonts\\Boris_11.bin"));
    auto glow = Child<Core::CSprite>(roof, 2);
    EXPECT_EQ(ImageOf(glow.Get()), ".\\Images\\Ui\\black_hole.png");
    EXPECT_EQ(glow->GetSrcBlend(), 5);  // blend kind 1: additive
    EXPECT_EQ(glow->GetDstBlend(), 1);
    EXPECT_FLOAT_EQ(roof->GetLength(), 0.5f);
    EXPECT_FALSE(roof->IsPlaying());

    struct Step {
        void (CmarketTopControl::*segment)();
        float start, end;
        std::vector<float> alphas;  // at the segment's end
    };
    // Shown twice: the second fade starts from nothing again.
    for (const Step& s : {Step{&CmarketTopControl::ShowHint, 0, 0.25f, {1, 1, 0.3f}},
                          Step{&CmarketTopControl::ShowHint, 0, 0.25f, {1, 1, 0.3f}},
                          Step{&CmarketTopControl::HideHint, 0.25f, 0.5f, {0, 1, 0}}}) {
        SCOPED_TRACE(s.start);
        (roof.Get()->*s.segment)();
        EXPECT_FLOAT_EQ(roof->GetRangeStart(), s.start);
        EXPECT_FLOAT_EQ(roof->GetRangeEnd(), s.end);
        Play(0.05f);
        EXPECT_NEAR(hint->GetAlpha(), s.start == 0 ? 0.2f : 0.8f, 1e-3f);
        Play(0.2f);
        const std::vector<float> alphas = AlphasOf(*roof);
        for (std::size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], s.alphas[i], 1e-3f) << i;
    }
    roof->Destroy();
}

}  // namespace
