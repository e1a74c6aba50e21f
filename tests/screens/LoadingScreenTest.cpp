// The loading screen's thirteen steps: the bar, the warm-up level, silence,
// the cursor, and the screen that follows.

#include <algorithm>
#include <string>

#include "core/sound/SoundActions.h"
#include "game/data/GameData.h"
#include "hub/MainScreen.h"
#include "ispy/GameScreen.h"
#include "minigames/MiniGameScreen.h"
#include "screens/IntroScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainMenuScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;

// Fixture for the loading-screen tests. SetUp gives the profile store a cursor factory that
// returns an empty container, so the step that restores the player's own cursor has a component to
// install.
class LoadingScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CProfileManager::Instance().GetHooks().MakeCursor = [] {
            return Core::THolder<Core::CComponent>(new Core::CContainer());
        };
    }
    static CProfileManager& Store() { return CProfileManager::Instance(); }
    // Reads the engine's HideCursor flag. The tests expect it set for the whole load, and cleared
    // at the end only when the player does not use the own cursor.
    bool SystemCursorHidden() { return engine.GetState(Platform::BoolState::HideCursor); }
};

TEST_F(LoadingScreenTest, ItFillsItsBarOverThirteenSilentFramesWithoutCursorOrSeenScreens) {
    MakePlayer();
    Store().GetCurrentPlayer().CustomCursor = true;
    Store().GetCommandLine() = "";
    THolder<CLoadingScreen> loading = Core::UI::CreateScreen<CLoadingScreen>();
    THolder<Core::UI::CProgressBar> bar = loading->GetProgressBar();
    EXPECT_EQ(loading->GetPosition().x, 512);
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_FALSE(Core::CInputManager::Instance().GetCursor());
    EXPECT_TRUE(SystemCursorHidden());

    // Each frame runs one step, and the bar lags one behind the frame count: after frame 1 it
    // shows 0, and after frame 13 it shows 12.
    for (int frame = 1; frame <= 13; ++frame) {
        SCOPED_TRACE(frame);
        sound.ClearCalls();
        Frame();
        EXPECT_EQ(bar->GetValue(), frame - 1);
        EXPECT_EQ(ScreenCount(), 1u);  // no warmed screen is ever registered
        // The warm-up level stands as the start scene from step 1 until the
        // warmed game screen closes in step 2 (closing clears it); step 4
        // puts the saved start scene back.
        const bool warmUp = frame == 2;
        EXPECT_EQ(Store().GetCommandLine(), warmUp ? CLoadingScreen::WarmUpLevel : "");
        // Before the last step, a sound or music request must reach no Play call and no cursor may
        // appear. Frame 13 is the step that lifts both, so it is checked after the loop.
        if (frame < 13) {
            Core::PlaySound("Lost", false, 0);
            Core::PlayMusic("Main_Final", true, 0);
            EXPECT_EQ(sound.Count("Play"), 0);
            EXPECT_FALSE(Core::CInputManager::Instance().GetCursor());
            EXPECT_TRUE(SystemCursorHidden());
        }
    }
    EXPECT_EQ(bar->GetValue(), 12);
    // The six tracks were loaded.
    for (const std::string track :
         {"Main_Final", "Ingame1Final", "Ingame2Final", "Ingame3Final", "Ingame4Final", "Ingame5Final"}) {
        // A track counts as loaded when any loaded path contains its name followed by ".ogg",
        // whatever folder comes before it.
        const auto& paths = sound.LoadedPaths();
        EXPECT_TRUE(std::any_of(paths.begin(), paths.end(),
                                [&](const std::string& p) { return p.find(track + ".ogg") != std::string::npos; }))
            << track;
    }

    // After the last step: sound plays and the player's own cursor is back.
    sound.ClearCalls();
    Core::PlaySound("Lost", false, 0);
    EXPECT_EQ(sound.Count("Play"), 1);
    EXPECT_TRUE(Core::CInputManager::Instance().GetCursor());
    EXPECT_TRUE(SystemCursorHidden());
    EXPECT_TRUE(Store().GetCurrentPlayer().CustomCursor);
    EXPECT_EQ(loading->GetStep(), 13);
    Frame();
    EXPECT_EQ(bar->GetValue(), 12);  // 13 is outside the bar's range
}

// With CustomCursor false, the last step clears the hide flag instead of installing a cursor, and
// the profile's choice stays false.
TEST_F(LoadingScreenTest, WithoutTheOwnCursorTheSystemCursorComesBack) {
    MakePlayer();
    Store().GetCurrentPlayer().CustomCursor = false;
    Core::UI::CreateScreen<CLoadingScreen>();
    EXPECT_TRUE(SystemCursorHidden());
    for (int frame = 0; frame < 13; ++frame) Frame();
    EXPECT_FALSE(SystemCursorHidden());
    EXPECT_FALSE(Core::CInputManager::Instance().GetCursor());
    EXPECT_FALSE(Store().GetCurrentPlayer().CustomCursor);
}

// The command line is read first: a level name opens the game screen and a mini-game name opens
// the mini-game screen. An empty line opens the intro without a player, or the main menu with one.
TEST_F(LoadingScreenTest, TheLevelOnTheCommandLineElseTheIntroForANewGameElseTheMainMenuFollows) {
    enum class Next { Level, MiniGame, Intro, Menu };
    const struct {
        const char* name;
        bool player;
        const char* commandLine;
        Next next;
    } cases[] = {{"level, no player", false, "Bathroom_1_1", Next::Level},
                 {"level and a player", true, "Bathroom_1_1", Next::Level},
                 {"mini-game", true, "Minigame_Memory_0", Next::MiniGame},
                 {"no player", false, "", Next::Intro},
                 {"a player", true, "", Next::Menu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh profile store and game data. The cursor hook is set again
        // after the reset so the last step still has a cursor to make.
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
        Store().GetHooks().MakeCursor = [] { return Core::THolder<Core::CComponent>(new Core::CContainer()); };
        if (c.player) MakePlayer();
        Store().GetCommandLine() = c.commandLine;
        Core::UI::CreateScreen<CLoadingScreen>();
        for (int frame = 0; frame < 13; ++frame) Frame();
        // After the thirteen steps the command line holds its original value again, so the warm-up
        // level does not decide what follows.
        EXPECT_EQ(Store().GetCommandLine(), c.commandLine);
        // 0.6 s lets the transition out of the loading screen finish before the open screens are
        // checked.
        RunSeconds(0.6f);
        EXPECT_FALSE(OpenScreenOf<CLoadingScreen>());
        EXPECT_EQ(bool(OpenScreenOf<ISpy::CGameScreen>()), c.next == Next::Level);
        EXPECT_EQ(bool(OpenScreenOf<CMiniGameScreen>()), c.next == Next::MiniGame);
        EXPECT_EQ(bool(OpenScreenOf<CIntroScreen>()), c.next == Next::Intro);
        EXPECT_EQ(bool(OpenScreenOf<CMainMenuScreen>()), c.next == Next::Menu);
        // Closing every screen and clearing queued transitions keeps one case's screens out of the
        // next case's checks.
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
}

}  // namespace
