// The tutorial hints of the screens between levels.
#include <gtest/gtest.h>

#include <cmath>

#include "core/UI/ButtonFixture.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "hub/CastleHelpStrategy.h"
#include "hub/MainScreen.h"
#include "support/TestSupport.h"

namespace {

using namespace Core;

// The main screen's seam, counted.
class TestMainScreen : public CMainScreen {
public:
    // Counts the calls the strategy makes to the main screen's first-sale seam instead of starting
    // a sale.
    void StartMarketFirstSale() override { ++firstSales; }
    int firstSales = 0;
};

// Each case gets a reset profile with tutorials on and a strategy started on an owner control
// placed at (400, 300), with content read from the test content directory.
class HelpTest : public CoreTest::ButtonTest {
protected:
    HelpTest() : content(TestSupport::ContentDir()) {}

    void SetUp() override {
        ButtonTest::SetUp();
        CProfileManager::ResetForTests();
        // Hints appear only while the current player's ShowTutorial is true; cases that need it
        // off switch it themselves.
        player().ShowTutorial = true;
        owner->SetPosition(400, 300);
        help.Start(owner);
    }
    void TearDown() override {
        // Teardown reverses SetUp so that no hint marks, scroll or owner carry into the next case.
        help.Stop();
        help.Clear();
        owner->Destroy();
        CProfileManager::ResetForTests();
        ButtonTest::TearDown();
    }

