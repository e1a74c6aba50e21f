// The main menu: the telegraph's roads, the greeting and the player list,
// the exit question, the first play, the music, the developer keys and the
// ambience it builds and drives.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fonts/Label.h"
#include "core/sound/GameSound.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/actions/DangleMoveAction.h"
#include "game/data/GameDataFile.h"
#include "game/debug/CheatClass.h"
#include "game/transitions/FadeEffect.h"
#include "hub/MainScreen.h"
#include "screens/FitzScreen.h"
#include "hub/dialogs/DialogsScreen.h"
#include "ispy/GameScreen.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/PuzzlesScreen.h"
#include "platform/DebugSink.h"
#include "registry/ContainerRImplement.h"
#include "screens/ChangePlayerScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/CreditsScreen.h"
#include "screens/IntroScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/SelectLevelScreen.h"
#include "screens/WallpapersScreen.h"
#include "support/TestSupport.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;

// Each test reads the sample game data file and makes a player. It empties flag list 1 so the menu
// skips the first-play path unless a test puts the flag back. Cheat state is reset on both ends so
// one test's cheat mode never reaches another.
class MainMenuScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CCheatClass::ResetForTests();
        ASSERT_TRUE(ReadGameDataFile(CGameData::Instance(), kGameDataFile));
        MakePlayer();
        Player().FlagLists[1].clear();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        CCheatClass::ResetForTests();
    }

    static CProfileManager& Store() { return CProfileManager::Instance(); }
    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    static THolder<CMainMenuScreen> OpenMenu() { return Core::UI::CreateScreen<CMainMenuScreen>(); }
    // Types the cheat class's own code one character at a time through OnChar, as keys would
    // arrive, and fails the test if cheat mode did not turn on.
    static void CheatModeOn() {
        for (wchar_t c : CCheatClass::Instance().GetCode()) CCheatClass::Instance().OnChar(c);
        ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    }
    // Greeting reads the change-player button's label. GreetingFor builds the expected text by
    // formatting the "GreatingsText" UI string with a name.
    static std::wstring Greeting(const THolder<CMainMenuScreen>& menu) {
        return menu->GetChangeButton()->GetLabel()->GetText();
    }
    static std::wstring GreetingFor(const std::wstring& name) {
        return Core::Format(Core::GetText(L"GreatingsText", L"UI"), name);
    }
    // A click on the greeting; the list pops in over the menu, which waits disabled.
    THolder<CChangePlayerScreen> OpenPlayerList(const THolder<CMainMenuScreen>& menu) {
        // The menu is shown and run 0.1 s before the click lands on the label's centre. A null
        // result means no dialog opened. The later 0.6 s lets the dialog pop in, after which the
        // menu must be disabled.
        menu->FireShown();
        RunSeconds(0.1f);
        const Core::Vector2 at = CentreOf(*menu->GetChangeButton()->GetLabel());
        ClickAt(at.x, at.y);
        THolder<CChangePlayerScreen> dialog = menu->GetChangePlayerDialog();
        if (!dialog) return nullptr;
        EXPECT_EQ(dialog->GetOwnerScreen(), THolder<Core::UI::CScreenBase>(menu));
        RunSeconds(0.6f);
        EXPECT_FALSE(menu->IsEnabled());
        return dialog;
    }
    // MusicLoaded checks paths the sound stub loaded. MusicPlaying instead asks the sound system
    // whether the track has any open channel.
    bool MusicLoaded(const std::string& track) const {
        const auto& paths = sound.LoadedPaths();
        return std::any_of(paths.begin(), paths.end(),
                           [&](const std::string& p) { return p.find(track + ".ogg") != std::string::npos; });
    }
    static bool MusicPlaying(const std::string& track) {
        return !Core::CGameSound::Instance().GetChannels(track).empty();
    }

    // Members are built in declaration order, so saves exists before dataHome points XDG_DATA_HOME
    // at its path. Profile saves therefore land in this temporary folder for the fixture's life.
    TestSupport::TempDir saves;
    TestSupport::EnvScope dataHome{"XDG_DATA_HOME", saves.Path().string()};
};

