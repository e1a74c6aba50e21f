// The level's game screen on the sample content: the set-up of a level, the
// frame and its input, and the roads out of a level.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "anims/gamehud/LevelWon.h"
#include "anims/rooms/RoomScenes.h"
#include "core/actions/WaitActions.h"
#include "game/debug/CheatClass.h"
#include "game/save/FlagLists.h"
#include "hub/MainScreen.h"
#include "ispy/GameScreen.h"
#include "ispy/strategies/BoardHelpStrategy.h"
#include "ispy/strategies/BonusStrategy.h"
#include "ispy/strategies/CatalogStrategy.h"
#include "ispy/strategies/ClickPenaltyStrategy.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/DiamondStrategy.h"
#include "ispy/strategies/DoNothingHintStrategy.h"
#include "ispy/strategies/FairyHintStrategy.h"
#include "ispy/strategies/HintStrategy.h"
#include "ispy/strategies/InteractiveZoneStrategy.h"
#include "ispy/strategies/LevelStatisticStrategy.h"
#include "ispy/strategies/PlacementGroupStrategy.h"
#include "ispy/strategies/ShopperCardsStrategy.h"
#include "ispy/strategies/SpecialShopperCardsStrategy.h"
#include "ispy/strategies/RainbowFishStrategy.h"
#include "ispy/strategies/TrophyUnlockStrategy.h"
#include "minigames/MiniGameScreen.h"
#include "platform/DebugSink.h"
#include "screens/MainMenuScreen.h"
#include "tests/ispy/BoardTestSupport.h"
#include "tests/screens/ScreenTest.h"

using namespace ISpy;
using Core::THolder;

namespace {

// The shared log that each RecordingGameScreen's recorder writes into. It is a global because the
// screen builds its recorder itself inside AddStrategies, where the test fixture cannot be
// reached. SetUp clears it, so every test counts events from zero.
IspyTest::Log g_log;

// The game screen with a rule after the fifteen that writes down every event.
class RecordingGameScreen : public CGameScreen {
protected:
    // The base class adds its rules first, so the recorder is the last strategy on the board. It
    // listens to BE_Any and therefore sees every event after all the level's own rules have
    // handled it.
    void AddStrategies(const std::string& location) override {
        CGameScreen::AddStrategies(location);
        auto recorder = IspyTest::Recorder("R", {BE_Any}, g_log);
        // Without this, every board frame would add an "R update" line. Seen would ignore those
        // lines, since it matches whole entries, but they would flood the log.
        recorder->logUpdates = false;
        GetBoard()->AddStrategy(recorder);
    }
};

// Screen tests for CGameScreen, built through a subclass that adds a recorder. The helpers drive
// frames, read the fake sound library and type the cheat code, so each test can watch events,
// sounds and screen changes.
class GameScreenTest : public ScreensTest::ScreenTest {
protected:
    // The base set-up runs first. The cheat state is then reset so cheat mode cannot carry over
    // from another test. A player is made, and the sample level is put on the command line, so
    // Open builds "Entryway_1_1" unless a test clears it.
    void SetUp() override {
        ScreenTest::SetUp();
        CCheatClass::ResetForTests();
        MakePlayer();
        // A non-empty command line wins over the player's NextLevel, as the first two level tests
        // show by setting both.
        Store().GetCommandLine() = "Entryway_1_1";
        g_log.clear();
    }
    void TearDown() override {
        // Cheat mode is reset again before the base teardown, so no later fixture starts with the
        // code already typed.
        CCheatClass::ResetForTests();
        ScreenTest::TearDown();
    }
    static CProfileManager& Store() { return CProfileManager::Instance(); }
    static CPlayerProfile& Player() { return Store().GetCurrentPlayer(); }