    static CPlayerProfile& player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    // One frame: input (a left press at the window point, if any), then the owner's worker.
    void Frame(float dt, const Vector2* pressAt = nullptr) {
        Platform::FrameInput input;
        if (pressAt) input = Platform::FrameInput().Mouse(pressAt->x, pressAt->y).Press(1).Key(1);
        BeginFrame(input);
        help.Update(dt);
    }
    // A click lasts one 0.01-second frame, so it adds almost nothing to the hint's age.
    void ClickAt(Vector2 point) { Frame(0.01f, &point); }
    static Vector2 Centre(const Rect& r) { return Vector2((r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2); }
    // The middle of the checkbox-with-text control, used as a click that lands on the box.
    Vector2 CheckBoxPoint() { return Centre(help.GetScroll()->GetCheckWithText()->GetBounds()); }

    TestSupport::ContentRootScope content;
    THolder<UI::CControlBase> owner{new UI::CControlBase};
    CCastleHelpStrategy help;
};

TEST_F(HelpTest, AHintShowsItsScrollAndArrowOnTheOwnerOncePerPlayer) {
    help.ShowHelp(12, Vector2(200, 0), true);
    EXPECT_EQ(help.GetCurrentHint(), 12);
    EXPECT_TRUE(help.IsHelpShown());
    auto scroll = help.GetScroll();
    auto arrow = help.GetArrow();
    ASSERT_TRUE(scroll && arrow);
    EXPECT_EQ(scroll->GetParent().Get(), static_cast<CContainer*>(owner.Get()));
    EXPECT_EQ(arrow->GetParent().Get(), static_cast<CContainer*>(owner.Get()));
    EXPECT_EQ(scroll->GetParentControl(), owner);
    // The scroll sits CCastleHelpStrategy::Layer layers above its owner.
    EXPECT_EQ(scroll->GetLayer(), owner->GetLayer() + CCastleHelpStrategy::Layer);
    EXPECT_EQ(scroll->GetTextLabel()->GetText(), GetText(L"tutorial_12", L"Help"));
    EXPECT_FLOAT_EQ(scroll->GetTextLabel()->GetWrapWidth(), 300.0f);
    EXPECT_FALSE(scroll->GetCheckWithText()->GetCheckBox()->IsChecked());
    EXPECT_EQ(Plays("Tutorial"), 1);
    EXPECT_FLOAT_EQ(scroll->GetAlpha(), 0.0f);
    // Six frames of 0.1 s fade the scroll from alpha 0 to 1.
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    EXPECT_FLOAT_EQ(scroll->GetAlpha(), 1.0f);
    EXPECT_TRUE(arrow->IsPlaying());
    EXPECT_TRUE(help.IsPointOnHelp(Centre(scroll->GetTextLabel()->GetBounds())));
    EXPECT_FALSE(help.IsPointOnHelp(Vector2(1000, 700)));
    // A hint counts as shown only after it is replaced or closed, not while it is on screen.
    EXPECT_FALSE(help.WasHintShown(12));

    // Another hint replaces it at once; 12 counts as shown.
    help.ShowHelp(13, Vector2(0, 0), false);
    // The old scroll and arrow are detached at once; hint 13 asked for no arrow, so GetArrow is
    // empty.
    EXPECT_FALSE(scroll->GetParent());
    EXPECT_FALSE(arrow->GetParent());
    EXPECT_FALSE(help.GetArrow());
    EXPECT_TRUE(help.WasHintShown(12));
    EXPECT_EQ(help.GetScroll()->GetPosition(), Vector2(0, 0));
    // A hint shown before leaves the one on screen as it is.
    help.ShowHelp(12, Vector2(200, 0), true);
    EXPECT_EQ(help.GetCurrentHint(), 13);
    EXPECT_EQ(Plays("Tutorial"), 2);
}

TEST_F(HelpTest, WithTutorialsOffAHintIsOnlyMarkedAndNeverShownLater) {
    player().ShowTutorial = false;
    // With tutorials off, ShowHelp creates no scroll and leaves the current hint at -1, but still
    // marks 15 shown. Switching tutorials back on afterwards neither brings it back nor plays a
    // sound.
    help.ShowHelp(15, Vector2(0, 0), true);
    EXPECT_FALSE(help.GetScroll());
    EXPECT_EQ(help.GetCurrentHint(), -1);
    EXPECT_TRUE(help.WasHintShown(15));
    player().ShowTutorial = true;
    help.ShowHelp(15, Vector2(0, 0), true);
    EXPECT_FALSE(help.GetScroll());
    EXPECT_EQ(Plays("Tutorial"), 0);
}

TEST_F(HelpTest, AClickClosesAHintAfterOneSecondButNotOnTheCheckBox) {
    help.ShowHelp(16, Vector2(0, 0), false);
    auto scroll = help.GetScroll();
    const Vector2 elsewhere(900, 700);
    Frame(0.5f);
    // At 0.51 s a click elsewhere is ignored and hint 16 stays.
    ClickAt(elsewhere);
    EXPECT_EQ(help.GetCurrentHint(), 16);
    // Two more frames take the hint past one second; even then a click on the check box does not
    // close it.
    Frame(0.5f);
    Frame(0.01f);
    ClickAt(CheckBoxPoint());
    EXPECT_EQ(help.GetCurrentHint(), 16);

    // Box ticked (as a click on it does), then a click on the scroll itself closes.
    scroll->GetCheckWithText()->GetCheckBox()->SetChecked(true);
    // A click on the scroll's text now closes it: current -1, closing 16. The ticked box turns the
    // player's ShowTutorial off.
    ClickAt(Centre(scroll->GetTextLabel()->GetBounds()));
    EXPECT_EQ(help.GetCurrentHint(), -1);
    EXPECT_EQ(help.GetClosingHint(), 16);
    EXPECT_TRUE(help.WasHintShown(16));
    EXPECT_FALSE(player().ShowTutorial);
    // The closing scroll fades to 0 over 0.6 s and is then detached and dropped, which clears the
    // closing hint.
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    EXPECT_FLOAT_EQ(scroll->GetAlpha(), 0.0f);
    EXPECT_FALSE(scroll->GetParent());
    EXPECT_FALSE(help.GetScroll());
    EXPECT_EQ(help.GetClosingHint(), -1);

    // With the option off, later hints are only marked (bar the callers'
    // own switching it on first).
    help.ShowHelp(20, Vector2(0, 0), true);
    EXPECT_FALSE(help.GetScroll());
    EXPECT_TRUE(help.WasHintShown(20));
    // Nothing on screen: closing does nothing, and no stale box rewrites the option.
    player().ShowTutorial = true;
    // CloseHelp with nothing shown leaves ShowTutorial true and the closing hint at -1.
    help.CloseHelp();
    EXPECT_TRUE(player().ShowTutorial);
    EXPECT_EQ(help.GetClosingHint(), -1);
}

TEST_F(HelpTest, Hint17IgnoresClicksAndHidesItsClickLine) {
    help.ShowHelp(17, Vector2(-200, 200), true);
    // Hint 17 starts with its click-here label transparent. After 1.2 s it still ignores a click
    // elsewhere, and only CloseHelp closes it.
    EXPECT_FLOAT_EQ(help.GetScroll()->GetClickHereLabel()->GetAlpha(), 0.0f);
    for (int i = 0; i < 12; ++i) Frame(0.1f);
    ClickAt(Vector2(900, 700));
    EXPECT_EQ(help.GetCurrentHint(), 17);
    help.CloseHelp();
    EXPECT_EQ(help.GetClosingHint(), 17);
}

TEST_F(HelpTest, ArrowAngleAndScrollPlaceFollowTheQuadrantOfThePosition) {
    struct Case {
        Vector2 position;
        int quadrant;
    };
    const std::vector<Case> cases = {{{-100, -200}, 0}, {{200, 0}, 1}, {{200, 100}, 2}, {{0, 100}, 3}};
    int hint = 21;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quadrant);
        help.ShowHelp(hint++, c.position, true);
        auto arrow = help.GetArrow();
        auto scroll = help.GetScroll();
        // The angle is (2q + 1) × 0.785, so quadrant 2 expects 5 × 0.785 = 3.925.
        EXPECT_FLOAT_EQ(arrow->GetAngle(), (2 * c.quadrant + 1) * 0.785f);
        EXPECT_EQ(arrow->GetPosition(), c.position);
        // Each sign is -1 for a positive coordinate and 1 otherwise. For (200, 0) sx = -1 and sy =
        // 1, so the scroll lies left of the point and at a greater y.
        const float sx = c.position.x > 0 ? -1.0f : 1.0f;
        const float sy = c.position.y > 0 ? -1.0f : 1.0f;
        // Sizes do not change with the move into the owner.
        const Rect a = arrow->GetBounds();
        const Rect s = scroll->GetBounds();
        EXPECT_GT(a.GetWidth(), 0);
        EXPECT_GT(s.GetWidth(), 0);
        // Expected place: the point, moved in the sx, sy direction by the arrow's size plus the
        // scroll's width / 2.7 and height / 4, then floored.
        EXPECT_EQ(scroll->GetPosition(),
                  Vector2(std::floor(c.position.x + sx * a.GetWidth() + sx * s.GetWidth() / 2.7f),
                          std::floor(c.position.y + sy * a.GetHeight() + sy * s.GetHeight() / 4)));
        // The scroll lies towards the screen's centre from the point.
        EXPECT_EQ(scroll->GetPosition().x < c.position.x, sx < 0);
        EXPECT_EQ(scroll->GetPosition().y < c.position.y, sy < 0);
    }
}

