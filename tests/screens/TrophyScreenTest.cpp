// The trophies window: what each entry shows of the player's progress, the
// summary, the arrows and their repeat, and closing.

#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/trophies/Trophies.h"
#include "screens/TrophyScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using ScreensTest::Opener;

// Fixture that opens the trophies window under an Opener with a fresh player and trophy state.
class TrophyScreenTest : public ScreensTest::ScreenTest {
protected:
    // Trophies are reset both before and after each test, so no counters carry over.
    void SetUp() override {
        ScreenTest::SetUp();
        CTrophies::ResetForTests();
        MakePlayer();
        owner = Core::UI::CreateScreen<Opener>();
    }
    void TearDown() override {
        CTrophies::ResetForTests();
        ScreenTest::TearDown();
    }
    // Writes the current player's counter for one trophy through the pointer TrophyCounter
    // returns.
    static void SetCounter(int trophy, int32_t value) {
        *CProfileManager::Instance().GetCurrentPlayer().TrophyCounter(trophy) = value;
    }
    // Registers the owner for the destroy event so close tests can see which screen reported.
    THolder<CTrophyScreen> Open() {
        THolder<CTrophyScreen> screen = Core::UI::CreateChildScreen<CTrophyScreen>(owner);
        screen->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
        return screen;
    }
    // Forty levels, four per trophy 0 to 9 (thresholds 1 to 4); trophy 0 at
    // 3 completes three of them.
    static void FortyLevels() {
        auto& levels = CGameData::Instance().TrophyLevels;
        levels.clear();
        for (int32_t trophy = 0; trophy < 10; ++trophy)
            for (int32_t threshold = 1; threshold <= 4; ++threshold) levels.push_back({threshold, trophy, 10, true});
        SetCounter(0, 3);
    }
    // Moves the mouse, presses, holds, releases, then waits 0.2 s; a frame runs between each step
    // so each input is seen in its own update.
    void HoldOn(Core::UI::CControlBase& button, float seconds) {
        const Core::Vector2 at = CentreOf(*button.GetHitTarget());
        engine.Script().Mouse(at.x, at.y);
        Frame();
        engine.Script().Press(1);
        RunSeconds(seconds);
        engine.Script().Release(1);
        Frame();
        RunSeconds(0.2f);
    }

    THolder<Opener> owner;
};

TEST_F(TrophyScreenTest, EachEntryShowsTheLevelsProgress) {
    struct Row {
        CTrophyLevel level;
        int32_t count;
        std::wstring name;
        std::wstring progress;
        bool complete;
        // Equal to one minus the progress: 7 of 10 gives 0.3, no progress gives 1, and a complete
        // level gets a different icon.
        float filler;  // the not-complete icon's pose
    };
    const std::wstring plural12 = Core::GetText(L"Trophy_12_plural", L"Trophies");
    const std::wstring plural7 = Core::GetText(L"Trophy_7_plural", L"Trophies");
    const std::wstring plural5 = Core::GetText(L"Trophy_5_plural", L"Trophies");
    const std::wstring plural6 = Core::GetText(L"Trophy_6_plural", L"Trophies");
    // The plural text must contain {0}, so Format puts the threshold into the name.
    ASSERT_NE(plural12.find(L"{0}"), std::wstring::npos);
    const std::vector<Row> rows = {
        {{4, 3, 150, false}, 0, Core::GetText(L"Trophy_3", L"Trophies"), L"", false, 1},
        {{10, 5, 200, true}, 7, Core::Format(plural5, 10), L"7/10", false, 0.3f},
        {{10, 6, 250, true}, 10, Core::Format(plural6, 10), L"", true, 0},
        // A counter of 0 never completes, even a threshold of 0; the cup stays empty.
        {{0, 7, 300, true}, 0, Core::Format(plural7, 0), L"0/0", false, 1},
        {{50, 12, 350, true}, 0, Core::Format(plural12, 50), L"0/50", false, 1},
    };
    auto& levels = CGameData::Instance().TrophyLevels;
    for (const Row& row : rows) {
        levels.push_back(row.level);
        SetCounter(row.level.Trophy, row.count);
    }
    THolder<CTrophyScreen> screen = Open();
    const auto& items = screen->GetLayout().items;
    ASSERT_EQ(items.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        auto entry = Core::HolderDynamicCast<Anims::CTrophyListItem>(items[i].component);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->GetParent(), Core::THolder<Core::CContainer>(screen->GetListPlace()));
        EXPECT_EQ(entry->GetNameLabel()->GetText(), rows[i].name);
        EXPECT_EQ(entry->GetProgressLabel()->GetText(), rows[i].progress);
        EXPECT_EQ(entry->GetRewardLabel()->GetText(), std::to_wstring(rows[i].level.Reward));
        // The status icon is the entry's last child, at x IconX.
        const THolder<Core::CComponent> icon = entry->GetChildren().back();
        EXPECT_FLOAT_EQ(icon->GetPosition().x, CTrophyScreen::IconX);
        if (rows[i].complete) {
            EXPECT_TRUE(Core::HolderDynamicCast<Anims::CTrophyComplete>(icon));
        } else {
            auto notComplete = Core::HolderDynamicCast<Anims::CTrophyNotComplete>(icon);
            ASSERT_TRUE(notComplete);
            EXPECT_NEAR(notComplete->GetFiller()->GetProgress(), rows[i].filler, 1e-5);
        }
    }
    // Entries step three layers apart above the list's anchor.
    EXPECT_EQ(items[1].component->GetLayer() - items[0].component->GetLayer(), CTrophyScreen::EntryLayerStep);
}