// Commands 0, 1, 2 and 4 each fade the menu out. 0.25 s in, the menu is still open; after another
// second it is gone and the chosen screen stands alone. The mansion is the exception: the welcome
// screen also opens over it for this new player.
TEST_F(MainMenuScreenTest, TheTelegraphLeavesForItsScreensThroughAFade) {
    enum class Left { Wallpapers, Puzzles, Mansion, Credits };
    const struct {
        int command;
        Left left;
    } cases[] = {{0, Left::Wallpapers}, {1, Left::Puzzles}, {2, Left::Mansion}, {4, Left::Credits}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        THolder<CMainMenuScreen> menu = OpenMenu();
        // Through the telegraph's own event.
        menu->GetTelegraph()->GetSelectEvent().Invoke(c.command);
        RunSeconds(0.25f);
        EXPECT_TRUE(OpenScreenOf<CMainMenuScreen>());  // still fading out
        RunSeconds(1.0f);
        EXPECT_FALSE(OpenScreenOf<CMainMenuScreen>());
        // The mansion opens with its welcome over it for this new player.
        EXPECT_EQ(ScreenCount(), c.left == Left::Mansion ? 2u : 1u);
        EXPECT_EQ(bool(OpenScreenOf<CFitzScreen>()), c.left == Left::Mansion);
        EXPECT_EQ(bool(OpenScreenOf<CWallpapersScreen>()), c.left == Left::Wallpapers);
        EXPECT_EQ(bool(OpenScreenOf<CPuzzlesScreen>()), c.left == Left::Puzzles);
        EXPECT_EQ(bool(OpenScreenOf<CMainScreen>()), c.left == Left::Mansion);
        EXPECT_EQ(bool(OpenScreenOf<CCreditsScreen>()), c.left == Left::Credits);
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
}

// Options opens as a dialog owned by the menu, which stays open but disabled. OK closes it within
// 0.8 s, re-enables the menu and plays the menu's music again.
TEST_F(MainMenuScreenTest, OptionsPopInOverTheMenuAndHandItBackAskingForTheMusicAgain) {
    THolder<CMainMenuScreen> menu = OpenMenu();
    menu->OnTelegraphCommand(CMainMenuScreen::Options);
    RunSeconds(0.8f);
    THolder<COptionsScreen> options = OpenScreenOf<COptionsScreen>();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->GetOwnerScreen(), THolder<Core::UI::CScreenBase>(menu));
    EXPECT_TRUE(OpenScreenOf<CMainMenuScreen>());
    EXPECT_FALSE(menu->IsEnabled());

    // Clearing the calls first means the Play count can only come from closing options.
    sound.ClearCalls();
    options->OnOk(nullptr, Core::Vector2(), 0);
    RunSeconds(0.8f);
    EXPECT_FALSE(OpenScreenOf<COptionsScreen>());
    EXPECT_TRUE(menu->IsEnabled());
    EXPECT_TRUE(MusicPlaying("Main_Final"));
    EXPECT_GE(sound.Count("Play"), 1);
}

// Exit opens a top-level question with the ExitGameConfirm text and disables the menu. Yes leaves
// no screen at all. No closes only the question, re-enables the menu and drops the menu's
// reference to it.
TEST_F(MainMenuScreenTest, TheExitQuestionEndsTheGameOnYesAndGivesTheMenuBackOnNo) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        THolder<CMainMenuScreen> menu = OpenMenu();
        menu->OnTelegraphCommand(CMainMenuScreen::Exit);
        THolder<CConfirmScreen> question = menu->GetExitConfirm();
        ASSERT_TRUE(question);
        EXPECT_FALSE(question->GetOwnerScreen());  // top-level
        EXPECT_EQ(question->GetTextLabel()->GetText(), Core::GetText(L"ExitGameConfirm", L"UI"));
        RunSeconds(0.8f);
        EXPECT_FALSE(menu->IsEnabled());

        if (yes) question->OnYes(nullptr, Core::Vector2(), 0);
        else question->OnNo(nullptr, Core::Vector2(), 0);
        RunSeconds(1.2f);
        EXPECT_EQ(ScreenCount(), yes ? 0u : 1u);
        if (!yes) {
            EXPECT_TRUE(menu->IsEnabled());
            EXPECT_FALSE(menu->GetExitConfirm());
        }
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
}

// Commands 6 and -1 lie outside the telegraph's commands. They must open nothing, disable nothing
// and ask no question.
TEST_F(MainMenuScreenTest, CommandsOutsideTheTelegraphDoNothing) {
    THolder<CMainMenuScreen> menu = OpenMenu();
    for (int command : {6, -1}) menu->OnTelegraphCommand(command);
    RunSeconds(1.2f);
    EXPECT_EQ(ScreenCount(), 1u);
    EXPECT_TRUE(menu->IsEnabled());
    EXPECT_FALSE(menu->GetExitConfirm());
}

