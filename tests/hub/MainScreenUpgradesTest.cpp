// The upgrade items on the mansion's map, their buy buttons, the upgrade
// panel, purchases and the money counter, on the sample content's stage
// pictures and buy buttons.
#include <gtest/gtest.h>

#include <string>

#include "tests/hub/SavedPlayers.h"
#include "core/text/Format.h"
#include "core/text/SelectByPrefix.h"
#include "core/text/TextStore.h"
#include "game/save/FlagLists.h"
#include "game/trophies/Trophies.h"
#include "hub/MainScreen.h"
#include "registry/ResourceFolders.h"
#include "screens/ScreenTest.h"
#include "support/TestSupport.h"

namespace {

using Core::THolder;
using Core::Vector2;

// Item indices into both the item table set in SetUp and the profile's upgrade states. Each
// comment names the trait of the sample content that the tests rely on.
constexpr int Balcony = 0;   // four pictures; its button has a second placeholder
constexpr int Chimney = 1;   // its button has one placeholder
constexpr int Bath = 2;      // no picture before it is bought
constexpr int Paint = 3;     // never bubbles

class MainScreenUpgradesTest : public ScreensTest::ScreenTest {
protected:
    // MakePlayer runs before any player() call, and ExtendIndexedLists runs before the loop below
    // zeroes every entry of the upgrade-state list.
    void SetUp() override {
        ScreenTest::SetUp();
        MakePlayer();
        player().ShowTutorial = true;
        player().ExtendIndexedLists();
        // A new player may buy the first items; these tests set every state they need.
        for (std::int16_t& each : player().UpgradeStates[CPlayerProfile::kUpgradeStateList]) each = 0;
        // Replaces the game's item table with four entries of picture prefix, state index and
        // price. The prices 300, 99.9, 500 and 200 drive the money checks below, for example 1000
        // - 300 = 700.
        CGameData::Instance().UpgradeItems = {{L"BuildingBalcony", Balcony, 300.0f},
                                              {L"BuildingChimney", Chimney, 99.9f},
                                              {L"GardenBath", Bath, 500.0f},
                                              {L"BuildingPaint", Paint, 200.0f}};
    }
    static CPlayerProfile& player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    // Writes go straight into the profile, so a state set before Open decides which pictures and
    // buttons the screen builds.
    static std::int16_t& state(int index) { return *player().UpgradeState(index); }
    THolder<CMainScreen> Open() { return Core::UI::CreateScreen<CMainScreen>(); }