    // Each call builds a new screen and, through its set-up, a new board for the current command
    // line or the player's next level. A level that cannot be built leaves the screen with no
    // board.
    THolder<RecordingGameScreen> Open() { return Core::UI::CreateScreen<RecordingGameScreen>(); }
    // The entries of that code that the recording rule saw.
    static int Seen(int code) {
        // Only entries exactly equal to "R <code>" count. An event that carries an object is
        // logged with the object's name appended and is not counted; the events these tests check
        // carry none. For example, one hint request gives Seen(BE_HintRequested) == 1.
        return static_cast<int>(std::count(g_log.begin(), g_log.end(), "R " + std::to_string(code)));
    }
    // The names of the samples played since the last look.
    std::vector<std::string> TakeSounds() {
        // Each "Play <n>" call names its sample by a 1-based load index, so "Play 3" maps to
        // LoadedPaths()[2]. The path is cut after its last slash or backslash, and its last four
        // characters, the ".ogg" extension, are dropped.
        std::vector<std::string> played;
        for (const std::string& call : sound.Calls()) {
            // rfind with start position 0 can only match at the front, so this is a starts-with
            // test that skips every other library call.
            if (call.rfind("Play ", 0) != 0) continue;
            const std::string& path = sound.LoadedPaths().at(static_cast<std::size_t>(std::stoi(call.substr(5)) - 1));
            const std::string file = path.substr(path.find_last_of("\\/") + 1);
            played.push_back(file.substr(0, file.size() - 4));
        }
        // Clearing the calls makes the next TakeSounds report only the sounds played after this
        // one.
        sound.ClearCalls();
        return played;
    }
    // Ends every playing channel of the sample, as a one-shot sound ends.
    void EndSound(const std::string& name) {
        // Channels maps each channel to its state, whose sample index is also 1-based. The name is
        // matched as a substring of the loaded path, and only channels still playing are ended.
        // Tests use this to end the win sound, since a won level does not finish while that sound
        // plays.
        for (const auto& [channel, state] : sound.Channels()) {
            const std::string& path = sound.LoadedPaths().at(static_cast<std::size_t>(state.sample - 1));
            if (path.find(name) != std::string::npos && state.status == Platform::ChannelPlaying) sound.End(channel);
        }
    }
    // Frames until the condition holds, at most the seconds given.
    template <class Condition>
    void RunUntil(Condition condition, float seconds = 10.0f) {
        // The frame budget is seconds divided by kFrameTime, truncated. The condition is checked
        // before each frame, so no frame runs if it already holds. The loop just stops when time
        // runs out, which is why callers assert the condition afterwards.
        for (int i = 0, n = static_cast<int>(seconds / kFrameTime); i < n && !condition(); ++i) Frame();
    }
    static void TypeCheatCode() {
        // Feeds the default code to the cheat class one character at a time, stopping at the
        // terminating zero. The cheat keys in the screen act only after this.
        for (const wchar_t* c = CCheatClass::DefaultCode; *c; ++c) CCheatClass::Instance().OnChar(*c);
    }
};

// NextLevel is set to another level to show that the command line is the one built.
TEST_F(GameScreenTest, TheCommandLineLevelIsBuiltWithItsRulesInOrderAndStartsAfterAFifthOfASecond) {
    Player().NextLevel = "Entryway_1_add";
    THolder<RecordingGameScreen> screen = Open();
    const THolder<CISpyBoard> board = screen->GetBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(screen->GetLevelName(), "Entryway_1_1");
    EXPECT_EQ(board->GetLevelType(), 0);
    EXPECT_EQ(board->GetState(), BS_Playing);
    EXPECT_TRUE(screen->GetHud()->GetItemsCount()->IsVisible());
    // The scene's position is the negation of the screen's centre position, so the two offsets
    // cancel.
    EXPECT_EQ(screen->GetPosition(), Core::Vector2(512, 384));
    EXPECT_EQ(board->GetScene()->GetPosition(), Core::Vector2(-512, -384));

    // The room, then the level above it.
    const auto& children = screen->GetChildren();
    ASSERT_GE(children.size(), 2u);
    // The board's root is the last child, drawn on top, and the room animation is the child
    // directly beneath it.
    EXPECT_EQ(children.back().Get(), board->GetRoot().Get());
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CEntrywayAnim>(children[children.size() - 2]));

    // The rules that stay keep the table's order.
    auto rank = [](const THolder<CBoardStrategyBase>& s) {
        // The checks run in this order and the first match decides. A strategy class derived from
        // one tested earlier would take that earlier rank. Both shopper card kinds share rank 12
        // because they fill the same place in the table.
        const CBoardStrategyBase* p = s.Get();
        if (dynamic_cast<const CPlacementGroupStrategy*>(p)) return 1;
        if (dynamic_cast<const CBoardHelpStrategy*>(p)) return 2;
        if (dynamic_cast<const CLevelStatisticStrategy*>(p)) return 4;
        if (dynamic_cast<const CShopperCardsStrategy*>(p)) return 12;
        if (dynamic_cast<const CSpecialShopperCardsStrategy*>(p)) return 12;
        if (dynamic_cast<const CDoNothingHintStrategy*>(p)) return 3;
        if (dynamic_cast<const CFairyHintStrategy*>(p)) return 5;
        if (dynamic_cast<const CHintStrategy*>(p)) return 6;
        if (dynamic_cast<const CClickPenaltyStrategy*>(p)) return 7;
        if (dynamic_cast<const CDiamondStrategy*>(p)) return 8;
        if (dynamic_cast<const CBonusStrategy*>(p)) return 9;
        if (dynamic_cast<const CRainbowFishStrategy*>(p)) return 10;
        if (dynamic_cast<const CCatalogStrategy*>(p)) return 11;
        if (dynamic_cast<const CCollectItemStrategy*>(p)) return 13;
        if (dynamic_cast<const CInteractiveZoneStrategy*>(p)) return 14;
        if (dynamic_cast<const CTrophyUnlockStrategy*>(p)) return 15;
        // Anything unmatched gets 16. On this screen that is only the recorder, which is added
        // last.
        return 16;  // the recorder
    };
    std::vector<int> ranks;
    for (const auto& strategy : board->GetStrategies()) ranks.push_back(rank(strategy));
    // is_sorted allows equal and missing ranks, so this checks only the relative order of the
    // rules present. Rules the level drops do not break it.
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
    // These ranks must be present for this level. The others may be left out.
    for (int kept : {3, 6, 7, 13, 14, 15, 16}) EXPECT_NE(std::find(ranks.begin(), ranks.end(), kept), ranks.end()) << kept;