// With "FirstPlay" in flag list 1, opening the menu through a fade removes the flag and saves the
// profile at once. The menu stays disabled until the fade-in ends (still disabled at 0.3 s,
// enabled by 0.7 s). Only then does its looping music start.
TEST_F(MainMenuScreenTest, TheFirstMenuOfAPlayerConsumesTheFirstPlayAndStaysLockedUntilItHasFadedIn) {
    Player().FlagLists[1] = {L"FirstPlay"};
    // The save file is removed first, so its existence afterwards proves the save happened while
    // the menu opened.
    const std::filesystem::path setting = saves.Path() / "Vantorelle" / CProfileManager::SaveFileName;
    std::filesystem::remove(setting);

    CTransitionQueue::Instance().OpenNew(Core::ContainerRImplement<CMainMenuScreen>::Make(), CFadeEffect::Create());
    THolder<CMainMenuScreen> menu = OpenScreenOf<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(Player().FlagLists[1].empty());
    EXPECT_TRUE(std::filesystem::exists(setting));  // the consumed flag was saved
    EXPECT_EQ(Greeting(menu), GreetingFor(L"Ann"));
    EXPECT_NE(Greeting(menu).find(L"Ann"), std::wstring::npos);
    // Right after opening, the menu's music is not even loaded; it waits until the menu is shown.
    EXPECT_FALSE(MusicLoaded("Main_Final"));
    RunSeconds(0.3f);
    EXPECT_FALSE(menu->IsEnabled());
    RunSeconds(0.4f);
    EXPECT_TRUE(menu->IsEnabled());
    // Shown: the menu's music, looping.
    EXPECT_TRUE(MusicPlaying("Main_Final"));
    for (int channel : Core::CGameSound::Instance().GetChannels("Main_Final"))
        EXPECT_TRUE(sound.Channels().at(channel).loop);

    // The next menu finds no flag and is usable at once.
    Core::UI::CScreenManager::Instance().CloseAll();
    // Removing the file again lets the check below show that a menu without the flag writes no
    // save.
    std::filesystem::remove(setting);
    THolder<CMainMenuScreen> again = OpenMenu();
    EXPECT_TRUE(again->IsEnabled());
    EXPECT_FALSE(std::filesystem::exists(setting));
}

// Bob is created and made current before the list closes. Destroying the list clears the menu's
// reference to it and re-reads the current name for the greeting. It also re-enables the menu at
// once, and 2.2 s later the menu and its music are still there.
TEST_F(MainMenuScreenTest, ClosingThePlayerListWithAPlayerRefreshesTheGreeting) {
    THolder<CMainMenuScreen> menu = OpenMenu();
    THolder<CChangePlayerScreen> dialog = OpenPlayerList(menu);
    ASSERT_TRUE(dialog);
    Store().CreatePlayer(L"Bob", false);
    CGameData::Instance().SaveData.CurrentPlayerName = L"Bob";
    dialog->Destroy();
    EXPECT_FALSE(menu->GetChangePlayerDialog());
    EXPECT_EQ(Greeting(menu), GreetingFor(L"Bob"));
    EXPECT_TRUE(menu->IsEnabled());
    RunSeconds(2.2f);
    EXPECT_TRUE(MusicPlaying("Main_Final"));
    EXPECT_TRUE(OpenScreenOf<CMainMenuScreen>());
}

// When the current name is empty as the list closes, the menu hands over to the intro. By 2.2 s
// the menu's music has stopped and "Ingame4Final" loops under the intro.
TEST_F(MainMenuScreenTest, ClosingThePlayerListWithNoPlayerLeftStartsTheIntroToItsMusic) {
    THolder<CMainMenuScreen> menu = OpenMenu();
    THolder<CChangePlayerScreen> dialog = OpenPlayerList(menu);
    ASSERT_TRUE(dialog);
    CGameData::Instance().SaveData.CurrentPlayerName = L"";
    dialog->Destroy();
    EXPECT_FALSE(menu->GetChangePlayerDialog());
    RunSeconds(2.2f);
    EXPECT_FALSE(MusicPlaying("Main_Final"));
    EXPECT_TRUE(MusicPlaying("Ingame4Final"));
    for (int channel : Core::CGameSound::Instance().GetChannels("Ingame4Final"))
        EXPECT_TRUE(sound.Channels().at(channel).loop);
    EXPECT_FALSE(OpenScreenOf<CMainMenuScreen>());
    EXPECT_TRUE(OpenScreenOf<CIntroScreen>());
}