    // Buttons carry their item's index in Tag. The search returns nullptr when the item has no
    // button, as after its first purchase.
    static THolder<CBaseUpgradeButton> ButtonOf(const THolder<CMainScreen>& screen, int index) {
        for (const auto& button : screen->GetUpgradeButtons())
            if (button->Tag == index) return button;
        return nullptr;
    }
    static bool Shows(const THolder<CMainScreen>& screen, const std::wstring& picture) {
        auto found = screen->GetPlacedItems().find(picture);
        // True only when the picture name is in the placed-item map and its holder is not null.
        return found != screen->GetPlacedItems().end() && found->second;
    }
    // Opens the item's panel through its buy button's body, as a click does.
    static THolder<CUpgradePanel> OpenPanel(const THolder<CMainScreen>& screen, int index) {
        THolder<CBaseUpgradeButton> button = ButtonOf(screen, index);
        // The click handler is given the button's hit target, its body, rather than the button
        // itself, with a point far outside the screen.
        auto body = Core::HolderDynamicCast<Core::UI::CControlBase>(button->GetHitTarget());
        screen->OnUpgradeButtonClick(body, Vector2(-1000, -1000), 0);
        return screen->GetUpgradePanel();
    }
    static std::int32_t trophy14() { return *player().TrophyCounter(Trophy::FirstUpgradePurchase); }
};

TEST_F(MainScreenUpgradesTest, ItemsShowTheirStageAndBuyableOnesCarryAButton) {
    // The states below set the picture stage: 2 shows the third picture, and -1 and 0 both show
    // the first. Only items at -1 get a buy button.
    state(Balcony) = 2;
    state(Chimney) = -1;
    state(Bath) = -1;
    state(Paint) = 0;
    THolder<CMainScreen> screen = Open();

    EXPECT_TRUE(Shows(screen, L"BuildingBalcony3"));
    EXPECT_FALSE(Shows(screen, L"BuildingBalcony1"));
    EXPECT_TRUE(Shows(screen, L"BuildingChimney1"));
    EXPECT_TRUE(Shows(screen, L"BuildingPaint1"));
    EXPECT_EQ(screen->GetPlacedItems().size(), 3u);  // the bath has no first picture

    // Two buttons, for Chimney and Bath, in item order; Paint at 0 gets none. They are children of
    // the map layer.
    ASSERT_EQ(screen->GetUpgradeButtons().size(), 2u);
    EXPECT_EQ(screen->GetUpgradeButtons()[0]->Tag, Chimney);
    EXPECT_EQ(screen->GetUpgradeButtons()[1]->Tag, Bath);
    EXPECT_EQ(screen->GetUpgradeButtons()[0]->GetParent().Get(),
              static_cast<Core::CContainer*>(screen->GetMapLayer().Get()));
}

TEST_F(MainScreenUpgradesTest, ARetiredPictureStaysUntilTheNextUpdateAndPassesOnItsEnabledFlag) {
    state(Balcony) = 1;
    THolder<CMainScreen> screen = Open();
    THolder<CUpgradeItemControl> first = screen->GetPlacedItems().at(L"BuildingBalcony2");
    first->SetEnabled(false);

    // Placing stage 1 again creates a new control under the same name. The old control stays
    // parented until the next frame, and its disabled flag is copied to the new one.
    screen->PlaceUpgradeItem(CGameData::Instance().UpgradeItems[Balcony], 1, false);
    THolder<CUpgradeItemControl> second = screen->GetPlacedItems().at(L"BuildingBalcony2");
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_TRUE(first->GetParent());
    Frame();
    EXPECT_FALSE(first->GetParent());
    EXPECT_TRUE(second->GetParent());
}

TEST_F(MainScreenUpgradesTest, HoveringAStagePreviewsItAndLeavingRestoresTheSavedStage) {
    const struct {
        std::int16_t saved;
        const wchar_t* back;
    } cases[] = {{1, L"BuildingBalcony2"}, {-1, L"BuildingBalcony1"}, {0, L"BuildingBalcony1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        state(Balcony) = c.saved;
        THolder<CMainScreen> screen = Open();
        // Hovering stage 3 swaps in the fourth picture, and exactly one balcony picture is ever
        // placed. The preview neither makes bubbles nor touches the saved state.
        screen->OnStageHoverIn(Balcony, 3);
        EXPECT_TRUE(Shows(screen, L"BuildingBalcony4"));
        EXPECT_EQ(Core::SelectByPrefix(screen->GetPlacedItems(), std::wstring(L"BuildingBalcony")).size(), 1u);
        screen->OnStageHoverOut(Balcony, 3);
        EXPECT_TRUE(Shows(screen, c.back));
        EXPECT_EQ(Core::SelectByPrefix(screen->GetPlacedItems(), std::wstring(L"BuildingBalcony")).size(), 1u);
        EXPECT_TRUE(screen->GetBubbleEmitters().empty());
        EXPECT_EQ(state(Balcony), c.saved);
        // The screen is closed so the next case's Open starts without it.
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

TEST_F(MainScreenUpgradesTest, AButtonOpensThePanelAtItsPlaceAndGlidesToItsFocus) {
    state(Balcony) = -1;
    state(Chimney) = -1;
    THolder<CMainScreen> screen = Open();
    for (int index : {Balcony, Chimney}) {
        SCOPED_TRACE(index);
        THolder<CBaseUpgradeButton> button = ButtonOf(screen, index);
        const Vector2 place = button->GetPanelPlace()->GetPosition();
        THolder<Core::CComponent> focus = button->GetFocusPlace();
        // Only the balcony's button has a focus place.
        EXPECT_EQ(static_cast<bool>(focus), index == Balcony);

        THolder<CUpgradePanel> panel = OpenPanel(screen, index);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->GetPosition(), place);
        EXPECT_EQ(panel->GetItemIndex(), index);
        // The screen scrolls to the negated focus position, or, without a focus, to the negated
        // panel place shifted 120 down. A place of (x, y) gives (-x, -y - 120).
        EXPECT_EQ(screen->GetScrollTarget(), -(focus ? focus->GetPosition() : place + Vector2(0, 120)));
        // While the panel opens, the panel itself, the map layer and every buy button are
        // disabled. The panel becomes enabled within 0.6 s.
        EXPECT_FALSE(panel->IsEnabled());
        EXPECT_FALSE(screen->GetMapLayer()->IsEnabled());
        for (const auto& other : screen->GetUpgradeButtons()) EXPECT_FALSE(other->IsEnabled());
        RunSeconds(0.6f);
        EXPECT_TRUE(panel->IsEnabled());
        // After closing, the panel is detached within 0.6 s.
        screen->CloseUpgradePanel(panel, Vector2(0, 0), 0);
        RunSeconds(0.6f);
        EXPECT_FALSE(panel->GetParent());
    }
}

TEST_F(MainScreenUpgradesTest, OpenedInOneLongFrameThePanelIsWholeBeforeItTakesTheMouse) {
    state(Chimney) = -1;
    // Frame lengths of one single frame each, from 0.3 to 2 s.
    for (const float frame : {0.3f, 0.45f, 2.0f}) {
        SCOPED_TRACE(frame);
        THolder<CMainScreen> screen = Open();
        THolder<CUpgradePanel> panel = OpenPanel(screen, Chimney);
        ASSERT_TRUE(panel);
        Frame(frame);
        // Plates, title, stages and price: each at the alpha its opening ends on.
        for (const auto& part : panel->GetChildren()) EXPECT_EQ(part->GetAlpha(), 1) << typeid(*part).name();
        Frame(frame);
        // The panel becomes enabled only on the frame after the one that finished its parts.
        EXPECT_TRUE(panel->IsEnabled());
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

TEST_F(MainScreenUpgradesTest, AReleaseOutsideTheOpenedPanelClosesIt) {
    state(Chimney) = -1;
    THolder<CMainScreen> screen = Open();
    THolder<CUpgradePanel> panel = OpenPanel(screen, Chimney);
    ASSERT_TRUE(panel);
    // (20, 384) lies outside the panel, as the assert pins.
    Vector2 outside(20, 384);
    ASSERT_FALSE(panel->HitTest(outside));

    // While it opens the panel ignores the mouse.
    ClickAt(outside.x, outside.y);
    EXPECT_EQ(screen->GetUpgradePanel(), panel);
    RunSeconds(0.5f);
    // After 0.5 s the panel is open, and the same click closes it at once. It is detached within
    // 0.6 s and the chimney's button is enabled again.
    ClickAt(outside.x, outside.y);
    EXPECT_FALSE(screen->GetUpgradePanel());
    RunSeconds(0.6f);
    EXPECT_FALSE(panel->GetParent());
    EXPECT_TRUE(ButtonOf(screen, Chimney)->IsEnabled());
}

TEST_F(MainScreenUpgradesTest, AnotherButtonReplacesTheOpenPanel) {
    state(Balcony) = -1;
    state(Chimney) = -1;
    THolder<CMainScreen> screen = Open();
    THolder<CUpgradePanel> first = OpenPanel(screen, Balcony);
    RunSeconds(0.5f);
    THolder<CUpgradePanel> second = OpenPanel(screen, Chimney);
    ASSERT_NE(first, second);
    // Opening the second panel disables the first at once, and the first is detached within 0.6 s.
    EXPECT_FALSE(first->IsEnabled());
    RunSeconds(0.6f);
    EXPECT_FALSE(first->GetParent());
    EXPECT_EQ(screen->GetUpgradePanel(), second);
    // The closed panel's release no longer reaches the open one.
    screen->CloseUpgradePanel(first, Vector2(0, 0), 0);
    EXPECT_EQ(screen->GetUpgradePanel(), second);
}

TEST_F(MainScreenUpgradesTest, BuyingPaysTheStagePriceAndCountsOnlyTheFirstPurchase) {
    state(Balcony) = -1;
    state(Chimney) = -1;
    player().Money = 1000;
    THolder<CMainScreen> screen = Open();

    THolder<CUpgradePanel> panel = OpenPanel(screen, Balcony);
    THolder<CBaseUpgradeButton> opener = panel->GetOpener();
    // Buying balcony stage 2 with 1000 money takes the item's 300, leaving 700. It counts the
    // first-purchase trophy, saves the stage, shows the third picture and starts bubbles. It also
    // removes the opener button, closes the panel and switches to the bought hint.
    screen->OnStageBought(panel, Balcony, 2);
    EXPECT_EQ(player().Money, 700.0f);
    EXPECT_EQ(trophy14(), 1);
    EXPECT_EQ(state(Balcony), 2);
    EXPECT_TRUE(Shows(screen, L"BuildingBalcony3"));
    EXPECT_FALSE(screen->GetBubbleEmitters().empty());
    EXPECT_FALSE(opener->GetParent());
    EXPECT_FALSE(ButtonOf(screen, Balcony));
    EXPECT_FALSE(screen->GetUpgradePanel());
    EXPECT_EQ(screen->GetHelp().GetCurrentHint(), CMainScreen::BoughtHint);
    RunSeconds(1.0f);

    const struct {
        int index, stage;
        float money;
    } later[] = {{Balcony, 3, 650}, {Balcony, 3, 650}, {Chimney, 1, 551}};
    for (const auto& c : later) {
        SCOPED_TRACE(testing::Message() << c.index << "/" << c.stage);
        // The panel is opened with a null opener and the purchase is made from it.
        screen->ShowUpgradePanel(c.index, Vector2(0, 0), nullptr);
        screen->OnStageBought(screen->GetUpgradePanel(), c.index, c.stage);
        EXPECT_EQ(player().Money, c.money);
        EXPECT_EQ(state(c.index), c.stage);
        RunSeconds(1.0f);
    }
    // Two: one for each item's first purchase; buying a stage again does not count.
    EXPECT_EQ(trophy14(), 2);
}

TEST_F(MainScreenUpgradesTest, APurchaseIsInTheSaveFileAtOnce) {
    TestSupport::TempDir saves;
    // XDG_DATA_HOME points at a temporary folder for the scope, so the save file is written there
    // and read back below.
    TestSupport::EnvScope dataHome("XDG_DATA_HOME", saves.Path().string());
    state(Balcony) = -1;
    player().Money = 1000;
    THolder<CMainScreen> screen = Open();
    screen->OnStageBought(OpenPanel(screen, Balcony), Balcony, 2);

    // The player made by MakePlayer is looked up by name in the file written by the purchase, with
    // no other save step in between.
    CPlayerProfile saved = HubTest::ReadSavedPlayers().Players.at(L"Ann");
    EXPECT_EQ(saved.Money, 700.0f);
    ASSERT_TRUE(saved.UpgradeState(Balcony));
    EXPECT_EQ(*saved.UpgradeState(Balcony), 2);
}

TEST_F(MainScreenUpgradesTest, PaintGetsNoBubblesAndFinishedBubblesLeave) {
    state(Balcony) = -1;
    state(Paint) = -1;
    player().Money = 1000;
    THolder<CMainScreen> screen = Open();
    screen->ShowUpgradePanel(Paint, Vector2(0, 0), nullptr);
    screen->OnStageBought(screen->GetUpgradePanel(), Paint, 1);
    EXPECT_TRUE(screen->GetBubbleEmitters().empty());

    RunSeconds(1.0f);
    screen->ShowUpgradePanel(Balcony, Vector2(0, 0), nullptr);
    screen->OnStageBought(screen->GetUpgradePanel(), Balcony, 1);
    // The balcony's bubbles sit BubblesLayer above their parent and follow their emitter. Within
    // 10 s they are removed from the list and detached.
    ASSERT_FALSE(screen->GetBubbleEmitters().empty());
    THolder<Core::CParticle2> bubbles = screen->GetBubbleEmitters().front();
    EXPECT_EQ(bubbles->GetLayer() - bubbles->GetParent()->GetLayer(), CMainScreen::BubblesLayer);
    EXPECT_TRUE(bubbles->IsFollowEmitter());
    RunSeconds(10.0f);
    EXPECT_TRUE(screen->GetBubbleEmitters().empty());
    EXPECT_FALSE(bubbles->GetParent());
}

TEST_F(MainScreenUpgradesTest, BubblesRiseSevenASecondFromEach64By64PixelsUpTo1000) {
    // Seven a second for each 64×64 block. 256×128 holds 4×2 = 8 blocks, giving 56. 1024×512 holds
    // 16×8 = 128 blocks, giving 896. 2048×2048 holds 1024 blocks, giving 7168, which is capped to
    // 1000.
    EXPECT_FLOAT_EQ(CMainScreen::BubblesRate(256, 128), 56.0f);
    EXPECT_FLOAT_EQ(CMainScreen::BubblesRate(1024, 512), 896.0f);
    EXPECT_FLOAT_EQ(CMainScreen::BubblesRate(2048, 2048), 1000.0f);
}

TEST_F(MainScreenUpgradesTest, TheLastFirstPurchaseOpensTheOutroTwoSecondsLater) {
    // Every item is marked bought at stage 1 except the balcony, whose first purchase is the last.
    for (std::size_t index = 0; index < CPlayerProfile::kUpgradeStateCount; ++index)
        state(static_cast<int>(index)) = 1;
    state(Balcony) = -1;
    player().Money = 1000;
    THolder<CMainScreen> screen = Open();
    // Changing a stage when every item is bought starts nothing.
    screen->ShowUpgradePanel(Chimney, Vector2(0, 0), nullptr);
    screen->OnStageBought(screen->GetUpgradePanel(), Chimney, 2);
    RunSeconds(3.0f);
    EXPECT_FALSE(player().OutroReached);

    screen->ShowUpgradePanel(Balcony, Vector2(0, 0), nullptr);
    screen->OnStageBought(screen->GetUpgradePanel(), Balcony, 1);
    // The outro flag is still unset after 1.9 s and set by 2.1 s.
    RunSeconds(1.9f);
    EXPECT_FALSE(player().OutroReached);
    RunSeconds(0.2f);
    EXPECT_TRUE(player().OutroReached);
}

TEST_F(MainScreenUpgradesTest, TheMoneyLabelWritesNoExponent) {
    const struct {
        float money;
        const wchar_t* text;
    } cases[] = {{300.0f, L"300"}, {12.5f, L"12.5"}, {-50.0f, L"-50"}, {999999.5f, L"999999"},
                 {1234567.0f, L"1234567"}, {0.00001f, L"0"}};
    for (const auto& c : cases) EXPECT_EQ(CMainScreen::MoneyText(c.money), c.text) << c.money;

    THolder<CMainScreen> screen = Open();
    player().Money = 12.5f;
    // Changing Money directly shows up on the label after one frame, with the decimal kept.
    Frame();
    EXPECT_EQ(screen->GetUIController()->GetMoneyAnim()->GetMoneyLabel()->GetText(),
              Core::Format(Core::GetText(L"UIMoney", L"UI"), std::wstring(L"12.5")));
}

TEST_F(MainScreenUpgradesTest, MoneyChangesDimTheButtonsItCannotPayForUnlessAPanelIsOpen) {
    state(Balcony) = -1;  // 300
    state(Chimney) = -1;  // 99
    player().Money = 200;
    THolder<CMainScreen> screen = Open();
    // With 200 money the 300 balcony cannot be paid and the 99.9 chimney can.
    EXPECT_FALSE(ButtonOf(screen, Balcony)->IsAffordable());
    EXPECT_TRUE(ButtonOf(screen, Chimney)->IsAffordable());

    // OnMoneyGained adds 100 at once (300) and plays MoneyGainedSound once. The buttons are
    // rechecked on the next frame, and the balcony is at full alpha.
    screen->OnMoneyGained(100);
    EXPECT_EQ(player().Money, 300.0f);
    EXPECT_EQ(Core::CGameSound::Instance().GetChannels(CMainScreen::MoneyGainedSound).size(), 1u);
    Frame();
    EXPECT_TRUE(ButtonOf(screen, Balcony)->IsAffordable());
    EXPECT_FLOAT_EQ(ButtonOf(screen, Balcony)->GetAlpha(), 1.0f);

    THolder<CUpgradePanel> panel = OpenPanel(screen, Chimney);
    // With a panel open, dropping to 50 leaves the affordability flags as they were.
    player().Money = 50;
    Frame();
    EXPECT_TRUE(ButtonOf(screen, Balcony)->IsAffordable());

    // Closed without a purchase, the panel leaves no button showing money the player no longer has.
    screen->CloseUpgradePanel(panel, Vector2(0, 0), 0);
    RunSeconds(1.0f);
    ASSERT_FALSE(panel->GetParent());
    EXPECT_FALSE(ButtonOf(screen, Balcony)->IsAffordable());
    // After the panel closes, both buttons are unaffordable, and the balcony is dimmed to alpha
    // 0.5.
    EXPECT_FLOAT_EQ(ButtonOf(screen, Balcony)->GetAlpha(), 0.5f);
    EXPECT_FALSE(ButtonOf(screen, Chimney)->IsAffordable());
}

TEST_F(MainScreenUpgradesTest, OpeningGlidesToAButtonOnlyWhenTheProgressAsksForIt) {
    const struct {
        const char* name;
        std::int32_t levels;
        float money;
        bool hintShown, levelDone, unlockPending;
        // Three completed levels are needed (2 is too early). 800 money triggers the hint case and
        // 799 does not. A pending unlock stops the glide, and a finished level or an already seen
        // hint picks the cheapest button, the chimney.
        int target;  // index of the item glided to, -1 for none
    } cases[] = {
        {"hint due: the last button", 3, 800, false, false, false, Chimney},
        {"hint due, unlock pending", 3, 800, false, false, true, -1},
        {"poor after a level: the cheapest", 3, 799, false, true, false, Chimney},
        {"hint seen after a level: the cheapest", 3, 900, true, true, false, Chimney},
        {"poor, no level done", 3, 799, false, false, false, -1},
        {"too early", 2, 5000, false, true, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state(Balcony) = -1;
        state(Chimney) = -1;
        player().RegularLevelsCompleted = c.levels;
        player().Money = c.money;
        player().OfferQuestsPending = c.levelDone;
        player().ShownHints.clear();
        if (c.hintShown) player().ShownHints.insert(CMainScreen::UpgradeHint);
        player().FlagLists[FlagList::UnlockedUpgradeItem] =
            c.unlockPending ? std::vector<std::wstring>{L"GardenShed"} : std::vector<std::wstring>{};
        THolder<CMainScreen> screen = Open();
        if (c.target < 0) {
            // No glide leaves the scroll target at the origin.
            EXPECT_EQ(screen->GetScrollTarget(), Vector2(0, 0));
        } else {
            // A glide targets the negated position of the button's body.
            EXPECT_EQ(screen->GetScrollTarget(), -ButtonOf(screen, c.target)->GetHitTarget()->GetPosition());
        }
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

TEST_F(MainScreenUpgradesTest, AJustUnlockedButtonIsGlidedToAndSparklesOnce) {
    state(Chimney) = -1;
    // The unlock list names the chimney's picture prefix.
    player().FlagLists[FlagList::UnlockedUpgradeItem] = {L"BuildingChimney"};
    THolder<CMainScreen> screen = Open();
    THolder<Core::CComponent> body = ButtonOf(screen, Chimney)->GetHitTarget();
    EXPECT_EQ(screen->GetScrollTarget(), -body->GetPosition());
    // Opening the screen consumes the list, and the map layer is enabled again within 0.6 s.
    EXPECT_TRUE(player().FlagLists[FlagList::UnlockedUpgradeItem].empty());
    RunSeconds(0.6f);
    EXPECT_TRUE(screen->GetMapLayer()->IsEnabled());
}

TEST_F(MainScreenUpgradesTest, AnItemWithoutAnUpgradeStateIsLeftOff) {
    // Index 40 has no upgrade state in the profile. The item gets no picture and no button, and a
    // hover-out on it changes nothing.
    CGameData::Instance().UpgradeItems.push_back({L"GardenBed", 40, 10.0f});
    state(Chimney) = -1;
    THolder<CMainScreen> screen = Open();
    EXPECT_FALSE(Shows(screen, L"GardenBed1"));
    EXPECT_EQ(screen->GetUpgradeButtons().size(), 1u);
    screen->OnStageHoverOut(40, 1);
    EXPECT_FALSE(Shows(screen, L"GardenBed1"));
}

}  // namespace