    // The level starts 0.2 s after the set-up, never during it.
    EXPECT_EQ(Seen(BE_LevelStarted), 0);
    // At 0.15 s the 0.2 s delay has not passed. After a further 0.1 s, 0.25 s in total, the event
    // has fired exactly once, not once per frame.
    RunSeconds(0.15f);
    EXPECT_EQ(Seen(BE_LevelStarted), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(Seen(BE_LevelStarted), 1);
}

// No frame runs before the check, so the samples must have been loaded while the screen was built.
TEST_F(GameScreenTest, TheLevelsEffectSoundsAreDecodedWhenItIsBuiltNotAtTheirFirstPlay) {
    THolder<RecordingGameScreen> screen = Open();
    ASSERT_TRUE(screen->GetBoard());
    const std::vector<std::string>& loaded = sound.LoadedPaths();
    for (const std::string name : {"Item_found", "Fairy_found", "hint_used", "hint_renewed", "Wrongmove ", "hogame_win"}) {
        const std::string file = name + ".ogg";
        EXPECT_TRUE(std::any_of(loaded.begin(), loaded.end(), [&](const std::string& path) {
            // The size guard is needed because std::string::compare throws out_of_range when the
            // start position is past the end of the path.
            return path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
        })) << name;
    }
}

// With the command line empty, the player's NextLevel is built. That level is a special task
// level, so the HUD hides its item counter.
TEST_F(GameScreenTest, WithoutACommandLineThePlayersLevelIsBuiltAndASpecialTaskHidesTheCounter) {
    Store().GetCommandLine().clear();
    Player().NextLevel = "Entryway_1_add";
    THolder<RecordingGameScreen> screen = Open();
    ASSERT_TRUE(screen->GetBoard());
    EXPECT_EQ(screen->GetLevelName(), "Entryway_1_add");
    EXPECT_EQ(screen->GetBoard()->GetLevelType(), CGameScreen::SpecialTaskLevel);
    EXPECT_FALSE(screen->GetHud()->GetItemsCount()->IsVisible());
}

TEST_F(GameScreenTest, ALevelThatCannotBeBuiltIsReportedKeepsNoBoardAndLeavesForTheMainMenu) {
    // Names with the wrong shape are reported as given. Names that are well-formed but have no
    // files are reported by the missing file name, with ".xml".
    struct Case {
        const char* name;
        const char* reported;
    } cases[] = {
        {"Entryway_1", "Entryway_1"},           // two pieces
        {"Entryway_1_1_2", "Entryway_1_1_2"},   // four
        {"Entry-way_1_1", "Entry-way_1_1"},     // not letters and digits
        {"Entryway__1", "Entryway__1"},         // an empty piece
        {"Bogus_1_1", "Bogus_1.xml"},           // no such files
        {"Entryway_1_9", "Entryway_1_9.xml"},   // no such level file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store().GetCommandLine() = c.name;
        // The capture collects the debug output written while it is alive, so each case sees only
        // its own report.
        Platform::DebugCapture capture;
        THolder<RecordingGameScreen> screen = Open();
        EXPECT_FALSE(screen->GetBoard());
        EXPECT_NE(capture.Joined().find(c.reported), std::string::npos) << capture.Joined();
        // 1.2 s lets the queued transition to the main menu complete.
        RunSeconds(1.2f);
        EXPECT_FALSE(OpenScreenOf<CGameScreen>());
        EXPECT_TRUE(OpenScreenOf<CMainMenuScreen>());
        // Every screen is closed and the transition queue cleared, so the next case starts from an
        // empty screen stack.
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
}

TEST_F(GameScreenTest, TheMusicAvoidsTheLastTrackAndNothingStartsWhileSoundsAreSuppressed) {
    struct Case {
        const char* last;
        bool suppressed;
    } cases[] = {{"", false}, {"Ingame3Final", false}, {"Ingame6Final", false}, {"Ingame3Final", true}};
    // Each case is run with six seeds, so the random track choice is exercised more than once.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.last) + (c.suppressed ? " suppressed" : ""));
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            Platform::SeedRandom(seed);
            // A fresh library: the last level's track may still be fading out.
            TestSupport::FakeSoundLibrary& fresh = soundScope.Install([](TestSupport::FakeSoundLibrary&) {});
            Core::CGameSound::Instance().SetSuppressed(c.suppressed);
            Store().GetLevelRequest().MusicList = c.last;
            Store().GetCommandLine() = "Entryway_1_1";  // each closed level clears it
            Platform::DebugCapture capture;
            THolder<RecordingGameScreen> screen = Open();
            ASSERT_TRUE(screen->GetBoard()) << capture.Joined();
            std::vector<std::string> played;
            for (const std::string& call : fresh.Calls())
                if (call.rfind("LoadSample ", 0) == 0) played.push_back(call.substr(11, call.size() - 15));
            const std::string& chosen = screen->GetCurrentMusic().Name;
            // While sounds are suppressed, no track is chosen, the stored last track stays as it
            // was, and no sample whose name starts with "Ingame" is loaded.
            if (c.suppressed) {
                EXPECT_TRUE(chosen.empty());
                EXPECT_EQ(Store().GetLevelRequest().MusicList, c.last);
                EXPECT_TRUE(std::none_of(played.begin(), played.end(),
                                         [](const std::string& s) { return s.rfind("Ingame", 0) == 0; }));
            } else {
                // Otherwise, the chosen track starts with "Ingame", differs from the last one, is
                // stored as the new last track, and its sample was loaded.
                EXPECT_EQ(chosen.rfind("Ingame", 0), 0u);
                EXPECT_NE(chosen, c.last);
                EXPECT_EQ(Store().GetLevelRequest().MusicList, chosen);
                EXPECT_NE(std::find(played.begin(), played.end(), chosen), played.end());
            }
            Core::UI::CScreenManager::Instance().CloseAll();
        }
    }
}