// Each case resets cheat mode and sets two played scenes and flag list 5 before opening a fresh
// menu. With cheat on and the menu enabled, '-' drops one played scene (2 to 1), and 'd' or 'D'
// clears flag list 5 and opens the dialogs screen. 'x' does nothing. With cheat off or the menu
// disabled, both lists stay as they were.
TEST_F(MainMenuScreenTest, DeveloperKeysWorkOnlyInTheCheatModeWhileTheMenuIsEnabled) {
    const struct {
        const char* name;
        bool cheat;
        bool enabled;
        wchar_t key;
        std::size_t played;  // entries left of {"A_1_1", "B_1_1"}
        bool dialogs;
    } cases[] = {
        {"minus", true, true, L'-', 1, false},     {"minus, cheat off", false, true, L'-', 2, false},
        {"minus, disabled", true, false, L'-', 2, false}, {"d", true, true, L'd', 2, true},
        {"D", true, true, L'D', 2, true},          {"d, cheat off", false, true, L'd', 2, false},
        {"x", true, true, L'x', 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCheatClass::ResetForTests();
        if (c.cheat) CheatModeOn();
        Player().PlayedScenes = {"A_1_1", "B_1_1"};
        Player().FlagLists[5] = {L"Intro_before"};
        THolder<CMainMenuScreen> menu = OpenMenu();
        menu->SetEnabled(c.enabled);
        menu->OnChar(c.key);
        RunSeconds(1.2f);
        EXPECT_EQ(Player().PlayedScenes.size(), c.played);
        EXPECT_EQ(Player().FlagLists[5].empty(), c.dialogs);
        EXPECT_EQ(bool(OpenScreenOf<CDialogsScreen>()), c.dialogs);
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
    // '-' on no played scene leaves the list empty.
    CCheatClass::ResetForTests();
    CheatModeOn();
    Player().PlayedScenes.clear();
    // The menu here is a temporary; OnChar acts at once, so the check needs no frames.
    OpenMenu()->OnChar(L'-');
    EXPECT_TRUE(Player().PlayedScenes.empty());
}

// '+' records the store's next level name as played. When the next mini-game entry ends in an
// underscore and digits, it also records a won result of kind 2 with no money, numbered one
// higher: "Memory_1_3" gives "Memory_1_4", and "Memory_1_09" gives "Memory_1_10". A missing, empty
// or non-digit ending records no result.
TEST_F(MainMenuScreenTest, PlusMarksTheNextLevelPlayedAndTheNextMiniGameLevelWon) {
    CheatModeOn();
    const struct {
        const char* next;
        const char* recorded;  // "" for no result
    } cases[] = {{"Memory_1_3", "Memory_1_4"}, {"Memory_1_09", "Memory_1_10"}, {"Memory_1", ""},
                 {"Memory_1_x", ""},           {"Memory_1_3x", ""},           {"Memory_1_", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        Player().LevelResults.clear();
        Player().PlayedScenes.clear();
        Player().MiniGameLevels = {c.next, "Sudoku_1_1"};
        Player().MiniGamePosition = 0;
        // Read before the menu opens and '+' is pressed, so the expectation is the name the store
        // gave beforehand.
        const std::string nextLevel = Store().GetNextLevelName();
        THolder<CMainMenuScreen> menu = OpenMenu();
        menu->OnChar(L'+');
        EXPECT_EQ(Player().PlayedScenes, std::vector<std::string>{nextLevel});
        if (*c.recorded == '\0') {
            EXPECT_TRUE(Player().LevelResults.empty());
        } else {
            ASSERT_EQ(Player().LevelResults.count(c.recorded), 1u);
            const CLevelResult& result = Player().LevelResults.at(c.recorded);
            EXPECT_TRUE(result.Won);
            EXPECT_EQ(result.Kind, 2);
            EXPECT_EQ(result.Money, 0);
        }
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

// Init centres the menu and adds seven dangle actions. It also builds two waves already run 20 s
// in, a fish player with twelve fixed-layer entries, two bubble emitters and two caustic grids.
TEST_F(MainMenuScreenTest, InitBuildsTheAmbienceTwentySecondsIntoTheLeavesAndWaves) {
    THolder<CMainMenuScreen> menu = OpenMenu();
    EXPECT_EQ(menu->GetPosition().x, 512);
    EXPECT_EQ(menu->GetPosition().y, 384);

    int dangles = 0;
    for (const auto& action : menu->GetActions()) dangles += Core::HolderDynamicCast<CDangleMoveAction>(action) ? 1 : 0;
    EXPECT_EQ(dangles, 7);

    const auto& waves = menu->GetWaves();
    ASSERT_EQ(waves.size(), 2u);
    // Each row is a wave's x, y and layer.
    const float expected[2][3] = {{-512, -384, 0}, {-218, -384, 2}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(waves[i]->GetPosition().x, expected[i][0]);
        EXPECT_EQ(waves[i]->GetPosition().y, expected[i][1]);
        EXPECT_EQ(waves[i]->GetLayer(), expected[i][2]);
        EXPECT_EQ(waves[i]->amplitude, 1.5f);
        EXPECT_FLOAT_EQ(waves[i]->GetTime(), 20);
        // Both waves hang directly on the menu, not on a child container.
        EXPECT_EQ(waves[i]->GetParent().Get(), static_cast<Core::CContainer*>(menu.Get()));
        EXPECT_EQ(menu->GetWaveSprites()[i]->GetAlpha(), 0);
    }

    ASSERT_TRUE(menu->GetFishPlayer());
    EXPECT_EQ(menu->GetFishPlayer()->GetEntries().size(), 12u);
    for (const auto& entry : menu->GetFishPlayer()->GetEntries()) EXPECT_TRUE(entry.fixedLayer);
    EXPECT_TRUE(menu->GetFishPlayer()->GetRunning().empty());  // the fish start with the first frame

    const auto& bubbles = menu->GetBubbles();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0]->GetName(), "bubblesUpCenter");
    EXPECT_EQ(bubbles[0]->GetPosition().x, 249);
    EXPECT_EQ(bubbles[0]->GetPosition().y, 264);
    EXPECT_EQ(bubbles[0]->GetLayer(), 15);
    EXPECT_EQ(bubbles[1]->GetPosition().x, -443);
    EXPECT_EQ(bubbles[1]->GetPosition().y, 312);
    EXPECT_EQ(bubbles[1]->GetLayer(), 25);

    // Each caustic grid has a mesh, layer 10, alpha 0.15, x 0 and a period of 20.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const THolder<CDeformGrid>& grid = menu->GetCausticGrid(i);
        ASSERT_TRUE(grid);
        EXPECT_TRUE(grid->GetMesh());
        EXPECT_EQ(grid->GetLayer(), 10);
        EXPECT_FLOAT_EQ(grid->GetAlpha(), 0.15f);
        EXPECT_EQ(grid->GetPosition().x, 0);
        EXPECT_EQ(grid->GetPeriod(), 20);
        EXPECT_EQ(grid->GetTime(), 0);  // the pre-roll leaves the light alone
    }
}

// Disabling stops only the wave's time and the leaf's angle. In both states, over one 0.5 s frame,
// the first caustic offset moves +5 and the second -5, i.e. 10 units a second in opposite
// directions. The grid's time also advances and the fish run either way.
TEST_F(MainMenuScreenTest, WhileDisabledOnlyTheLeavesAndWavesStandStill) {
    THolder<CMainMenuScreen> menu = OpenMenu();
    const THolder<Core::CComponent> leaf = menu->GetLeaves()[0];
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        menu->SetEnabled(enabled);
        const float waveTime = menu->GetWaves()[0]->GetTime();
        const float leafAngle = leaf->GetAngle();
        const float offsets[2] = {menu->GetCausticOffset(0), menu->GetCausticOffset(1)};
        const float gridTime = menu->GetCausticGrid(0)->GetTime();
        Frame(0.5f);
        EXPECT_EQ(menu->GetWaves()[0]->GetTime() != waveTime, enabled);
        EXPECT_EQ(leaf->GetAngle() != leafAngle, enabled);
        EXPECT_FLOAT_EQ(menu->GetCausticOffset(0), offsets[0] + 5);
        EXPECT_FLOAT_EQ(menu->GetCausticOffset(1), offsets[1] - 5);
        EXPECT_GT(menu->GetCausticGrid(0)->GetTime(), gridTime);
        EXPECT_FALSE(menu->GetFishPlayer()->GetRunning().empty());
    }
}

// Whether "causticMain" is absent or present with only its name set, opening the menu logs exactly
// one message naming it and leaves both grids null. The following Frame checks that the menu
// updates without them.
TEST_F(MainMenuScreenTest, MissingOrEmptyCausticLightIsReportedOnceAndLeftOut) {
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing);
        CGameData& data = CGameData::Instance();
        data = CGameData();
        if (!missing) data.DeformAnimations["causticMain"].Name = "causticMain";
        // Built inside the loop so each case counts only its own messages.
        Platform::DebugCapture debug;
        THolder<CMainMenuScreen> menu = OpenMenu();
        ASSERT_EQ(debug.Messages().size(), 1u);
        EXPECT_NE(debug.Messages()[0].find("causticMain"), std::string::npos);
        EXPECT_FALSE(menu->GetCausticGrid(0));
        EXPECT_FALSE(menu->GetCausticGrid(1));
        Frame();
        Core::UI::CScreenManager::Instance().CloseAll();
    }
}