TEST_F(HelpTest, ClosingHint14StartsTheMarketsFirstSale) {
    THolder<TestMainScreen> screen(new TestMainScreen);
    help.Stop();
    // The strategy is restarted on a TestMainScreen so that the first-sale seam is counted.
    help.Start(screen);
    help.ShowHelp(13, Vector2(0, 0), false);
    // Closing hint 13 does not start the sale; closing 14 below starts it exactly once.
    help.CloseHelp();
    EXPECT_EQ(screen->firstSales, 0);
    help.ShowHelp(14, Vector2(0, 0), true);
    help.CloseHelp();
    EXPECT_EQ(screen->firstSales, 1);
    help.Stop();
    screen->Destroy();
}

TEST_F(HelpTest, StartListensToTheKeysAndStopLetsGo) {
    const int before = KeyHandlers();
    CCastleHelpStrategy other;
    EXPECT_TRUE(other.Start(owner));
    // Start registers one key handler and Stop removes it again.
    EXPECT_EQ(KeyHandlers(), before + 1);
    other.ShowHelp(30, Vector2(0, 0), false);
    other.Stop();
    EXPECT_EQ(KeyHandlers(), before);
    // Stop leaves a shown scroll attached to its owner, so it is destroyed here by hand.
    EXPECT_TRUE(other.GetScroll()->GetParent());
    other.GetScroll()->Destroy();
}

}  // namespace