TEST_F(GameScreenTest, TheSplashsTrackStopsUnlessTheLevelPlaysIt) {
    // Seeds from 1 on until one level picks the splash's own track and one another.
    bool keptOnce = false, stoppedOnce = false;
    // The loop stops as soon as both outcomes have been seen, or after 40 seeds.
    for (std::uint32_t seed = 1; seed <= 40 && !(keptOnce && stoppedOnce); ++seed) {
        SCOPED_TRACE(seed);
        Platform::SeedRandom(seed);
        TestSupport::FakeSoundLibrary& fresh = soundScope.Install([](TestSupport::FakeSoundLibrary&) {});
        Store().GetLevelRequest().MusicList.clear();
        Store().GetCommandLine() = "Entryway_1_1";
        // Starts the splash track before the level, as a menu would. PlayMusic returns its
        // channel, which must be valid to be looked up later.
        const int splash = Core::CGameSound::Instance().PlayMusic(CGameScreen::IntroMusic, true);
        ASSERT_GE(splash, 0);
        THolder<RecordingGameScreen> screen = Open();
        ASSERT_TRUE(screen->GetBoard());
        // Runs past the menu music fade-out time, so a stopped splash track has fully ended.
        RunSeconds(CGameScreen::MenuMusicFadeOut + 0.5f);
        const bool kept = screen->GetCurrentMusic().Name == CGameScreen::IntroMusic;
        (kept ? keptOnce : stoppedOnce) = true;
        // The splash channel is still playing exactly when the level chose that same track.
        EXPECT_EQ(fresh.Channels().at(splash).status == Platform::ChannelPlaying, kept);
        EXPECT_EQ(Core::CGameSound::Instance().IsPlaying(CGameScreen::IntroMusic), kept);
        Core::UI::CScreenManager::Instance().CloseAll();
    }
    EXPECT_TRUE(keptOnce);
    EXPECT_TRUE(stoppedOnce);
}

