// The main screen after it opens: what each showing does (music, story
// dialogs, quests, hints, the sparkle), the tutorial hints, the market's
// inventory, the eye view and the map trophy, on the sample content.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/sound/GameSound.h"
#include "game/data/GameData.h"
#include "game/save/FlagLists.h"
#include "game/trophies/Trophies.h"
#include "hub/dialogs/DialogsData.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "hub/InventoryScreen.h"
#include "hub/MainScreen.h"
#include "screens/ScreenTest.h"
#include "support/TestSupport.h"

namespace {

using Core::THolder;
using Core::Vector2;

// Fixture for the opened main screen. It starts from a fresh player with the tutorial on and the
// welcome dialog already seen. Dialog, story-selection and trophy state is reset both before and
// after each test, so no test sees dialogs queued or marked seen by another.
class MainScreenFlowTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ResetDialogs();
        MakePlayer();
        player().ShowTutorial = true;
        // A mini-game still to play, so the game's closing hints stay away.
        player().MiniGameLevels = {"MGT_A_1", "MGT_B_1"};
        // Marked seen so that a showing does not open the welcome dialog ahead of what each test
        // checks.
        MarkStoryDialogSeen(CMainScreen::WelcomeDialog, true);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        // The reset runs after the base teardown as well, so the last screen's closing cannot
        // leave dialog state behind for the next test.
        ResetDialogs();
    }
    static void ResetDialogs() {
        CDialogsData::ResetForTests();
        ResetStoryDialogSelection();
        CTrophies::ResetForTests();
    }
    static CPlayerProfile& player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    // The queue of story dialogs waiting to play lives in the player's flag lists; it is returned
    // by reference so tests can both seed and inspect it.
    static std::vector<std::wstring>& waitingDialogs() { return player().FlagLists[FlagList::WaitingStoryDialogs]; }
    // The new screen is kept in the member, which hint() and hintPoint() read; opening again
    // replaces the held screen.
    THolder<CMainScreen> Open() { return screen = Core::UI::CreateScreen<CMainScreen>(); }
    std::int32_t hint() { return screen->GetHelp().GetCurrentHint(); }
    Vector2 hintPoint() {
        auto arrow = screen->GetHelp().GetArrow();
        // With no arrow shown, a far-off point is returned, so a comparison fails instead of
        // reading a missing arrow.
        return arrow ? arrow->GetPosition() : Vector2(-9999, -9999);
    }
    void SetBought(std::int32_t count) {
        player().ExtendIndexedLists();
        // Slots 0 to 30 are written: index below count is bought (1), the rest not bought (-1);
        // e.g. count 2 gives 1, 1, then -1 for the other 29.
        for (std::int32_t i = 0; i < 31; ++i) *player().UpgradeState(i) = i < count ? 1 : -1;
    }
    std::vector<THolder<Core::CParticle2>> PlaySparkles() {
        std::vector<THolder<Core::CParticle2>> found;
        // Only children of the play button that are particle systems are collected; its other
        // parts are skipped.
        for (const auto& child : screen->GetUIController()->GetPlayButton()->GetChildren())
            if (auto sparkle = Core::HolderDynamicCast<Core::CParticle2>(child)) found.push_back(sparkle);
        return found;
    }

    // Declared before dataHome, so the temporary folder exists when its path is read. Members are
    // destroyed in reverse order, so the environment variable is restored before the folder goes.
    TestSupport::TempDir saves;
    TestSupport::EnvScope dataHome{"XDG_DATA_HOME", saves.Path().string()};
    THolder<CMainScreen> screen;
};

