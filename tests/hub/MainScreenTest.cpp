// The mansion's main screen on the sample content: its layout after
// opening, play, the drag hint, the HUD over the map, the prefix selection
// its item lookups use and the developer keys typed.
#include <gtest/gtest.h>

#include <cwctype>
#include <string>
#include <unordered_map>

#include "core/input/InputManager.h"
#include "core/text/SelectByPrefix.h"
#include "core/text/TextStore.h"
#include "game/debug/CheatClass.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"
#include "ispy/GameScreen.h"
#include "screens/ScreenTest.h"

namespace {

using Core::THolder;

TEST(SelectByPrefixTest, KeepsOnlyNamesThatBeginWithThePrefix) {
    const std::unordered_map<std::string, int> folder{
        {"BuildingBalcony1", 1}, {"BuildingBalcony2", 2}, {"GardenBench2", 3}, {"OldBuildingBalcony1", 4}};
    const struct {
        std::string prefix;
        std::unordered_map<std::string, int> expected;
    } cases[] = {
        {"BuildingBalcony", {{"BuildingBalcony1", 1}, {"BuildingBalcony2", 2}}},
        {"BuildingBalcony2", {{"BuildingBalcony2", 2}}},
        {"Balcony", {}},  // found inside a name, not at its start
        {"GardenBench2x", {}},
        {"", folder},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::SelectByPrefix(folder, c.prefix), c.expected) << c.prefix;

    const std::unordered_map<std::wstring, int> placed{{L"GardenLamps3", 1}, {L"GardenLake1", 2}};
    EXPECT_EQ(Core::SelectByPrefix(placed, std::wstring(L"GardenLamps")),
              (std::unordered_map<std::wstring, int>{{L"GardenLamps3", 1}}));
}

class MainScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MakePlayer();
        player().ShowTutorial = true;
    }
    static CPlayerProfile& player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    THolder<CMainScreen> Open() { return Core::UI::CreateScreen<CMainScreen>(); }
};

TEST_F(MainScreenTest, OpensCentredWithTheHudAndTheMapAtItsStart) {
    THolder<CMainScreen> screen = Open();
    EXPECT_EQ(screen->GetPosition(), Core::Vector2(512, 384));
    ASSERT_TRUE(screen->GetUIController());
    EXPECT_EQ(screen->GetUIController()->GetPlayButton()->GetCaptionLabel()->GetText(),
              Core::GetText(L"BtnPlay", L"UI"));
    EXPECT_EQ(screen->GetUIController()->GetMainMenuButton()->GetCaptionLabel()->GetText(),
              Core::GetText(L"BtnMenu", L"UI"));
    EXPECT_EQ(screen->GetMapLayer()->GetPosition(), Core::Vector2(-233, -208));
    EXPECT_EQ(screen->GetMapHome(), Core::Vector2(-233, -208));
}

TEST_F(MainScreenTest, PlayOpensTheRoomsMapWhenNoExtraLevelIsDue) {
    THolder<CMainScreen> screen = Open();
    screen->OnPlayClicked(nullptr, Core::Vector2(0, 0), 0);
    RunSeconds(2.0f);
    EXPECT_TRUE(OpenScreenOf<CMapScreen>());
    EXPECT_FALSE(OpenScreenOf<CMainScreen>());
    EXPECT_EQ(player().NextLevel, "Entryway_1_1");  // the map's choice, not an extra level
}

TEST_F(MainScreenTest, PlayStoresADueExtraLevelAndOpensTheGame) {
    // The sample content's own extra level, so the game screen can build it.
    CGameData::Instance().Lists.LocationNames = {"Entryway"};
    player().PlayedScenes = {"Entryway_1_1", "Entryway_1_2", "Entryway_1_3", "Entryway_1_4"};
    player().OpenedRooms = {"Entryway_1_1"};
    const std::string extra = CProfileManager::Instance().GetExtraLevel();
    ASSERT_FALSE(extra.empty());
    THolder<CMainScreen> screen = Open();
    screen->OnPlayClicked(nullptr, Core::Vector2(0, 0), 0);
    EXPECT_EQ(player().NextLevel, extra);
    RunSeconds(2.0f);
    EXPECT_TRUE(OpenScreenOf<ISpy::CGameScreen>());
}