TEST_F(GameScreenTest, TheCursorReachesTheBoardOnlyWhenItMovesAndTheCheatKeysActOnlyInCheatMode) {
    THolder<RecordingGameScreen> screen = Open();
    const THolder<CISpyBoard> board = screen->GetBoard();
    // Moving the mouse yields one BE_MouseMove. Idle frames with the cursor unchanged do not
    // repeat it; only a new position does.
    engine.Script().Mouse(300, 200);
    Frame();
    EXPECT_EQ(Seen(BE_MouseMove), 1);
    RunSeconds(0.1f);
    EXPECT_EQ(Seen(BE_MouseMove), 1);
    engine.Script().Mouse(310, 200);
    Frame();
    EXPECT_EQ(Seen(BE_MouseMove), 2);

    // Without the code the keys do nothing.
    screen->OnChar(L'+');
    screen->OnChar(L'u');
    EXPECT_EQ(screen->GetTimeScale(), 1.0f);
    EXPECT_EQ(board->GetState(), BS_Playing);

    TypeCheatCode();
    // As the expected values show, each '+' multiplies the time scale by ten (1 to 10 to 100) and
    // '-' divides it (100 to 10).
    screen->OnChar(L'+');
    screen->OnChar(L'+');
    EXPECT_FLOAT_EQ(screen->GetTimeScale(), 100.0f);
    screen->OnChar(L'-');
    EXPECT_FLOAT_EQ(screen->GetTimeScale(), 10.0f);
    // 'z' raises BE_FindRandomItem and 'h' raises BE_HintRequested, each exactly once.
    screen->OnChar(L'z');
    screen->OnChar(L'h');
    EXPECT_EQ(Seen(BE_FindRandomItem), 1);
    EXPECT_EQ(Seen(BE_HintRequested), 1);
    // After 'a', the board holds two level statistic entries.
    screen->OnChar(L'a');
    EXPECT_EQ(board->GetLevelStats().size(), 2u);
}

TEST_F(GameScreenTest, TheHintAndMenuButtonsRespectTheButtonLockAndASaleReachesTheBoard) {
    THolder<RecordingGameScreen> screen = Open();
    const THolder<CISpyBoard> board = screen->GetBoard();
    const auto hud = screen->GetHud();
    // Cleared so that events raised while the screen was built are not counted.
    g_log.clear();
    screen->OnHintButton(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
    EXPECT_EQ(Seen(BE_HintRequested), 1);
    // The BL_Buttons lock disables the menu button. Hint and menu presses then raise nothing and
    // open no menu until the lock is removed.
    board->AddLock(BL_Buttons);
    EXPECT_FALSE(hud->GetMenuButton()->IsEnabled());
    screen->OnHintButton(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
    screen->OnMenuButton(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
    EXPECT_EQ(Seen(BE_HintRequested), 1);
    EXPECT_FALSE(screen->GetIngameMenu());
    board->RemoveLock(BL_Buttons);
    EXPECT_TRUE(hud->GetMenuButton()->IsEnabled());

    // A sale of 12 in the market window reaches the board as BE_GoodSold, and the window is then
    // hover-locked.
    hud->GetMarketWindow()->GetSoldEvent().Invoke(12);
    ASSERT_EQ(Seen(BE_GoodSold), 1);
    EXPECT_TRUE(hud->GetMarketWindow()->IsHoverLocked());
}

TEST_F(GameScreenTest, AWinWaitsForTheBoardThenRecordsTheLevelAndOpensTheStatistics) {
    Store().GetCommandLine().clear();
    Player().NextLevel = "Entryway_1_1";
    CLevelRequest& request = Store().GetLevelRequest();
    // These request values are read back after the win. The level's rules may change them before
    // the result is recorded.
    request.SecondValue = 10;
    request.ThirdValue = 20;
    request.FourthValue = 5;
    request.FifthValue = 7;
    THolder<RecordingGameScreen> screen = Open();
    const THolder<CISpyBoard> board = screen->GetBoard();
    RunSeconds(0.3f);
    sound.ClearCalls();

    // The wait action stands for an item still in flight. The win must wait for the board's
    // actions to finish.
    board->RunAction(Core::CWaitAction::Create(0.5f));  // a found item still flying
    board->SetState(BS_Won);
    // At once the win sound plays, the LevelWon lock is set, the market closes, the win animation
    // goes on top and the music stops.
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"hogame_win"}));
    EXPECT_TRUE(board->IsLocked(BL_LevelWon));
    EXPECT_EQ(screen->GetHud()->GetMarketWindow()->GetMode(), MM_Closed);
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CIspyWinAnim>(screen->GetChildren().back()));
    EXPECT_TRUE(screen->GetCurrentMusic().Name.empty());

    // The 0.5 s action is over, but the level is not finished while the win sound is still
    // playing.
    RunSeconds(0.6f);  // the flight is over, the win sound still plays
    EXPECT_FALSE(screen->IsLevelFinished());
    EXPECT_TRUE(Player().LevelResults.empty());
    // The level's rules have written their money into the request by now.
    const float money = static_cast<float>(request.SecondValue + request.ThirdValue + request.FourthValue + request.FifthValue);
    EXPECT_GE(money, 7.0f);
    // Ending the win sound is what lets the finish go ahead.
    EndSound("hogame_win");
    RunUntil([&] { return screen->IsLevelFinished(); });
    ASSERT_TRUE(screen->IsLevelFinished());
    const auto result = Player().LevelResults.find("Entryway_1_1");
    ASSERT_NE(result, Player().LevelResults.end());
    EXPECT_EQ(result->second.Kind, 0);
    EXPECT_EQ(result->second.Money, money);
    EXPECT_EQ(Player().PlayedScenes, (std::vector<std::string>{"Entryway_1_1"}));
    EXPECT_EQ(request.FifthValue, 0);  // paid once
    ASSERT_TRUE(screen->GetFader());
    EXPECT_TRUE(screen->GetLevelStatsScreen());
    RunSeconds(0.55f);
    // 0.55 s after the statistics open, the fader's alpha is about half.
    EXPECT_NEAR(screen->GetFader()->GetAlpha(), 0.5f, 0.01f);
}