// The chooser is opened with 'l' in cheat mode. Closing every screen while it is up must leave the
// command line empty and start no level.
TEST_F(MainMenuScreenTest, ClosingEveryScreenOverTheLevelChooserStartsNothing) {
    Store().GetCommandLine().clear();
    Store().GetStages() = {{"Attic_1_1"}};
    THolder<CMainMenuScreen> menu = OpenMenu();
    CheatModeOn();
    menu->OnChar(L'l');
    ASSERT_TRUE(menu->GetSelectLevelDialog());
    RunSeconds(0.8f);
    Core::UI::CScreenManager::Instance().CloseAll();
    RunSeconds(1.2f);
    EXPECT_TRUE(Store().GetCommandLine().empty());
    EXPECT_EQ(ScreenCount(), 0u);
}

TEST_F(MainMenuScreenTest, TheLevelChooserStartsTheChosenLevelOrMiniGame) {
    const struct {
        const char* name;
        wchar_t key;
        const wchar_t* choice;  // none: as the chooser opens
        const char* startScene;
        bool miniGame;
    } cases[] = {
        {"l, the first choice", L'l', nullptr, "Attic_1_1", false},
        {"L, a mini-game", L'L', L"Minigame_2_1", "Minigame_2_1", true},
        {"the word in other letters names a level", L'l', L"minigame_x_1", "minigame_x_1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCheatClass::ResetForTests();
        Store().GetCommandLine().clear();
        Store().GetStages() = {{"Attic_1_1", "Minigame_2_1", "minigame_x_1"}};
        THolder<CMainMenuScreen> menu = OpenMenu();
        menu->OnChar(c.key);
        EXPECT_FALSE(menu->GetSelectLevelDialog());  // not without the cheat mode
        CheatModeOn();
        menu->OnChar(c.key);
        THolder<CSelectLevelScreen> chooser = menu->GetSelectLevelDialog();
        ASSERT_TRUE(chooser);
        // The chooser is top-level, not owned by the menu, yet the menu still waits disabled
        // behind it.
        EXPECT_FALSE(chooser->GetOwnerScreen());
        RunSeconds(0.8f);
        EXPECT_FALSE(menu->IsEnabled());
        // Without a choice, OK takes the chooser's initial selection, the first stage "Attic_1_1".
        if (c.choice) chooser->GetListBox()->SelectItem(c.choice);
        chooser->OnOk(nullptr, Core::Vector2(), 0);
        RunSeconds(0.8f);
        EXPECT_FALSE(menu->GetSelectLevelDialog());
        // OK writes the chosen name to the command line, then the menu leaves for a game or
        // mini-game screen. "minigame_x_1" differs from a mini-game name only in letter case and
        // still opens a level, so the match is case-sensitive.
        EXPECT_EQ(Store().GetCommandLine(), c.startScene);
        RunSeconds(1.2f);
        EXPECT_FALSE(OpenScreenOf<CMainMenuScreen>());
        EXPECT_EQ(ScreenCount(), 1u);
        EXPECT_EQ(bool(OpenScreenOf<ISpy::CGameScreen>()), !c.miniGame);
        THolder<CMiniGameScreen> miniGame = OpenScreenOf<CMiniGameScreen>();
        EXPECT_EQ(bool(miniGame), c.miniGame);
        // "Minigame_2" names no game of the empty game data: the default entry's game at level 1.
        if (miniGame) { EXPECT_EQ(miniGame->GetCore()->GetLevel(), 1); }
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
    // Leaves the command line empty so the last case's choice does not carry into later tests.
    Store().GetCommandLine().clear();
}

}  // namespace