TEST_F(MainScreenTest, TheDragHintFollowsOnlyADragBeyondHalfTheScreen) {
    const struct {
        Core::Vector2 moved;
        bool shown;
    } cases[] = {{{-512, 0}, false}, {{-513, 0}, true}, {{0, -384}, false}, {{0, -385}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moved.x << "," << c.moved.y);
        THolder<CMainScreen> screen = Open();
        screen->SetMapScrollHintPending(true);
        screen->GetMapLayer()->SetPosition(screen->GetMapHome() - c.moved);
        Frame();
        EXPECT_EQ(screen->IsMapScrollHintPending(), !c.shown);
        EXPECT_EQ(screen->GetHelp().GetCurrentHint() == CMainScreen::ScrollDoneHint, c.shown);
        Core::UI::CScreenManager::Instance().CloseAll();
        player().ShownHints.clear();
    }
}

TEST_F(MainScreenTest, TheMapIsDisabledWhileTheMouseRestsOnTheHud) {
    THolder<CMainScreen> screen = Open();
    const Core::Vector2 play = CentreOf(*screen->GetUIController()->GetPlayButton());
    engine.Script().Mouse(play.x, play.y);
    Frame();
    EXPECT_FALSE(screen->GetMapLayer()->IsEnabled());
    engine.Script().Mouse(300, 300);
    Frame();
    EXPECT_TRUE(screen->GetMapLayer()->IsEnabled());
}

// The market and the quest panel pay what is still on its way as they are
// taken apart, which is after the mansion began closing and its money label
// went: the money counts, and nothing is started on the label or the HUD
// (a count left there would rebuild the label outside any tree).
TEST_F(MainScreenTest, MoneyPaidAsTheMansionClosesIsCreditedWithoutTouchingItsGoneLabel) {
    THolder<CMainScreen> screen = Open();
    const THolder<CMainScreenUIController> hud = screen->GetUIController();
    const THolder<Core::CLabel> label = hud->GetMoneyAnim()->GetMoneyLabel();
    const THolder<Anims::CMarketWindow> market = hud->GetMarketWindow();
    const THolder<CQuestPanelParent> quests = hud->GetQuestPanel();
    player().Money = 10;
    screen->Destroy();
    ASSERT_TRUE(label->GetChildren().empty());

    market->GetSoldEvent().Invoke(20);
    quests->GetRewardEvent().Invoke(5);
    EXPECT_FLOAT_EQ(player().Money, 35.0f);
    EXPECT_TRUE(hud->GetActions().empty());
    EXPECT_TRUE(label->GetChildren().empty());
}

}  // namespace

namespace {

// Typed as a player types, through the input manager, with the developer
// mode hearing each character first as the application binds it.
class MainScreenDeveloperKeysTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        CCheatClass::ResetForTests();
        Core::CInputManager::Instance().GetCharEvent().Add(
            Core::MakeDelegate(&CCheatClass::Instance(), &CCheatClass::OnChar));
    }
    void TearDown() override {
        Core::CInputManager::Instance().GetCharEvent().Remove(
            Core::MakeDelegate(&CCheatClass::Instance(), &CCheatClass::OnChar));
        CCheatClass::ResetForTests();
        MainScreenTest::TearDown();
    }
    void Type(const std::wstring& text) {
        for (wchar_t c : text) {
            engine.Script().Char(c);
            Frame();
        }
    }
};

TEST_F(MainScreenDeveloperKeysTest, TheCodesLastLetterSwitchesTheModeOnAndIsNoKeyOfTheMansion) {
    THolder<CMainScreen> screen = Open();
    RunSeconds(0.5f);
    std::wstring code = CCheatClass::Instance().GetCode();
    for (wchar_t& c : code) c = static_cast<wchar_t>(std::towlower(c));
    ASSERT_EQ(code.back(), L'o');  // the outro's key
    Type(code);
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    RunSeconds(2.0f);
    EXPECT_FALSE(player().OutroReached);
    EXPECT_TRUE(OpenScreenOf<CMainScreen>());

    // Typed again on its own, the key acts.
    Type(L"o");
    EXPECT_TRUE(player().OutroReached);
}

}  // namespace