// A level started from the command line records no result and no played scene. It returns to the
// main menu and clears the command line.
TEST_F(GameScreenTest, AWinOfACommandLineLevelRecordsNothingAndGoesToTheMainMenu) {
    THolder<RecordingGameScreen> screen = Open();
    screen->GetBoard()->SetState(BS_Won);
    EndSound("hogame_win");
    RunUntil([&] { return screen->IsLevelFinished(); });
    EXPECT_TRUE(screen->IsLevelFinished());
    EXPECT_TRUE(Player().LevelResults.empty());
    EXPECT_TRUE(Player().PlayedScenes.empty());
    RunSeconds(1.2f);
    EXPECT_TRUE(OpenScreenOf<CMainMenuScreen>());
    EXPECT_FALSE(OpenScreenOf<CGameScreen>());
    EXPECT_TRUE(Store().GetCommandLine().empty());  // played once
}

// Waits for the lose dialog, which the screen opens some frames after the state change.
TEST_F(GameScreenTest, ALossOpensTheLoseDialogOnceAndSkipRecordsNoMoney) {
    Store().GetCommandLine().clear();
    Player().NextLevel = "Entryway_1_1";
    THolder<RecordingGameScreen> screen = Open();
    screen->GetBoard()->SetState(BS_Lost);
    RunUntil([&] { return bool(screen->GetLoseScreen()); });
    const THolder<CLooseScreen> lose = screen->GetLoseScreen();
    ASSERT_TRUE(lose);
    // Enabled again while lost, the screen opens no second dialog.
    screen->SetEnabled(true);
    RunSeconds(0.2f);
    EXPECT_EQ(screen->GetLoseScreen().Get(), lose.Get());
    int loseDialogs = 0;
    for (const auto& open : Core::UI::CScreenManager::Instance().GetScreens())
        if (Core::HolderDynamicCast<CLooseScreen>(open)) ++loseDialogs;
    EXPECT_EQ(loseDialogs, 1);

    // Skip removes the dialog and records the level with zero money, adds it to the played scenes
    // and sets the quest offer.
    lose->OnSkip(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
    EXPECT_FALSE(screen->GetLoseScreen());
    const auto result = Player().LevelResults.find("Entryway_1_1");
    ASSERT_NE(result, Player().LevelResults.end());
    EXPECT_EQ(result->second.Money, 0.0f);
    EXPECT_EQ(Player().PlayedScenes, (std::vector<std::string>{"Entryway_1_1"}));
    EXPECT_TRUE(Player().OfferQuestsPending);  // the mansion offers quests after a lost level too
    RunSeconds(1.2f);
    // With no mini-game due, the level goes to the main screen.
    EXPECT_TRUE(OpenScreenOf<CMainScreen>());  // no mini-game is due
}

TEST_F(GameScreenTest, ClosingEveryScreenOverADialogOfTheLevelRecordsNothing) {
    // The lose dialog, the statistics after a win, and the in-game menu with
    // its question: each left unanswered as the game quits.
    enum Dialog { Lose, Statistics, Menu, Question };
    // Each case reaches one dialog, then closes every screen as quitting would. Afterwards no
    // result, played scene or inventory item may be recorded, and no screen may remain.
    for (Dialog dialog : {Lose, Statistics, Menu, Question}) {
        SCOPED_TRACE(dialog);
        Store().GetCommandLine().clear();
        Player().NextLevel = "Entryway_1_1";
        Player().Inventory.clear();
        THolder<RecordingGameScreen> screen = Open();
        RunSeconds(0.3f);
        if (dialog == Lose) {
            screen->GetBoard()->SetState(BS_Lost);
            RunUntil([&] { return bool(screen->GetLoseScreen()); });
            ASSERT_TRUE(screen->GetLoseScreen());
        } else if (dialog == Statistics) {
            screen->GetBoard()->GetLevelStats() = {{L"Vase", 50}};
            screen->GetBoard()->SetState(BS_Won);
            EndSound("hogame_win");
            RunUntil([&] { return bool(screen->GetLevelStatsScreen()); });
            ASSERT_TRUE(screen->GetLevelStatsScreen());
            // The win writes its own record before the statistics open. It is cleared so that only
            // writes made during closing are checked.
            Player().LevelResults.clear();  // the win's own record
            Player().PlayedScenes.clear();
        } else {
            screen->OnMenuButton(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
            RunSeconds(0.7f);
            ASSERT_TRUE(screen->GetIngameMenu());
            if (dialog == Question) {
                screen->GetIngameMenu()->OnQuit(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
                RunSeconds(0.7f);
                ASSERT_TRUE(screen->GetConfirmation());
            }
        }
        Core::UI::CScreenManager::Instance().CloseAll();
        RunSeconds(1.2f);
        EXPECT_TRUE(Player().LevelResults.empty());
        EXPECT_TRUE(Player().PlayedScenes.empty());
        EXPECT_TRUE(Player().Inventory.empty());
        EXPECT_TRUE(Core::UI::CScreenManager::Instance().GetScreens().empty());
        CTransitionQueue::Instance().Clear();
    }
}

// The statistics pay a reward whose wait was cut short as they close, which
// is after the level's money label went with the level: it is credited, and
// the gone label is not rebuilt outside any tree.
TEST_F(GameScreenTest, MoneyPaidAsTheLevelClosesIsCreditedWithoutTouchingItsGoneLabel) {
    Store().GetCommandLine().clear();
    Player().NextLevel = "Entryway_1_1";
    THolder<RecordingGameScreen> screen = Open();
    RunSeconds(0.3f);
    screen->GetBoard()->GetLevelStats() = {{L"Vase", 50}};
    screen->GetBoard()->SetState(BS_Won);
    EndSound("hogame_win");
    RunUntil([&] { return bool(screen->GetLevelStatsScreen()); });
    const THolder<CLevelStatsScreen> stats = screen->GetLevelStatsScreen();
    ASSERT_TRUE(stats);
    // The label is held before closing. Once the level is gone, the label has no children.
    const THolder<Core::CLabel> label = screen->GetHud()->GetMoney()->GetMoneyLabel();
    Core::UI::CScreenManager::Instance().CloseAll();
    ASSERT_TRUE(label->GetChildren().empty());

    const float money = Player().Money;
    // The money event fires after the screens have closed. It is still credited to the player, and
    // the label is not rebuilt.
    stats->GetMoneyEarnedEvent().Invoke(10);
    EXPECT_FLOAT_EQ(Player().Money, money + 10);
    EXPECT_TRUE(label->GetChildren().empty());
    CTransitionQueue::Instance().Clear();
}

TEST_F(GameScreenTest, ReplayingALostLevelBuildsTheLevelAgainAndRecordsNothing) {
    THolder<RecordingGameScreen> screen = Open();
    screen->GetBoard()->SetState(BS_Lost);
    RunUntil([&] { return bool(screen->GetLoseScreen()); });
    ASSERT_TRUE(screen->GetLoseScreen());
    // Replay builds the same level on a new screen, a different object from the old one. Nothing
    // is recorded for the lost attempt.
    screen->GetLoseScreen()->OnReplay(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
    RunSeconds(1.2f);
    const THolder<CGameScreen> fresh = OpenScreenOf<CGameScreen>();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.Get(), screen.Get());
    EXPECT_TRUE(Player().LevelResults.empty());
}

TEST_F(GameScreenTest, AnsweringNoToLeavingHidesTheFaderAndEnablesTheScreen) {
    THolder<RecordingGameScreen> screen = Open();
    RunSeconds(0.3f);
    screen->OnMenuButton(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
    const THolder<CIngameMenuScreen> menu = screen->GetIngameMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(screen->GetFader());
    RunSeconds(0.7f);
    menu->OnQuit(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
    RunSeconds(0.7f);
    EXPECT_FALSE(screen->GetIngameMenu());
    const THolder<CConfirmScreen> confirm = screen->GetConfirmation();
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(screen->GetFader());
    // While the confirmation is open, SetEnabled(true) has no effect.
    screen->SetEnabled(true);
    EXPECT_FALSE(screen->IsEnabled());  // not while the question is open

    // Answering no closes the question, removes the fader and enables the screen. The level stays
    // open.
    confirm->OnNo(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
    EXPECT_FALSE(screen->GetConfirmation());
    EXPECT_FALSE(screen->GetFader());
    EXPECT_TRUE(screen->IsEnabled());
    RunSeconds(0.6f);
    EXPECT_TRUE(OpenScreenOf<CGameScreen>());
}

TEST_F(GameScreenTest, QuittingResetsAPendingCatalogItemAndLeavesForTheMainMenu) {
    CUpgradeItemInfo item;
    item.Name = L"Fountain";
    item.Index = 3;
    // ExtendIndexedLists grows the player's lists so that UpgradeState(3) exists for the item
    // added here.
    CGameData::Instance().UpgradeItems = {item};
    Player().ExtendIndexedLists();
    struct Case {
        const wchar_t* pending;
        int16_t stateAfter;
    } cases[] = {{L"Fountain", 0}, {L"no such item", -1}};  // an unknown name touches no state
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.pending)));
        Store().GetCommandLine() = "Entryway_1_1";
        *Player().UpgradeState(item.Index) = -1;
        Player().FlagLists[FlagList::UnlockedUpgradeItem] = {c.pending};
        THolder<RecordingGameScreen> screen = Open();
        screen->OnMenuButton(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
        RunSeconds(0.7f);
        ASSERT_TRUE(screen->GetIngameMenu());
        screen->GetIngameMenu()->OnQuit(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
        RunSeconds(0.7f);
        ASSERT_TRUE(screen->GetConfirmation());
        // Quitting sets the pending known item back to 0. An unknown name leaves the state at -1.
        // In both cases the pending list is emptied.
        screen->GetConfirmation()->OnYes(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
        EXPECT_EQ(*Player().UpgradeState(item.Index), c.stateAfter);
        EXPECT_TRUE(Player().FlagLists[FlagList::UnlockedUpgradeItem].empty());
        RunSeconds(1.2f);
        EXPECT_TRUE(OpenScreenOf<CMainMenuScreen>());
        EXPECT_FALSE(OpenScreenOf<CGameScreen>());
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
}

TEST_F(GameScreenTest, AFoundCatalogOpensItsDialogOverTheLevelUnderTheFader) {
    THolder<RecordingGameScreen> screen = Open();
    screen->ShowCatalogUnlock();
    EXPECT_TRUE(screen->GetCatalogDialog());
    ASSERT_TRUE(screen->GetFader());
    // The fader sits FaderLayer above the HUD's layer.
    EXPECT_EQ(screen->GetFader()->GetLayer(), screen->GetHud()->GetLayer() + CGameScreen::FaderLayer);
    RunSeconds(0.7f);
    // After OK and 1.5 s, the dialog and the fader are gone and the screen accepts input again.
    screen->GetCatalogDialog()->OnOk(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
    RunSeconds(1.5f);
    EXPECT_FALSE(screen->GetCatalogDialog());
    EXPECT_FALSE(screen->GetFader());
    EXPECT_TRUE(screen->IsEnabled());
}

TEST_F(GameScreenTest, ALevelLeftAfterSecondSceneOpensTheDueMiniGame) {
    Store().GetCommandLine().clear();
    Player().NextLevel = "Entryway_1_1";
    // With one scene already played, this level is the second. MiniGamePosition 0 makes "Pool_2_3"
    // the next mini-game.
    Player().PlayedScenes = {"Attic_1_1"};
    Player().MiniGameLevels = {"Pool_2_3", "Pool_2_4"};
    Player().MiniGamePosition = 0;
    THolder<RecordingGameScreen> screen = Open();
    ASSERT_EQ(Store().GetNextMiniGame(), "Pool_2_3");
    screen->GetBoard()->SetState(BS_Lost);
    RunUntil([&] { return bool(screen->GetLoseScreen()); });
    screen->GetLoseScreen()->OnSkip(nullptr, Core::Vector2(0, 0), Core::Input::Key(1));
    RunSeconds(0.1f);
    const THolder<CMiniGameScreen> game = OpenScreenOf<CMiniGameScreen>();
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->GetCore());
    // The mini-game opens at level 3, matching the last piece of "Pool_2_3".
    EXPECT_EQ(game->GetCore()->GetLevel(), 3);
}

}  // namespace