TEST_F(MainScreenFlowTest, TheMarketOpensTheInventoryAtOnceOrOnceTheQuestPanelHasSlidAway) {
    for (const bool panelOpen : {false, true}) {
        SCOPED_TRACE(panelOpen);
        Open();
        THolder<CQuestPanelParent> quests = screen->GetUIController()->GetQuestPanel();
        if (panelOpen) {
            quests->Open();
            RunSeconds(0.5f);
            ASSERT_TRUE(quests->IsOpen());
        }
        // With the panel open, the inventory waits for the panel to slide away: still absent 0.3 s
        // after the click, present by 0.4 s.
        screen->OnMarketClicked(nullptr, Vector2(0, 0), 0);
        if (panelOpen) {
            RunSeconds(0.3f);
            EXPECT_FALSE(OpenScreenOf<CInventoryScreen>());
            RunSeconds(0.1f);
        }
        EXPECT_FALSE(quests->IsOpen());
        THolder<CInventoryScreen> inventory = OpenScreenOf<CInventoryScreen>();
        ASSERT_TRUE(inventory);
        // The inventory is owned by the main screen, which stays open underneath it.
        EXPECT_EQ(inventory->GetOwnerScreen(), THolder<Core::UI::CScreenBase>(screen));
        RunSeconds(1.0f);
        EXPECT_TRUE(OpenScreenOf<CMainScreen>());  // stays open underneath
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

TEST_F(MainScreenFlowTest, AtLevelZeroTheDragHintIsFollowedByItsReminderAndThePlayHint) {
    const struct {
        Vector2 moved;
        bool reminder;
    } cases[] = {{{0, 0}, true}, {{1, 0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved.x);
        player().ShownHints.clear();
        Open();
        screen->FireShown();
        EXPECT_EQ(hint(), 12);
        EXPECT_EQ(hintPoint(), Vector2(200, 0));
        EXPECT_TRUE(screen->IsMapScrollHintPending());
        screen->FireShown();  // pending: nothing new, no second reminder chain
        EXPECT_EQ(hint(), 12);

        // The map stays at its home or is nudged by one pixel. Even that pixel counts as a drag,
        // so reminder 31 is skipped and hint 12 stays up.
        screen->GetMapLayer()->SetPosition(screen->GetMapHome() + c.moved);
        RunSeconds(10.1f);
        EXPECT_EQ(hint(), c.reminder ? 31 : 12);
        if (c.reminder) { EXPECT_EQ(hintPoint(), Vector2(-200, 200)); }
        // Ten more seconds bring the play hint 32, pointing at the play button. The scroll-done
        // hint counts as shown in both cases.
        RunSeconds(10.0f);
        EXPECT_EQ(hint(), 32);
        EXPECT_EQ(hintPoint(), screen->GetUIController()->GetPlayButton()->GetPosition());
        EXPECT_TRUE(screen->GetHelp().WasHintShown(CMainScreen::ScrollDoneHint));
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

TEST_F(MainScreenFlowTest, LaterLevelsPointAtTheMarketTheQuestsAndTheEye) {
    const struct {
        std::int32_t level;
        float eyeUsed;
        std::int32_t hint;
    } cases[] = {{1, 0, 14}, {2, 0, 17}, {3, 0, -1}, {7, 0, 38}, {7, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        player().RegularLevelsCompleted = c.level;
        player().Statistic(CMainScreen::EyeStatistic).Value = c.eyeUsed;
        Open();
        screen->ShowTutorialHints();
        EXPECT_EQ(hint(), c.hint);
        THolder<CMainScreenUIController> hud = screen->GetUIController();
        if (c.hint == 14) { EXPECT_EQ(hintPoint(), hud->GetMarketWindow()->GetPosition()); }
        if (c.hint == 38) { EXPECT_EQ(hintPoint(), hud->GetEyeButton()->GetPosition()); }
        if (c.hint == 17) { EXPECT_EQ(hintPoint(), screen->GetQuestButtonHintPoint()); }
        // Tutorial hints shown directly never leave the drag hint pending.
        EXPECT_FALSE(screen->IsMapScrollHintPending());
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

TEST_F(MainScreenFlowTest, TheQuestsButtonTurnsTheQuestButtonHintIntoTheEntryHint) {
    player().RegularLevelsCompleted = 2;
    Open();
    screen->ShowTutorialHints();
    ASSERT_EQ(hint(), 17);
    screen->OnQuestPanelClicked(nullptr, Vector2(0, 0), 0);
    // The quest hint changes between 0.1 s and 0.25 s after the click. Hint 18 then points 20
    // pixels above the first list button.
    RunSeconds(0.1f);
    EXPECT_EQ(hint(), 17);
    RunSeconds(0.15f);
    EXPECT_EQ(hint(), 18);
    EXPECT_EQ(hintPoint(), screen->GetUIController()->GetQuestPanel()->GetFirstListButtonPoint() - Vector2(0, 20));

    // With any other hint up, the button changes nothing.
    screen->OnQuestPanelClicked(nullptr, Vector2(0, 0), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(hint(), 18);
}

// The click that dismisses a hint about the open quest panel, on the map
// or on the HUD beside the panel, leaves the panel open; the next click
// there closes it.
TEST_F(MainScreenFlowTest, TheClickThatDismissesAQuestPanelHintLeavesThePanelOpen) {
    // Both hints about the open panel are tried; erasing each from the shown set lets ShowHelp
    // display it again.
    for (const std::int32_t number : {CMainScreen::QuestEntryHint, CMainScreen::QuestInfoHint}) {
        SCOPED_TRACE(number);
        player().ShownHints.erase(number);
        Open();
        RunSeconds(0.5f);
        const THolder<CQuestPanelParent> quests = screen->GetUIController()->GetQuestPanel();
        const Vector2 button = CentreOf(*quests->GetQuestsButton());
        ClickAt(button.x, button.y);
        RunSeconds(0.5f);
        ASSERT_TRUE(quests->IsOpen());
        screen->GetHelp().ShowHelp(number, quests->GetFirstListButtonPoint(), true);
        RunSeconds(1.2f);
        ASSERT_EQ(hint(), number);

        // A map point away from the HUD, the hint and the panel.
        Vector2 map(0, 0);
        // Scans a grid from (60, 100) in 20-pixel steps and keeps the first point off the HUD, the
        // hint and the panel. Every candidate has x of at least 60, so map.x still 0 means no
        // point was found.
        for (float y = 100; y < 700 && map.x == 0; y += 20)
            for (float x = 60; x < 980 && map.x == 0; x += 20) {
                const Vector2 at(x, y);
                if (!screen->IsMouseOverHud(at) && !screen->GetHelp().IsPointOnHelp(at) && !quests->HitTest(at)) map = at;
            }
        ASSERT_NE(map.x, 0);
        // The first click only dismisses the hint (-1) and the panel stays open. The identical
        // second click closes it.
        ClickAt(map.x, map.y);
        RunSeconds(1.0f);
        EXPECT_EQ(hint(), -1);
        EXPECT_TRUE(quests->IsOpen());

        ClickAt(map.x, map.y);
        RunSeconds(1.0f);
        EXPECT_FALSE(quests->IsOpen());
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

// A new game, its player not yet named.
TEST_F(MainScreenFlowTest, TheWelcomeOpensOnEveryShowingWithoutBeingMarkedAndQuestsAreStillOffered) {
    // StartNewGame replaces the player, so the fixture's tutorial, mini-game and quest-offer
    // settings are set again.
    StartNewGame();
    player().ShowTutorial = true;
    player().MiniGameLevels = {"MGT_A_1", "MGT_B_1"};
    player().OfferQuestsPending = true;
    Open();
    // The welcome opens on each of two showings, above the screen on the story dialog layer, with
    // the screen disabled. It is never marked seen, and the pending quest offer is cleared. The
    // hints wait while it is open; once it is destroyed, the screen is enabled and hint 12 shows.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        screen->FireShown();
        THolder<CFitzScreen> story = screen->GetStoryDialog();
        ASSERT_TRUE(story);
        EXPECT_EQ(GetCurrentDialogKey(), CMainScreen::WelcomeDialog);
        EXPECT_EQ(story->GetLayer(), CMainScreen::StoryDialogLayer);
        EXPECT_FALSE(screen->IsEnabled());
        EXPECT_FALSE(WasStoryDialogSeen(CMainScreen::WelcomeDialog, true));
        EXPECT_FALSE(player().OfferQuestsPending);
        if (showing == 0) { EXPECT_EQ(hint(), -1); }  // the hints wait for the dialog

        story->Destroy();
        EXPECT_FALSE(screen->GetStoryDialog());
        EXPECT_TRUE(screen->IsEnabled());
        EXPECT_EQ(hint(), 12);
    }
}

TEST_F(MainScreenFlowTest, TheFirstLevelsDialogPlaysOnlyAtLevelOneAndIsMarkedSeen) {
    // Level 2 runs first, while the dialog is still unseen. It is selected at both levels, but it
    // only plays and is marked seen at level 1.
    for (const std::int32_t level : {2, 1}) {
        SCOPED_TRACE(level);
        player().RegularLevelsCompleted = level;
        Open();
        screen->FireShown();
        EXPECT_EQ(GetCurrentDialogKey(), CMainScreen::FirstLevelDialog);  // selected either way
        EXPECT_EQ(bool(screen->GetStoryDialog()), level == 1);
        EXPECT_EQ(WasStoryDialogSeen(CMainScreen::FirstLevelDialog, true), level == 1);
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

TEST_F(MainScreenFlowTest, WaitingConversationsPlayOnePerShowingAfterALevel) {
    player().RegularLevelsCompleted = 3;
    waitingDialogs() = {L"Conversation0", L"Missing", L"Conversation1"};
    Open();
    const struct {
        bool afterLevel;
        const wchar_t* plays;  // null: none
        std::size_t left;
    } showings[] = {{true, L"Conversation0", 2}, {false, nullptr, 2}, {true, nullptr, 1}, {true, L"Conversation1", 0}};
    for (const auto& s : showings) {
        SCOPED_TRACE(s.left);
        player().OfferQuestsPending = s.afterLevel;
        screen->FireShown();
        // Every showing clears the after-level flag, whether or not a dialog played.
        EXPECT_FALSE(player().OfferQuestsPending);
        EXPECT_EQ(waitingDialogs().size(), s.left);
        ASSERT_EQ(bool(screen->GetStoryDialog()), s.plays != nullptr);
        if (!s.plays) continue;
        EXPECT_EQ(GetCurrentDialogKey(), s.plays);
        EXPECT_TRUE(WasStoryDialogSeen(s.plays, true));
        screen->GetStoryDialog()->Destroy();
    }
}

TEST_F(MainScreenFlowTest, APurchaseQueuesTheConversationOfTheItemsBoughtUntilItIsSeen) {
    Open();
    const struct {
        std::int32_t bought;
        std::vector<std::wstring> waiting;
    } cases[] = {{2, {L"Conversation0"}}, {3, {L"Conversation1"}}, {5, {L"Conversation1", L"Conversation1"}}};
    for (const auto& c : cases) {
        SetBought(c.bought);
        EXPECT_FALSE(screen->TrySelectStoryDialog(L""));
        EXPECT_EQ(waitingDialogs(), c.waiting) << c.bought;
        if (c.bought == 2) {
            MarkStoryDialogSeen(L"Conversation0", true);
            EXPECT_FALSE(screen->TrySelectStoryDialog(L""));  // seen: not queued again
            waitingDialogs().clear();
        }
    }
    // An unknown key selects nothing.
    EXPECT_FALSE(screen->TrySelectStoryDialog(L"NoSuchDialog"));
}

TEST_F(MainScreenFlowTest, WithNoMiniGameLeftTheClosingHintsShowOnce) {
    const struct {
        std::int32_t bought;
        std::int32_t hint;
    } cases[] = {{30, 37}, {31, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought);
        player().MiniGameLevels.clear();
        player().ShownHints.clear();
        player().ShowTutorial = false;
        player().RegularLevelsCompleted = 5;
        SetBought(c.bought);
        Open();
        screen->FireShown();
        EXPECT_TRUE(player().ShowTutorial);
        EXPECT_EQ(hint(), c.hint);
        // After hint 37, hint 36 never comes.
        EXPECT_TRUE(screen->GetHelp().WasHintShown(36) || c.hint == 36);
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

TEST_F(MainScreenFlowTest, EveryShowingStartsTheMusicAndOneSparkleGlittersOnThePlayButton) {
    Open();
    // Three showings leave the music playing, and only one sparkle is present afterwards.
    for (int showing = 0; showing < 3; ++showing) screen->FireShown();
    EXPECT_FALSE(Core::CGameSound::Instance().GetChannels(CMainScreen::Music).empty());
    // The sparkle appears between 14.9 s and 15.1 s after the showings.
    RunSeconds(14.9f);
    EXPECT_TRUE(PlaySparkles().empty());
    RunSeconds(0.2f);
    const auto sparkles = PlaySparkles();
    ASSERT_EQ(sparkles.size(), 1u);  // each new one replaced the one before

    THolder<Core::CParticle2> sparkle = sparkles.front();
    THolder<Anims::CPlayButtonClass> play = screen->GetUIController()->GetPlayButton();
    const Core::Rect source = play->GetBackSprite()->GetTexture()->GetRect();
    // The emission rate scales with the play button's back picture: e.g. 128 by 64 pixels gives
    // 8192 / 4096 * 2 = 4.
    EXPECT_FLOAT_EQ(sparkle->GetSettings().emissionRate, source.GetWidth() * source.GetHeight() / 4096 * 2);
    EXPECT_EQ(sparkle->GetLayer(), 2 * play->GetLayer() + CMainScreen::SparkleLayerOffset);
    EXPECT_FALSE(sparkle->HasLifeTime());
    EXPECT_EQ(screen->GetSparkleAction()->GetEffect(), sparkle);
    RunSeconds(5.0f);
    EXPECT_EQ(PlaySparkles().size(), 1u);  // it lasts
}

TEST_F(MainScreenFlowTest, TheEyeViewFitsTheMapToTheScreenAndAPressBringsItBackAtThePointPressed) {
    Open();
    THolder<Anims::CMainScreenMapLayer> map = screen->GetMapLayer();
    const float height = map->GetBounds().GetHeight();
    ASSERT_GT(height, 768.0f);
    const float eyeScale = 768.0f / height;
    THolder<CMainScreenUIController> hud = screen->GetUIController();
    // Invokes the eye button's click event directly, as a press with button 1 at the origin.
    auto pressEye = [&] { hud->GetEyeButton()->GetClickEvent().Invoke(hud->GetEyeButton(), Vector2(0, 0), 1); };

    pressEye();
    EXPECT_TRUE(screen->IsEyeToggleBusy());
    // Entering the eye view records the map's opening position as its target, disables the map and
    // sets the eye statistic to 1.
    EXPECT_EQ(screen->GetEyeTarget(), Vector2(-233, -208));
    EXPECT_FALSE(map->IsEnabled());
    EXPECT_EQ(player().Statistic(CMainScreen::EyeStatistic).Value, 1.0f);
    RunSeconds(0.5f);
    // A second eye click 0.5 s into the 1 s glide changes nothing; the glide still ends by 1.1 s.
    screen->OnEyeClicked(nullptr, Vector2(0, 0), 0);  // within the glide: ignored
    RunSeconds(0.6f);
    EXPECT_FALSE(screen->IsEyeToggleBusy());
    // The map is scaled so its full height fits 768 pixels, and placed where (0, 0) clamps to.
    EXPECT_NEAR(map->GetScale().x, eyeScale, 1e-4f);
    EXPECT_NEAR(map->GetScale().y, eyeScale, 1e-4f);
    float x = 0, y = 0;
    map->ClampPosition(x, y);
    EXPECT_EQ(map->GetPosition(), Vector2(x, y));
    EXPECT_FALSE(map->IsEnabled());
    ASSERT_EQ(hud->GetHudState(), CMainScreenUIController::HudHidden);

    // Any press ends the eye view; this one picks where the map returns.
    const Vector2 press(300, 250);
    // The return target is the negated map-local point under the press, clamped. E.g. a press over
    // local (400, 300) aims at (-400, -300) before clamping.
    Vector2 target = map->WorldToLocal(press);
    target = Vector2(-target.x, -target.y);
    map->ClampPosition(target.x, target.y);
    screen->OnMouseDown(press, 1);
    EXPECT_EQ(screen->GetEyeTarget(), target);
    EXPECT_TRUE(screen->IsEyeToggleBusy());
    RunSeconds(1.1f);
    // After the return glide the scale is back to 1 and the HUD is shown again.
    EXPECT_EQ(map->GetScale(), Vector2(1, 1));
    EXPECT_NEAR(map->GetPosition().x, target.x, 1e-3f);
    EXPECT_NEAR(map->GetPosition().y, target.y, 1e-3f);
    EXPECT_EQ(hud->GetHudState(), CMainScreenUIController::HudShown);
}

TEST_F(MainScreenFlowTest, TheMapTrophyCountsOnceAndStaysHiddenForThePlayer) {
    Open();
    THolder<Anims::CTrophyButtonClass> trophy = screen->GetMapLayer()->GetTrophyButton();
    EXPECT_TRUE(trophy->IsVisible());
    // One click counts the trophy once and hides and disables the button.
    trophy->GetClickEvent().Invoke(trophy, Vector2(0, 0), 1);
    EXPECT_EQ(*player().TrophyCounter(Trophy::HiddenMapButtonClicked), 1);
    EXPECT_FALSE(trophy->IsVisible());
    EXPECT_FALSE(trophy->IsEnabled());
    Core::UI::CScreenManager::Instance().CloseAll();

    Open();
    trophy = screen->GetMapLayer()->GetTrophyButton();
    // On the next opening the button starts hidden at alpha 0.
    EXPECT_FALSE(trophy->IsVisible());
    EXPECT_EQ(trophy->GetAlpha(), 0.0f);
}

// The screen with two buyable items of its own: item 1 is the first upgrade
// the tutorial points at.
class MainScreenFlowUpgradesTest : public MainScreenFlowTest {
protected:
    // Three items, all unbought (-1), with every other upgrade state zeroed. Item 1 is the one the
    // tutorial's first sale points at.
    void SetUp() override {
        MainScreenFlowTest::SetUp();
        CGameData::Instance().UpgradeItems = {{L"BuildingBalcony", 0, 300.0f}, {L"BuildingChimney", 1, 99.9f},
                                              {L"GardenBath", 2, 500.0f}};
        player().ExtendIndexedLists();
        for (std::int16_t& each : player().UpgradeStates[CPlayerProfile::kUpgradeStateList]) each = 0;
        for (int index : {0, 1, 2}) *player().UpgradeState(index) = -1;
    }
    // Finds an item's button by its Tag, or null if the screen built none for that index.
    THolder<CBaseUpgradeButton> ButtonOf(int index) {
        for (const auto& button : screen->GetUpgradeButtons())
            if (button->Tag == index) return button;
        return nullptr;
    }
    THolder<CUpgradePanel> OpenPanel(int index) {
        auto body = Core::HolderDynamicCast<Core::UI::CControlBase>(ButtonOf(index)->GetHitTarget());
        // The click point is far off-screen; only the body passed decides which panel opens.
        screen->OnUpgradeButtonClick(body, Vector2(-1000, -1000), 0);
        return screen->GetUpgradePanel();
    }
};

TEST_F(MainScreenFlowUpgradesTest, QuestRewardsAndInventoryHandInsArePaid) {
    player().Money = 0;
    Open();
    // A quest reward of 40 and an inventory hand-in of 25 add up to 65 from zero.
    screen->GetUIController()->GetQuestPanel()->GetRewardEvent().Invoke(40);
    EXPECT_EQ(player().Money, 40.0f);
    screen->OpenInventory();
    THolder<CInventoryScreen> inventory = OpenScreenOf<CInventoryScreen>();
    ASSERT_TRUE(inventory);
    inventory->GetMoneyEvent().Invoke(25);
    EXPECT_EQ(player().Money, 65.0f);
}

TEST_F(MainScreenFlowUpgradesTest, TheFirstSaleAtLevelOneGlidesToTheFirstUpgradeAndPointsAtIt) {
    for (const std::int32_t level : {2, 1}) {
        SCOPED_TRACE(level);
        player().RegularLevelsCompleted = level;
        Open();
        screen->GetUIController()->GetMarketWindow()->GetSoldEvent().Invoke(30);
        EXPECT_EQ(hint(), level == 1 ? 15 : -1);
        // At level 1 the map glides to the negated position of item 1's button, and hint 15 shows;
        // at level 2 no hint shows.
        if (level == 1) { EXPECT_EQ(screen->GetScrollTarget(), -ButtonOf(1)->GetHitTarget()->GetPosition()); }
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

TEST_F(MainScreenFlowUpgradesTest, TheUpgradeHintPointsAtTheButtonTheMapGlidedTo) {
    player().RegularLevelsCompleted = 3;
    player().Money = 1000;
    Open();
    RunSeconds(0.4f);
    // The upgrade hint appears between 0.4 s and 0.6 s after opening.
    EXPECT_EQ(hint(), -1);
    RunSeconds(0.2f);
    ASSERT_EQ(hint(), CMainScreen::UpgradeHint);
    // The hint point is the button's place on screen: the map's position minus the scroll target.
    EXPECT_EQ(hintPoint(), screen->GetMapLayer()->GetPosition() - screen->GetScrollTarget());
}

TEST_F(MainScreenFlowUpgradesTest, TheEyeViewClosesAnOpenUpgradePanel) {
    Open();
    ASSERT_TRUE(OpenPanel(0));
    // Entering the eye view removes the open upgrade panel.
    screen->OnEyeClicked(nullptr, Vector2(0, 0), 0);
    EXPECT_FALSE(screen->GetUpgradePanel());
}

TEST_F(MainScreenFlowUpgradesTest, ABuyQueuesTheConversationOfTheItemsNowBought) {
    *player().UpgradeState(0) = 1;
    *player().UpgradeState(1) = 1;
    player().Money = 1000;
    Open();
    THolder<CUpgradePanel> panel = OpenPanel(2);
    ASSERT_TRUE(panel);
    // With items 0 and 1 already bought, buying stage 1 of item 2 queues Conversation1.
    screen->OnStageBought(panel, 2, 1);
    EXPECT_EQ(waitingDialogs(), (std::vector<std::wstring>{L"Conversation1"}));
}

}  // namespace
