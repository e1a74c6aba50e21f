// Closing the window ends every open screen at once, whatever the player was
// doing: each state along the road from the welcome to the gallery is built
// as the game builds it, nothing but the screen manager keeps its screens,
// and then every screen closes as the application's shut-down closes them.
// Under the sanitizer build a handler reaching a freed screen fails here.

#include <functional>
#include <vector>

#include "game/data/GameDataFile.h"
#include "game/trophies/Trophies.h"
#include "hub/InventoryScreen.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"
#include "hub/dialogs/DialogsData.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "ispy/GameScreen.h"
#include "ispy/LevelStatsScreen.h"
#include "minigames/MiniGameScreen.h"
#include "screens/ChangePlayerScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/FitzScreen.h"
#include "screens/IngameMenuScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/NewPlayerScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/SelectLevelScreen.h"
#include "screens/TrophyScreen.h"
#include "screens/WallpapersScreen.h"
#include "support/TestSupport.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Screen = THolder<Core::UI::CScreenBase>;

class CloseEverywhereTest : public ScreensTest::ScreenTest {
public:
    void Run(float seconds) { RunSeconds(seconds); }

protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ResetStories();
        MakePlayer();
        CProfileManager::Instance().GetCurrentPlayer().ShowTutorial = true;
    }
    void TearDown() override {
        ScreenTest::TearDown();
        ResetStories();
    }
    static void ResetStories() {
        CDialogsData::ResetForTests();
        ResetStoryDialogSelection();
        CTrophies::ResetForTests();
    }

    template <class T>
    static bool IsOpen() {
        return static_cast<bool>(OpenScreenOf<T>());
    }

    // The state's screens are only in the screen manager's hands when this returns.
    template <class T>
    static THolder<T> OpenTop() {
        return Core::UI::CreateScreen<T>();
    }
    static THolder<ISpy::CGameScreen> OpenLevel() {
        CProfileManager::Instance().GetCommandLine() = "Entryway_1_1";
        return Core::UI::CreateScreen<ISpy::CGameScreen>();
    }
    // Every screen closes as the application's shut-down closes them.
    void CloseWindow() {
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
        EXPECT_EQ(ScreenCount(), 0u);
    }

    TestSupport::TempDir saves;
    TestSupport::EnvScope dataHome{"XDG_DATA_HOME", saves.Path().string()};
};

struct Road {
    const char* state;
    // Builds the state; the holders it made are dropped when it returns.
    std::function<void(CloseEverywhereTest&)> open;
    float settle;  // seconds of frames before the window closes
    // True when the state was reached.
    std::function<bool()> reached;
};

