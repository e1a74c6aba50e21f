/*
 * Tests the game shell in two ways. In the first, RunGame is driven with an injected engine
 * factory and error sink; the engine records every state it is given, counts renders through a
 * wrapped render callback, and notes the screen count and frame total around its loop. In the
 * second, ShellTest starts the game directly and drives it frame by frame, covering focus loss and
 * pause, exit confirmation, a damaged save, trophies that count on unpaused frames, and played
 * time added at shutdown. EngineLog lives in the fixture, so what an engine saw can still be read
 * after RunGame has destroyed it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/ShellTestSupport.h"
#include "anims/hud/TutorialScroll.h"
#include "anims/menus/Cursors.h"
#include "app/shell/GameEntry.h"
#include "app/shell/InstanceLock.h"
#include "core/UI/DialogResult.h"
#include "platform/WideString.h"
#include "screens/ConfirmScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MessageScreen.h"
#include "screens/PauseScreen.h"
#include "screens/SplashScreen.h"

namespace {

using namespace Platform;

// What an engine made inside RunGame saw, kept after the engine is gone.
struct EngineLog {
    // Each entry reads "kind id value", in the order the shell set the states.
    std::vector<std::string> states;
    // Counted by the factory lambda in Run. A run that ends before asking for an engine leaves
    // this unchanged.
    int enginesMade = 0;
    bool initiated = false;
    // Starts at 99 so that a run whose loop never started cannot look like one with zero or one
    // screen.
    size_t screensAtStart = 99;
    // The value Frame() reports once the base Start has returned.
    int frames = 0;
    int renders = 0;
    // When this is non-empty, Initiate calls FailInitiate with it, and RunGame is expected to show
    // exactly this text.
    std::string failInitiate;
};

// The game's render callback, counted (callbacks are plain functions).
Callback g_gameRender = nullptr;
// Plain function-pointer callbacks cannot capture state, so the real render callback and the
// counter are kept in globals that CountedRender reads.
int* g_renders = nullptr;
// Counts one render and then forwards to the game's callback. It returns false when no game
// callback is stored.
bool CountedRender() {
    if (g_renders) ++*g_renders;
    return g_gameRender && g_gameRender();
}

class RecordingEngine : public HeadlessEngine {
public:
    explicit RecordingEngine(EngineLog& log) : m_log(log) {}
    using HeadlessEngine::GetState;

    // Each SetState override records the call first and then forwards it unchanged, so the
    // headless engine behaves as usual.
    void SetState(BoolState id, bool value) override {
        Record("bool", static_cast<int>(id), value ? "1" : "0");
        HeadlessEngine::SetState(id, value);
    }
    void SetState(FuncState id, Callback fn) override {
        Record("callback", static_cast<int>(id), fn ? "set" : "none");
        // Only a non-null Render callback is wrapped. The game's function is saved and
        // CountedRender is installed in its place, while the record still says "set".
        if (id == FuncState::Render && fn) {
            g_gameRender = fn;
            g_renders = &m_log.renders;
            fn = CountedRender;
        }
        HeadlessEngine::SetState(id, fn);
    }
    void SetState(IntState id, int value) override {
        Record("int", static_cast<int>(id), std::to_string(value));
        HeadlessEngine::SetState(id, value);
    }
    void SetState(StringState id, const std::string& value) override {
        Record("string", static_cast<int>(id), value);
        HeadlessEngine::SetState(id, value);
    }
    bool Initiate() override {
        // The failure is set up before the base Initiate runs, so the base call reports failure
        // and `initiated` records it.
        if (!m_log.failInitiate.empty()) FailInitiate(m_log.failInitiate);
        m_log.initiated = HeadlessEngine::Initiate();
        return m_log.initiated;
    }
    bool Start() override {
        // The screens are counted before the base Start runs its loop, which shows what the shell
        // opened before the first frame.
        m_log.screensAtStart = Core::UI::CScreenManager::Instance().GetScreenCount();
        const bool started = HeadlessEngine::Start();
        m_log.frames = Frame();
        return started;
    }

private:
    void Record(const char* kind, int id, const std::string& value) {
        m_log.states.push_back(std::string(kind) + " " + std::to_string(id) + " " + value);
    }
    // Refers to the fixture's log, which outlives every engine that Run creates.
    EngineLog& m_log;
};

class ApplicationTest : public ShellTest {
protected:
    // Shared by every Run in one test. Tests that need a clean record reassign it.
    EngineLog log;
    std::vector<std::string> errors;

    // Installs the recording engine factory and collects error messages instead of showing them,
    // then returns RunGame's exit code.
    int Run(const std::vector<std::string>& arguments) {
        CGameRunOptions options;
        options.MakeEngine = [this] {
            ++log.enginesMade;
            return std::make_unique<RecordingEngine>(log);
        };
        options.ShowError = [this](const std::string& message) { errors.push_back(message); };
        return RunGame(arguments, options);
    }

    // Dereferences the profile's counter for that trophy.
    int32_t Counter(int trophy) { return *Player().TrophyCounter(trophy); }
};

TEST_F(ApplicationTest, RunSetsTheStatesInOrderStartsWithOneScreenAndSavesAtTheEnd) {
    EXPECT_EQ(Run({"--frames", "3"}), 0);
    const std::string logFile = "string 403 " + (temp.Path() / "data" / "Vantorelle" / "Game.log").string();
    const std::vector<std::string> expected = {
        "bool 4 0",       "bool 7 0",      "string 400 104", logFile, "callback 100 set",
        "callback 101 set", "callback 103 set", "callback 102 set", "callback 105 set", "string 401 Vantorelle",
        "bool 1 1",       "int 300 1024",  "int 301 768",    "int 302 32",          "bool 6 0",
        "bool 2 0",       "bool 9 1"};
    // Only the first 17 recorded states are compared, and in order. Later state changes may follow
    // them.
    ASSERT_GE(log.states.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(log.states.begin(), log.states.begin() + 17), expected);
    // Exactly one screen is open when the loop begins.
    EXPECT_EQ(log.screensAtStart, 1u);
    // Three frames are drawn; the fourth turn ends the loop before its update.
    EXPECT_EQ(log.renders, 3);
    EXPECT_EQ(log.frames, 4);
    EXPECT_TRUE(errors.empty());
    // Nothing but the files the fixture leaves out (the splash list, the overlay's font).
    for (const std::string& message : debug.Messages())
        EXPECT_NE(message.find("cannot be read: "), std::string::npos) << message;
    // A run that reaches its end saves the settings and leaves no screen open.
    EXPECT_TRUE(std::filesystem::exists(SettingFile()));
    EXPECT_EQ(ScreenCount(), 0u);
}

TEST_F(ApplicationTest, TheGameWordsOfTheCommandLineAreKeptWhole) {
    EXPECT_EQ(Run({"Attic_1_1", "--frames", "1", "extra"}), 0);
    // Option words and their values are removed, and the remaining words are joined by single
    // spaces.
    EXPECT_EQ(Store().GetCommandLine(), "Attic_1_1 extra");
}

TEST_F(ApplicationTest, ASecondCopyEndsAtOnceWithoutAnEngine) {
    CInstanceLock firstCopy;
    // Holds the single-instance lock under the game's title, the same way a first running copy
    // would.
    ASSERT_TRUE(firstCopy.Acquire(Application::Title));
    EXPECT_EQ(Run({"--frames", "3"}), 0);
    // No engine is made and nothing is saved, yet the run still ends with code 0 and shows no
    // error.
    EXPECT_EQ(log.enginesMade, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(std::filesystem::exists(SettingFile()));

    // The lock goes with the first copy.
    firstCopy.Release();
    // With the lock released, the next run makes its engine as usual.
    EXPECT_EQ(Run({"--frames", "1"}), 0);
    EXPECT_EQ(log.enginesMade, 1);
}

TEST_F(ApplicationTest, StartUpErrorsAreShownAndEndWithCodeOne) {
    // Each failure in this test must end with code 1 and exactly one shown message.
    log.failInitiate = "The video system cannot start: no display";
    EXPECT_EQ(Run({}), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], log.failInitiate);

    // Clears the Initiate failure from the first case, so the later cases fail only because of
    // missing or broken files.
    log = EngineLog();
    errors.clear();
    std::filesystem::remove_all(content / "Scenes");
    EXPECT_EQ(Run({"--frames", "3"}), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Scenes/QuorvantProject.xml'"), std::string::npos) << errors[0];
    // The loop never ran, so Frame() was never recorded.
    EXPECT_EQ(log.frames, 0);
    EXPECT_FALSE(std::filesystem::exists(SettingFile()));  // a game that never ran saves nothing
    EXPECT_EQ(ScreenCount(), 0u);

    // Without its data file the game does not start either.
    for (const bool empty : {false, true}) {
        errors.clear();
        std::filesystem::remove(content / "gamedata.bin");
        if (empty) std::ofstream(content / "gamedata.bin").close();
        EXPECT_EQ(Run({"--frames", "3"}), 1);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("'gamedata.bin'"), std::string::npos) << errors[0];
    }

    errors.clear();
    // A misspelt option is named, in quotes, in the error.
    EXPECT_EQ(Run({"--frame", "3"}), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'--frame'"), std::string::npos);
}

TEST_F(ApplicationTest, ADamagedSaveIsToldOnScreenWithItsPathAndTheGameGoesOnFromTheGoodCopy) {
    ASSERT_EQ(Run({"--frames", "1"}), 0);  // a first run makes a good save
    ASSERT_EQ(Run({"--frames", "1"}), 0);  // the second keeps it as the last good copy
    const std::string path = SettingFile().string();
    // Cutting the save to half its length damages it, while the backup from the second run stays
    // good.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    ResetShell();

    StartGame();
    // It waits for the splash and loading screens, then opens above the
    // screen that stays up, so nothing opened later covers it.
    Core::THolder<CMessageScreen> message;
    // Polls for up to 5000 frames until the topmost screen is the message screen. If it never
    // appears, the assertion below fails instead of the loop hanging.
    for (int frame = 0; frame < 5000 && !message; ++frame) {
        engine.RunFrames(1);
        const auto& screens = Core::UI::CScreenManager::Instance().GetScreens();
        if (!screens.empty()) message = Core::HolderDynamicCast<CMessageScreen>(screens.back());
    }
    ASSERT_TRUE(message);
    for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens()) {
        EXPECT_FALSE(Core::HolderDynamicCast<CSplashScreen>(screen));
        EXPECT_FALSE(Core::HolderDynamicCast<CLoadingScreen>(screen));
    }
    const std::string text = Platform::WideToUtf8(message->GetTextLabel()->GetText());
    // The message names the damaged path followed by a quote, the .damaged copy it was moved to,
    // and the .bak copy that was loaded.
    EXPECT_NE(text.find(path + "'"), std::string::npos) << text;
    EXPECT_NE(text.find(path + ".damaged"), std::string::npos) << text;
    EXPECT_NE(text.find(path + ".bak"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(ApplicationTest, FocusLossPausesTheGameUntilTheFrameAfterItComesBack) {
    StartGame();
    engine.RunFrames(1);
    engine.FireFocusLost();
    EXPECT_TRUE(App().IsPaused());
    Core::THolder<CPauseScreen> pause = App().GetPauseScreen();
    ASSERT_TRUE(pause);
    // The pause screen opens above the game's one screen.
    EXPECT_EQ(ScreenCount(), 2u);
    EXPECT_TRUE(sound.Paused());

    // A second loss opens no second pause screen.
    engine.FireFocusLost();
    EXPECT_EQ(App().GetPauseScreen(), pause);
    EXPECT_EQ(ScreenCount(), 2u);

    // Nothing reads the keyboard while paused.
    engine.Script(1).Chars(L"QUIRKSO");
    engine.RunFrames(8);
    EXPECT_FALSE(CCheatClass::Instance().IsCheatMode());

    // Regaining the focus closes the pause screen and resumes sound at once, but the pause itself
    // only ends on the next frame.
    engine.FireFocusGain();
    EXPECT_FALSE(App().GetPauseScreen());
    EXPECT_EQ(ScreenCount(), 1u);
    EXPECT_FALSE(sound.Paused());
    EXPECT_TRUE(App().IsPaused());  // not within the callback
    engine.RunFrames(1);
    EXPECT_FALSE(App().IsPaused());
}

// Without the focus nothing but the pause screen moves: a tutorial arrow
// waits for the focus, and a frame that shows nothing new is not drawn.
TEST_F(ApplicationTest, WithoutTheFocusOnlyThePauseScreenMovesAndAFrameThatShowsNothingNewIsNotDrawn) {
    StartGame();
    engine.RunFrames(1);
    auto playingArrow = [](const Core::THolder<Core::CContainer>& parent) {
        Core::THolder<Anims::CtutorialArrowAnim> arrow = Anims::CtutorialArrowAnim::Create();
        parent->AddChild(arrow);
        arrow->SetLoopCount(-1);
        arrow->SetPlaying(true);
        return arrow;
    };
    const auto arrow = playingArrow(Core::UI::CScreenManager::Instance().GetScreens().front());
    engine.RunFrames(1);
    // One frame is enough to advance the playing arrow, which gives the time it is frozen at
    // later.
    const float arrowTime = arrow->GetTime();
    EXPECT_GT(arrowTime, 0.0f);

    engine.FireFocusLost();
    engine.RunFrames(1);  // the pause screen's first frame
    // The frame count to compare against once the pause screen's first frame has been shown.
    const int presented = engine.FramesPresented();
    engine.RunFrames(5);
    // Five paused frames with nothing new are not presented, and the arrow on the game screen
    // keeps its time.
    EXPECT_EQ(engine.FramesPresented(), presented);
    EXPECT_EQ(arrow->GetTime(), arrowTime);

    // The pause screen's own animation goes on, and what it shows is drawn.
    const auto own = playingArrow(App().GetPauseScreen());
    engine.RunFrames(3);
    EXPECT_GT(own->GetTime(), 0.0f);
    EXPECT_EQ(engine.FramesPresented(), presented + 3);
    EXPECT_EQ(arrow->GetTime(), arrowTime);

    engine.FireFocusGain();
    // Two frames are run because the first frame after the focus returns is still a paused one.
    engine.RunFrames(2);
    EXPECT_GT(arrow->GetTime(), arrowTime);
}

TEST_F(ApplicationTest, ACloseRequestAsksOnceAndYesEndsTheGame) {
    StartGame();
    engine.RunFrames(1);
    engine.FireExitRequest();
    Core::THolder<CConfirmScreen> dialog = App().GetExitDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetLayer(), Application::ExitDialogLayer);
    EXPECT_EQ(dialog->GetTextLabel()->GetText(), Core::GetText(L"ExitGameConfirm", L"UI"));
    // The dialog is playing as soon as it opens, and the game is paused behind it.
    EXPECT_TRUE(dialog->IsPlaying());
    EXPECT_TRUE(App().IsPaused());

    // A second request returns the same dialog and opens no second screen.
    engine.FireExitRequest();
    EXPECT_EQ(App().GetExitDialog(), dialog);
    EXPECT_EQ(ScreenCount(), 2u);

    // Yes closes every screen and the loop ends.
    dialog->OnYes(nullptr, Core::Vector2(), 0);
    EXPECT_FALSE(App().GetExitDialog());
    // Only one frame runs before the loop ends, even though ten were asked for.
    EXPECT_EQ(engine.RunFrames(10), 1);
    EXPECT_EQ(ScreenCount(), 0u);
    EXPECT_FALSE(App().GetExitDialog());
    // Shutdown writes the settings file after the loop has ended.
    App().Shutdown();
    EXPECT_TRUE(std::filesystem::exists(SettingFile()));
}

TEST_F(ApplicationTest, AnswersOtherThanYesResumeTheGame) {
    StartGame();
    engine.FireExitRequest();
    Core::THolder<CConfirmScreen> dialog = App().GetExitDialog();
    ASSERT_TRUE(dialog);
    // Setting a result of no and destroying the dialog resumes the game and closes only the
    // dialog.
    dialog->SetResult(Core::UI::ResultNo);
    dialog->Destroy();
    EXPECT_FALSE(App().IsPaused());
    EXPECT_FALSE(App().GetExitDialog());
    EXPECT_EQ(ScreenCount(), 1u);
    // All three frames run, so the loop did not end.
    EXPECT_FALSE(engine.RunFrames(3) < 3);
}

TEST_F(ApplicationTest, TheFocusComingBackLeavesTheQuestionOpen) {
    StartGame();
    engine.FireExitRequest();
    engine.FireFocusLost();
    EXPECT_TRUE(App().GetPauseScreen());
    // Focus returning closes only the pause screen. The exit question stays open and keeps the
    // game paused.
    engine.FireFocusGain();
    EXPECT_FALSE(App().GetPauseScreen());
    EXPECT_TRUE(App().GetExitDialog());
    EXPECT_TRUE(App().IsPaused());
}

TEST_F(ApplicationTest, ACloseRequestWithNoScreenOpenIsIgnored) {
    StartGame();
    // With no screen open, an exit request has nothing to stand on, so no dialog is opened.
    Core::UI::CScreenManager::Instance().CloseAll();
    engine.FireExitRequest();
    EXPECT_FALSE(App().GetExitDialog());
    EXPECT_EQ(ScreenCount(), 0u);
}

TEST_F(ApplicationTest, LongSessionAndLongPlayTrophiesCountOnUnpausedFrames) {
    StartGame();
    *Store().GetSessionPlayTime() = Application::LongSessionSeconds - 1.0f / 120;
    engine.RunFrames(2);
    EXPECT_EQ(Counter(17), 2);
    EXPECT_EQ(Counter(18), 0);

    engine.FireFocusLost();
    // Paused frames leave trophy 17 unchanged.
    engine.RunFrames(2);
    EXPECT_EQ(Counter(17), 2);

    // Sets the stored played time so that, added to a session at the long-session mark, it reaches
    // the long-play mark. After that, trophy 18 counts too.
    Player().Statistic(Application::PlayedTimeStatistic).Value =
        Application::LongPlaySeconds - Application::LongSessionSeconds;
    engine.FireFocusGain();
    engine.RunFrames(1);  // the frame that resumes is still a paused one
    EXPECT_EQ(Counter(17), 2);
    engine.RunFrames(2);
    // Two unpaused frames add two to each counter.
    EXPECT_EQ(Counter(17), 4);
    EXPECT_EQ(Counter(18), 2);
}

TEST_F(ApplicationTest, ShutDownAddsTheRunsPlayTimeOnlyBelowTheLongPlayMark) {
    struct Case {
        float stored, session, expected;
    } cases[] = {{100, 50, 150}, {28000, 799, 28799}, {28000, 800, 28000}, {28000, 1000, 28000}};
    for (const Case& c : cases) {
        // Each case starts a fresh shell, so one case's shutdown cannot affect the next.
        ResetShell();
        StartGame();
        Player().Statistic(Application::PlayedTimeStatistic).Value = c.stored;
        *Store().GetSessionPlayTime() = c.session;
        App().Shutdown();
        EXPECT_FLOAT_EQ(Player().Statistic(Application::PlayedTimeStatistic).Value, c.expected) << c.stored << " + " << c.session;
    }
}

TEST_F(ApplicationTest, TheOverlayExistsHiddenAndTheProfileHooksAreFilled) {
    StartGame();
    ASSERT_TRUE(App().GetDebugInfo());
    // The overlay exists from the start but has an alpha of 0 and reports itself hidden until
    // ShowDebugInfo(true) is called.
    EXPECT_FLOAT_EQ(App().GetDebugInfo()->GetAlpha(), 0.0f);
    EXPECT_FALSE(App().IsDebugInfoVisible());
    App().ShowDebugInfo(true);
    EXPECT_TRUE(App().IsDebugInfoVisible());

    // The profile hooks reach the player's counters: an increment adds 1, and progress of 3.0
    // brings trophy 25 to 3.
    Store().GetHooks().IncrementTrophy(5);
    Store().GetHooks().AddTrophyProgress(25, 3.0f);
    EXPECT_EQ(Counter(5), 1);
    EXPECT_EQ(Counter(25), 3);
    // The own-cursor option installs the arrow.
    Store().SetCustomCursor(true);
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CCursor>(Core::CInputManager::Instance().GetCursor()));
    // Turning the option off leaves the input manager with no cursor at all.
    Store().SetCustomCursor(false);
    EXPECT_FALSE(Core::CInputManager::Instance().GetCursor());
}

}  // namespace