TEST_F(TrophyScreenTest, SummaryCountsCompletedLevelsAndArrowsShowOnlyWhereTheyScroll) {
    FortyLevels();
    THolder<CTrophyScreen> screen = Open();
    // Trophy 0 at 3 meets thresholds 1, 2 and 3, so 3 of the 40 levels count as completed.
    EXPECT_EQ(screen->GetProgressLabel()->GetText(), Core::Format(Core::GetText(L"TrophyProgres", L"UI"), 3, 40));
    EXPECT_EQ(screen->GetCloseButton()->GetLabel()->GetText(), Core::GetText(L"BtnClose", L"UI"));
    EXPECT_EQ(screen->GetLayer(), owner->GetLayer() + 10000);
    const int visible = screen->GetVisibleCount();
    ASSERT_GT(visible, 0);
    ASSERT_LT(visible, 40);
    // At the top, the up arrow is disabled and invisible while the down arrow works.
    EXPECT_FALSE(screen->GetUpButton()->IsEnabled());
    EXPECT_FLOAT_EQ(screen->GetUpButton()->GetAlpha(), 0);
    EXPECT_TRUE(screen->GetDownButton()->IsEnabled());

    // One step down makes the up arrow usable and fully visible.
    screen->OnNext(nullptr, {}, 1);
    EXPECT_TRUE(screen->GetUpButton()->IsEnabled());
    EXPECT_FLOAT_EQ(screen->GetUpButton()->GetAlpha(), 1);
    while (screen->GetLayout().first < 40 - visible) screen->OnNext(nullptr, {}, 1);
    EXPECT_FALSE(screen->GetDownButton()->IsEnabled());
    EXPECT_FLOAT_EQ(screen->GetDownButton()->GetAlpha(), 0);
}

// Two levels fit, so the visible count is 2 and neither arrow can be used or seen.
TEST_F(TrophyScreenTest, ArrowsStayHiddenWhenEverythingFits) {
    CGameData::Instance().TrophyLevels = {{1, 0, 10, true}, {2, 0, 10, true}};
    THolder<CTrophyScreen> screen = Open();
    EXPECT_EQ(screen->GetVisibleCount(), 2);
    const std::vector<THolder<Core::UI::CControlBase>> arrows = {screen->GetUpButton(), screen->GetDownButton()};
    for (const THolder<Core::UI::CControlBase>& arrow : arrows) {
        EXPECT_FALSE(arrow->IsEnabled());
        EXPECT_FLOAT_EQ(arrow->GetAlpha(), 0);
    }
}

TEST_F(TrophyScreenTest, HoldingAnArrowRepeatsAndTheReleaseClicksOnceMore) {
    FortyLevels();
    THolder<CTrophyScreen> screen = Open();
    Frame();
    // Half a second of hold plus the release leaves the list three rows down.
    HoldOn(*screen->GetDownButton(), 0.5f);
    EXPECT_EQ(screen->GetLayout().first, 3);
}

TEST_F(TrophyScreenTest, CloseButtonPopsTheWindowOutToItsOwner) {
    FortyLevels();
    THolder<CTrophyScreen> screen = Open();
    Frame();
    const Core::Vector2 at = CentreOf(*screen->GetCloseButton());
    ClickAt(at.x, at.y);
    // One second lets the window's pop-out finish.
    RunSeconds(1);
    ASSERT_EQ(owner->closed.size(), 1u);
    // The owner gets exactly one close report, naming this window, and is enabled afterwards.
    EXPECT_EQ(owner->closed[0], Core::THolder<Core::UI::CControlBase>(screen));
    EXPECT_EQ(OpenScreenOf<CTrophyScreen>(), nullptr);
    EXPECT_TRUE(owner->IsEnabled());
}

}  // namespace