TEST_F(CloseEverywhereTest, EveryScreenClosesSafelyFromEveryStateOfTheRoad) {
    const Vector2 at(0, 0);
    const Road road[] = {
        // A new game: the mansion's welcome asks the name.
        {"welcome asking the name",
         [](auto&) {
             StartNewGame();
             OpenTop<CMainScreen>()->FireShown();
         },
         4.0f,
         [] { return IsOpen<CNewPlayerScreen>() && IsOpen<CFitzScreen>(); }},
        {"main menu: change player", [at](auto&) { OpenTop<CMainMenuScreen>()->OnChangePlayer(nullptr, at, 1); },
         1.0f, [] { return IsOpen<CChangePlayerScreen>(); }},
        {"main menu: change player asking a name",
         [at](auto& test) {
             OpenTop<CMainMenuScreen>()->OnChangePlayer(nullptr, at, 1);
             test.Run(1.0f);
             OpenScreenOf<CChangePlayerScreen>()->AskName(L"", false);
         },
         1.0f, [] { return IsOpen<CNewPlayerScreen>() && IsOpen<CChangePlayerScreen>(); }},
        {"main menu: change player asking to delete",
         [at](auto& test) {
             OpenTop<CMainMenuScreen>()->OnChangePlayer(nullptr, at, 1);
             test.Run(1.0f);
             OpenScreenOf<CChangePlayerScreen>()->OnDelete(nullptr, at, 1);
         },
         1.0f, [] { return IsOpen<CConfirmScreen>() && IsOpen<CChangePlayerScreen>(); }},
        {"main menu: exit", [](auto&) { OpenTop<CMainMenuScreen>()->AskExit(); }, 1.0f,
         [] { return IsOpen<CConfirmScreen>(); }},
        {"main menu: options",
         [](auto&) { OpenTop<CMainMenuScreen>()->OnTelegraphCommand(CMainMenuScreen::Options); }, 1.0f,
         [] { return IsOpen<COptionsScreen>(); }},
        {"mansion: upgrade panel", [](auto&) { OpenTop<CMainScreen>()->ShowUpgradePanel(0, Vector2(0, 0), nullptr); },
         1.0f, [] { return OpenScreenOf<CMainScreen>()->GetUpgradePanel().IsValid(); }},
        {"mansion: quest panel", [](auto&) { OpenTop<CMainScreen>()->GetUIController()->GetQuestPanel()->Open(); }, 1.0f,
         [] { return OpenScreenOf<CMainScreen>()->GetUIController()->GetQuestPanel()->IsOpen(); }},
        {"mansion: inventory", [](auto&) { OpenTop<CMainScreen>()->OpenInventory(); }, 1.0f,
         [] { return IsOpen<CInventoryScreen>(); }},
        {"mansion: market", [at](auto&) { OpenTop<CMainScreen>()->OnMarketClicked(nullptr, at, 1); }, 1.0f,
         [] { return IsOpen<CInventoryScreen>(); }},
        {"mansion: trophies", [at](auto&) { OpenTop<CMainScreen>()->OnTrophiesClicked(nullptr, at, 1); }, 1.0f,
         [] { return IsOpen<CTrophyScreen>(); }},
        {"mansion: rooms map", [at](auto&) { OpenTop<CMainScreen>()->OnPlayClicked(nullptr, at, 1); }, 2.0f,
         [] { return IsOpen<CMapScreen>(); }},
        {"level: menu", [at](auto&) { OpenLevel()->OnMenuButton(nullptr, at, 1); }, 1.0f,
         [] { return IsOpen<CIngameMenuScreen>(); }},
        {"level: menu asking to quit",
         [at](auto& test) {
             OpenLevel()->OnMenuButton(nullptr, at, 1);
             test.Run(1.0f);
             OpenScreenOf<CIngameMenuScreen>()->OnQuit(nullptr, at, 1);
         },
         1.0f, [] { return IsOpen<CConfirmScreen>(); }},
        {"level: story",
         [](auto&) {
             ASSERT_TRUE(SelectStoryDialog(L"AfterHOlevel1", true));
             OpenLevel()->ShowStoryDialog(true, true);
         },
         1.0f,
         [] { return IsOpen<CFitzScreen>(); }},
        {"level: reward", [](auto&) { OpenLevel()->ShowLevelReward(); }, 1.0f,
         [] { return OpenScreenOf<ISpy::CGameScreen>()->GetRewardWindow().IsValid(); }},
        {"level: catalog", [](auto&) { OpenLevel()->ShowCatalogUnlock(); }, 1.0f,
         [] { return ScreenCount() > 1; }},
        {"level: statistics",
         [](auto&) {
             // A level played on the road, not one named on the command line.
             CProfileManager::Instance().GetCurrentPlayer().NextLevel = "Entryway_1_1";
             Core::UI::CreateScreen<ISpy::CGameScreen>()->FinishLevel();
         },
         1.0f,
         [] { return IsOpen<CLevelStatsScreen>(); }},
        {"mini-game",
         [](auto&) {
             ASSERT_TRUE(ReadGameDataFile(CGameData::Instance(), L"gamedata.bin"));
             const std::vector<CMiniGameInfo>& games = CGameData::Instance().Lists.MiniGameList;
             ASSERT_FALSE(games.empty());
             MakePlayer();  // the file brings players of its own
             CreateMiniGameScreen()->CreateGame(games.front().Index, 0, true);
         },
         1.0f, [] { return IsOpen<CMiniGameScreen>(); }},
        {"gallery", [](auto&) { OpenTop<CWallpapersScreen>(); }, 1.0f, [] { return IsOpen<CWallpapersScreen>(); }},
    };
    for (const Road& step : road) {
        SCOPED_TRACE(step.state);
        step.open(*this);
        RunSeconds(step.settle);
        EXPECT_TRUE(step.reached());
        CloseWindow();
        TearDown();
        SetUp();
    }
}

}  // namespace
