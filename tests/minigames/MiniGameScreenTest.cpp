// The mini-game screen with a stub core whose state, reward and workers a
// test sets: creating and placing the core, refusals, the end of a won or
// lost game in story play and in a replay, skip and reset with their
// questions, the music, the command-line mode and the developer keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <typeindex>

#include "core/actions/WaitActions.h"
#include "core/sound/GameSound.h"
#include "core/UI/CreateScreen.h"
#include "core/input/InputManager.h"
#include "core/UI/ScreenManager.h"
#include "game/data/GameData.h"
#include "game/data/GameDataFile.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "hub/MainScreen.h"
#include "minigames/MiniGameKinds.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/PuzzlesScreen.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"
#include "screens/ConfirmScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/RewardScreen.h"
#include "support/MiniGameHost.h"
#include "support/TestSupport.h"

namespace {

using Core::THolder;
using Core::Vector2;

// Stands in for a game's core: each Update is counted and, with winInUpdate set, completes the
// game inside that frame. GetReward gives an amount of 75, which the won story test reads back.
// Set reaches the protected SetState so a test can force a state such as Lost.
class StubCore : public CMiniGameCoreBase {
public:
    // The index is kept apart from the level passed to the base, so GetGameIndex reports whatever
    // index the screen asked for.
    StubCore(int32_t level, int32_t index) : CMiniGameCoreBase(level), index(index) {}
    void Update(float) override {
        ++updates;
        if (winInUpdate) Complete();
    }
    void Reset() override { ++resets; }
    void OnExtraButton() override {}
    void OnClick(Vector2 at) override { clicks.push_back(at); }
    void OnComplete() override {}
    int32_t GetGameIndex() override { return index; }
    CRewardInfo GetReward() override {
        CRewardInfo reward;
        reward.Kind = CRewardInfo::KindAmount;
        reward.Amount = 75;
        return reward;
    }
    void OnSkip() override { ++skips; }
    void Set(int32_t state) { SetState(state); }

    int32_t index;
    // A test compares these counts before and after a step to show whether the core was driven,
    // reset or skipped.
    int updates = 0, resets = 0, skips = 0;
    bool winInUpdate = false;
    std::vector<Vector2> clicks;
};

// The real screen with the stub in place of the game's core.
class StubScreen : public CMiniGameScreen {
public:
    THolder<StubCore> stub;
    // Calls the base class's factory by name, past the override, so a test can check the real
    // cores while the screen itself uses the stub.
    THolder<CMiniGameCoreBase> RealCore(int32_t index, int32_t level) { return CMiniGameScreen::CreateCore(index, level); }

protected:
    THolder<CMiniGameCoreBase> CreateCore(int32_t index, int32_t level) override {
        // Gives no core for 5, a negative index or one above 20, the same indices the real factory
        // refuses below, so the screen's refusal path also runs with the stub.
        if (index < 0 || index > 20 || index == 5) return nullptr;
        stub = THolder<StubCore>(new StubCore(level, index));
        return stub;
    }
};

class MiniGameScreenTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        CProfileManager::ResetForTests();
        CTrophies::ResetForTests();
        CCheatClass::ResetForTests();
        Core::CGameSound::Instance().SetSuppressed(false);
        // Index 7 is named "A_B", with an underscore of its own, so a scene key such as "A_B_2"
        // splits into three parts and still names game 7.
        CGameData::Instance().Lists.MiniGameList = {{"Minigame_Memory", 0}, {"A_B", 7}, {"Minigame_Trivia", 18}};
        // A selected player is needed because Player() reads the current one, and results,
        // trophies and levels played are checked on it.
        Store().CreatePlayer(L"Ann", false);
        Store().SelectPlayer(L"Ann", false);
    }
    void TearDown() override {
        // Screens and queued transitions go first, so the next test starts with neither.
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
        CProfileManager::ResetForTests();
        CTrophies::ResetForTests();
        CCheatClass::ResetForTests();
        MiniGameHostTest::TearDown();
    }
    static CProfileManager& Store() { return CProfileManager::Instance(); }
    static CPlayerProfile& Player() { return Store().GetCurrentPlayer(); }
    static int32_t TrophyCount(uint32_t t) { return Player().TrophyCounters[t]; }

    // Starts in story play at level 0 of game 0 unless told otherwise; the stub that CreateGame
    // makes is then in game->stub.
    THolder<StubScreen> Open(int32_t index = 0, int32_t level = 0, bool replay = false) {
        THolder<StubScreen> game = Core::UI::CreateScreen<StubScreen>();
        game->CreateGame(index, level, replay);
        return game;
    }

    template <class T>
    static int Count() {
        int count = 0;
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (Core::HolderDynamicCast<T>(screen)) ++count;
        return count;
    }
    template <class T>
    static THolder<T> OpenScreenOf() {
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (auto found = Core::HolderDynamicCast<T>(screen)) return found;
        return nullptr;
    }
    // Runs until the screen is gone and something else is open; the new one's class.
    template <class T>
    bool LeftFor(const THolder<CMiniGameScreen>& game, float limit = 3) {
        // Runs at most limit / kFrameTime frames and stops early once no mini-game screen of any
        // kind is open, so a replacement mini-game screen keeps it running. It returns true only
        // if none remains and a screen of T is open.
        for (int i = 0; i < static_cast<int>(limit / kFrameTime) && Count<CMiniGameScreen>() > 0; ++i) Frame();
        (void)game;
        return Count<CMiniGameScreen>() == 0 && bool(OpenScreenOf<T>());
    }

    TestSupport::TempDir saves;
    // Members are built in declaration order, so the temporary directory exists before
    // XDG_DATA_HOME is pointed at it for the fixture's lifetime.
    TestSupport::EnvScope dataHome{"XDG_DATA_HOME", saves.Path().string()};
    Platform::DebugCapture debug;
};

TEST_F(MiniGameScreenTest, TheCoreIsPlacedInThePlayAreaAndDrivenWhileUnlocked) {
    THolder<StubScreen> game = Open(7, 2);
    const THolder<StubCore> core = game->stub;
    // The play area as the core sees it: x runs from -466 to 474 and y from -344 to 268.
    const Core::Rect play = core->GetPlayRect();
    EXPECT_NEAR(play.minX, -466, 1e-3);
    EXPECT_NEAR(play.maxX, 474, 1e-3);
    EXPECT_NEAR(play.minY, -344, 1e-3);
    EXPECT_NEAR(play.maxY, 268, 1e-3);
    EXPECT_EQ(core->GetRoot()->GetParent(), game.Get());
    // The core's root hangs under the screen, 30 layers above it.
    EXPECT_EQ(core->GetRoot()->GetLayer(), game->GetLayer() + 30);
    EXPECT_EQ(game->GetHelpLabel()->GetText(), Core::GetText(L"minigame_7_help", L"Help"));
    EXPECT_EQ(game->GetSkipButton()->GetCaptionLabel()->GetText(), Core::GetText(L"BtnSkip", L"UI"));
    EXPECT_EQ(game->GetResetButton()->GetCaptionLabel()->GetText(), Core::GetText(L"BtnReset", L"UI"));
    EXPECT_EQ(game->GetFramePicture()->GetAlpha(), 1.0f);
    // Level 2 is recorded under the key ending in 3, because the result key's number is the
    // zero-based level plus one.
    EXPECT_EQ(game->GetResultKey(), "A_B_3");

    Click({300, 300});
    Frames(3);
    ASSERT_EQ(core->clicks.size(), 1u);
    EXPECT_EQ(core->clicks[0], Vector2(300, 300));
    const int updates = core->updates;
    EXPECT_GE(updates, 4);
    // With the input lock on, a further Click neither updates the core nor passes it the click.
    core->SetInputLock(true);
    Click({300, 300});
    EXPECT_EQ(core->updates, updates);
    EXPECT_EQ(core->clicks.size(), 1u);

    // The spot-the-difference game uncovers its own frame.
    EXPECT_EQ(Open(3)->GetFramePicture()->GetAlpha(), 0.0f);
}

TEST_F(MiniGameScreenTest, EveryGameIndexMakesItsOwnCore) {
    THolder<StubScreen> game = Open();
    ASSERT_EQ(MiniGameKinds().size(), 20u);
    for (const CMiniGameKind& kind : MiniGameKinds()) {
        SCOPED_TRACE(kind.name);
        THolder<CMiniGameCoreBase> core = game->RealCore(kind.index, 0);
        ASSERT_TRUE(core);
        EXPECT_EQ(std::type_index(typeid(*core)), std::type_index(*kind.core));
        EXPECT_EQ(core->GetGameIndex(), kind.index);
        core->GetRoot()->Destroy();  // never shown, so nothing else takes it apart
    }
    // 5 lies inside the range but still yields no core, as do 21 and -1 outside it.
    for (int32_t none : {5, 21, -1}) EXPECT_FALSE(game->RealCore(none, 0)) << none;
}

TEST_F(MiniGameScreenTest, ASceneKeyNamesTheGameAndTheLevelAsItStands) {
    THolder<StubScreen> game = Core::UI::CreateScreen<StubScreen>();
    // The key's last part is taken as the level as it stands, 2, while the result key is built one
    // higher as "A_B_3". A start from a key is story play, not a replay.
    game->StartFromSceneKey("A_B_2");
    ASSERT_TRUE(game->stub);
    EXPECT_EQ(game->stub->GetGameIndex(), 7);
    EXPECT_EQ(game->stub->GetLevel(), 2);
    EXPECT_FALSE(game->IsReplay());
    EXPECT_EQ(game->GetResultKey(), "A_B_3");
}

TEST_F(MiniGameScreenTest, RefusedGamesAreReportedAndLeaveAsASkipWithNothingRecorded) {
    struct RealScreen : CMiniGameScreen {};
    // Each case is one way to be refused: an unknown index, a key with too few parts, or a level
    // the real memory game cannot play. The stub field picks either the stub screen or one with
    // the real factory.
    const struct {
        const char* name;
        int32_t index;
        const char* key;  // else CreateGame
        const char* report;
        bool stub;
    } cases[] = {
        {"index 5", 5, nullptr, "no mini-game has the index 5", true},
        {"index 21", 21, nullptr, "no mini-game has the index 21", true},
        {"two parts", 0, "A_2", "fewer than three parts", true},
        {"an unplayable level", 0, nullptr, "level 3 of mini-game 0 cannot be played", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        debug.Clear();
        THolder<CMiniGameScreen> game;
        if (c.stub) game = Core::UI::CreateScreen<StubScreen>();
        else game = Core::UI::CreateScreen<RealScreen>();  // the memory table is empty
        if (c.key) game->StartFromSceneKey(c.key);
        else game->CreateGame(c.index, 3, false);
        // Each refusal is reported exactly once. After one frame the screen is disabled and leaves
        // for the main screen, with no result and no trophy.
        EXPECT_TRUE(game->IsRefused());
        EXPECT_EQ(debug.Count(c.report), 1) << debug.Joined();
        Frame();
        EXPECT_FALSE(game->IsEnabled());
        EXPECT_TRUE(LeftFor<CMainScreen>(game));
        EXPECT_TRUE(Player().LevelResults.empty());
        EXPECT_EQ(TrophyCount(Trophy::MiniGameLeftWithoutSkip), 0);
        // Cleared here, as TearDown would do, so the next case's LeftFor sees only its own
        // screens.
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
}

TEST_F(MiniGameScreenTest, ALostGameIsReplacedOnceWhenTheMainWorkerIsIdle) {
    // A replay of level 4 of game 7, with the core's main worker busy for 0.25 s.
    THolder<StubScreen> game = Open(7, 4, true);
    game->stub->RunAction(Core::CWaitAction::Create(0.25f));
    // The game is lost while the worker is busy: at 0.2 s nothing has happened yet, and by 0.3 s
    // the screen is disabled.
    game->stub->Set(CMiniGameCoreBase::Lost);
    RunSeconds(0.2f);
    EXPECT_EQ(Count<CMiniGameScreen>(), 1);
    EXPECT_TRUE(game->IsEnabled());
    RunSeconds(0.1f);
    EXPECT_FALSE(game->IsEnabled());
    Frames(20);
    // There are two mini-game screens, the lost one and exactly one replacement for the same game
    // and level, again started as a replay.
    ASSERT_EQ(Count<CMiniGameScreen>(), 2);
    THolder<CMiniGameScreen> next;
    for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
        if (auto found = Core::HolderDynamicCast<CMiniGameScreen>(screen); found && found != game) next = found;
    ASSERT_TRUE(next && next->GetCore());
    EXPECT_EQ(next->GetCore()->GetGameIndex(), 7);
    EXPECT_EQ(next->GetCore()->GetLevel(), 4);
    EXPECT_TRUE(next->IsReplay());
    EXPECT_FALSE(game->IsCompletionShown());
}

TEST_F(MiniGameScreenTest, AWonStoryGameIsRecordedRewardedAndLeavesForTheMansion) {
    THolder<StubScreen> game = Open(7, 2);
    RunSeconds(0.2f);
    // Music is playing 0.2 s in; the win must silence it.
    ASSERT_FALSE(game->GetMusic().Name.empty());
    // The completion place's children are counted first, so the one the win animation adds can be
    // seen.
    const std::size_t places = game->GetCompletionPlace()->GetChildren().size();
    game->stub->RunAction(Core::CWaitAction::Create(0.25f));
    // The win comes from the core's own Update on the next frame, while the worker still has 0.25
    // s left to run.
    game->stub->winInUpdate = true;
    Frame();
    // The frame of the win: buttons off and the music fading; the end waits for the worker.
    EXPECT_FALSE(game->GetSkipButton()->IsEnabled());
    EXPECT_FALSE(game->GetResetButton()->IsEnabled());
    EXPECT_TRUE(game->GetMusic().Name.empty());
    EXPECT_FALSE(game->IsCompletionShown());
    RunSeconds(0.25f);
    ASSERT_TRUE(game->IsCompletionShown());
    // Level 2 is again recorded under "A_B_3", with Kind 2 and the level number as given, 2. The
    // stub's reward of 75 lands in the level request's FifthValue.
    const auto result = Player().LevelResults.find("A_B_3");
    ASSERT_NE(result, Player().LevelResults.end());
    EXPECT_TRUE(result->second.Won);
    EXPECT_EQ(result->second.Kind, 2);
    EXPECT_EQ(result->second.LevelNumber, 2);
    EXPECT_EQ(Player().LevelsPlayed, 1);
    EXPECT_EQ(Store().GetLevelRequest().FifthValue, 75);
    EXPECT_EQ(TrophyCount(Trophy::MiniGameCompleted), 1);
    EXPECT_EQ(PlayCount("minigame_win"), 1);
    EXPECT_EQ(game->GetCompletionPlace()->GetChildren().size(), places + 1);

    // The reward window appears between 3.8 and 4.1 s after the completion shows.
    RunSeconds(3.8f);
    EXPECT_FALSE(game->GetRewardWindow());
    RunSeconds(0.3f);
    const THolder<CRewardScreen> reward = game->GetRewardWindow();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->GetCaptionLabel()->GetText(), Core::GetText(L"RewardPuzzleCompletedCaption", L"UI"));
    RunSeconds(2);
    EXPECT_EQ(Count<CMiniGameScreen>(), 1);  // until the player confirms the reward
    EXPECT_EQ(TrophyCount(Trophy::MiniGameLeftWithoutSkip), 0);
    reward->OnOk(nullptr, Vector2(), 0);
    EXPECT_TRUE(LeftFor<CMainScreen>(game, 4));
    // The trophy for leaving without a skip counts only once the screen has actually left.
    EXPECT_EQ(TrophyCount(Trophy::MiniGameLeftWithoutSkip), 1);
}

TEST_F(MiniGameScreenTest, AWonReplayWritesTheResultOnlyAndReturnsToTheGallery) {
    const struct {
        int32_t index;
        // Game 7 adds a win animation to the completion place, while game 18 adds none.
        bool winAnimation;
    } cases[] = {{7, true}, {18, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Player().LevelResults.clear();
        THolder<StubScreen> game = Open(c.index, 0, true);
        const int played = PlayCount("minigame_win");
        const std::size_t places = game->GetCompletionPlace()->GetChildren().size();
        // Completed directly with no worker action pending, so the completion shows on the next
        // frame.
        game->stub->Complete();
        Frame();
        ASSERT_TRUE(game->IsCompletionShown());
        EXPECT_EQ(game->GetCompletionPlace()->GetChildren().size(), places + (c.winAnimation ? 1u : 0u));
        EXPECT_EQ(PlayCount("minigame_win"), played + 1);
        ASSERT_EQ(Player().LevelResults.size(), 1u);
        EXPECT_TRUE(Player().LevelResults.begin()->second.Won);
        // A replay writes the won result but counts neither a level played nor the story trophy.
        // Only the replay-won trophy counts, reaching two after both cases.
        EXPECT_EQ(Player().LevelsPlayed, 0);
        EXPECT_EQ(TrophyCount(Trophy::MiniGameCompleted), 0);
        // The gallery is not open yet 3.9 s after the win; LeftFor then waits for it, and no
        // reward window was made.
        RunSeconds(3.9f);
        EXPECT_EQ(Count<CPuzzlesScreen>(), 0);
        EXPECT_TRUE(LeftFor<CPuzzlesScreen>(game));
        EXPECT_FALSE(game->GetRewardWindow());
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
    EXPECT_EQ(TrophyCount(Trophy::MiniGameReplayWon), 2);
    EXPECT_EQ(TrophyCount(Trophy::MiniGameLeftWithoutSkip), 0);
}

TEST_F(MiniGameScreenTest, ResetAsksOnlyOnItsFirstPressAndTheGameStandsStillMeanwhile) {
    THolder<StubScreen> game = Open(7);
    const THolder<StubCore> core = game->stub;
    // A 10 s wait keeps one action on the worker, to show that the worker does not advance while
    // the question is up.
    const THolder<Core::CActionBase> pending = core->RunAction(Core::CWaitAction::Create(10));
    Frame();
    game->OnResetClicked(nullptr, Vector2(), 0);
    THolder<CConfirmScreen> question = game->GetResetConfirmation();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->GetTextLabel()->GetText(), Core::GetText(L"ConfirmResetMinigame", L"UI"));
    EXPECT_FALSE(game->IsEnabled());
    const int updates = core->updates;
    Click({300, 300});
    // A second of frames and a click arrive while the question is up: the core gets no update and
    // no click, and the wait stays pending.
    RunSeconds(1);
    EXPECT_EQ(core->updates, updates);
    EXPECT_TRUE(core->clicks.empty());
    EXPECT_EQ(core->GetMainWorker().GetActions().size(), 1u);
    question->OnNo(nullptr, Vector2(), 0);
    EXPECT_TRUE(game->IsEnabled());
    EXPECT_FALSE(game->GetResetConfirmation());
    EXPECT_EQ(core->resets, 0);

    game->OnResetClicked(nullptr, Vector2(), 0);
    EXPECT_FALSE(game->GetResetConfirmation());
    EXPECT_EQ(core->resets, 1);
}

TEST_F(MiniGameScreenTest, AConfirmedSkipRecordsOnlyInStoryPlayAndLeavesWithoutTheTrophy) {
    const struct {
        bool replay;
        bool recorded;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replay);
        Player().LevelResults.clear();
        THolder<StubScreen> game = Open(7, 1, c.replay);
        game->OnSkipClicked(nullptr, Vector2(), 0);
        const THolder<CConfirmScreen> question = game->GetSkipConfirmation();
        ASSERT_TRUE(question);
        EXPECT_EQ(question->GetTextLabel()->GetText(), Core::GetText(L"ConfirmSkipMinigame", L"UI"));
        RunSeconds(0.7f);
        question->OnYes(nullptr, Vector2(), 0);
        EXPECT_EQ(game->stub->skips, 1);
        EXPECT_FALSE(game->IsEnabled());  // stays so until it is closed
        // The skip of level 1 is stored under "A_B_2" as not won, in story play only. A replay
        // leaves for the gallery, and story play leaves for the main screen.
        EXPECT_EQ(Player().LevelResults.count("A_B_2"), c.recorded ? 1u : 0u);
        if (c.recorded) { EXPECT_FALSE(Player().LevelResults["A_B_2"].Won); }
        if (c.replay) EXPECT_TRUE(LeftFor<CPuzzlesScreen>(game));
        else EXPECT_TRUE(LeftFor<CMainScreen>(game));
        EXPECT_EQ(TrophyCount(Trophy::MiniGameLeftWithoutSkip), 0);
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
}

TEST_F(MiniGameScreenTest, ClosingEveryScreenOverTheSkipQuestionRecordsNothing) {
    THolder<StubScreen> game = Open(7, 1);
    game->OnSkipClicked(nullptr, Vector2(), 0);
    ASSERT_TRUE(game->GetSkipConfirmation());
    RunSeconds(0.7f);
    Core::UI::CScreenManager::Instance().CloseAll();
    // After the screens are closed under the question, no answer reaches the core, nothing is
    // recorded and no screen opens again.
    RunSeconds(1.2f);
    EXPECT_EQ(game->stub->skips, 0);
    EXPECT_TRUE(Player().LevelResults.empty());
    EXPECT_TRUE(Core::UI::CScreenManager::Instance().GetScreens().empty());
    CTransitionQueue::Instance().Clear();
}

TEST_F(MiniGameScreenTest, TheInGameTrackIsNeverTheLastOneStored) {
    const char* tracks[] = {"Ingame1Final", "Ingame3Final", "Ingame6Final"};
    for (const char* last : tracks) {
        // Twelve seeds for each stored last track, so several random choices must each avoid it.
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(last) + " " + std::to_string(seed));
            Platform::SeedRandom(seed);
            Store().GetLevelRequest().MusicList = last;
            THolder<StubScreen> game = Open(7);
            Frames(2);
            EXPECT_TRUE(game->GetMusic().Name.empty());  // 0.1 s after the screen is shown
            RunSeconds(0.1f);
            const std::string track = game->GetMusic().Name;
            EXPECT_NE(track, last);
            EXPECT_EQ(track.rfind("Ingame", 0), 0u) << track;
            // Destroying the screen leaves its track as the stored one, for the next screen to
            // avoid.
            game->Destroy();
            EXPECT_EQ(Store().GetLevelRequest().MusicList, track);
        }
    }
}

TEST_F(MiniGameScreenTest, CommandLineModeLeavesForTheMainMenuAndEndsWithTheScreen) {
    // A scene key on the command line sets command-line play; leaving then goes to the main menu,
    // empties the command line and records nothing.
    Store().GetCommandLine() = "A_B_1";
    THolder<StubScreen> game = Open(7, 1);
    game->Leave();
    EXPECT_TRUE(LeftFor<CMainMenuScreen>(game));
    EXPECT_TRUE(Store().GetCommandLine().empty());
    EXPECT_TRUE(Player().LevelResults.empty());
}

TEST_F(MiniGameScreenTest, DeveloperKeysRestartAtALevelOrWinOnlyInTheCheatMode) {
    THolder<StubScreen> game = Open(7, 1);
    // Without the developer mode, the digit and the win key do nothing.
    game->OnChar(L'3');
    game->OnChar(L'r');
    EXPECT_EQ(game->stub->GetState(), CMiniGameCoreBase::Playing);
    EXPECT_EQ(Count<CMiniGameScreen>(), 1);

    for (wchar_t c : std::wstring(CCheatClass::Instance().GetCode())) CCheatClass::Instance().OnChar(c);
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    game->OnChar(L'R');
    EXPECT_EQ(game->stub->GetState(), CMiniGameCoreBase::Won);

    // The digit 3 restarts at level 2 in a new screen, the last one opened, and disables the old
    // one. With the won screen still open, that makes three mini-game screens.
    THolder<StubScreen> other = Open(7, 1);
    other->OnChar(L'3');
    EXPECT_FALSE(other->IsEnabled());
    ASSERT_EQ(Count<CMiniGameScreen>(), 3);
    const auto& screens = Core::UI::CScreenManager::Instance().GetScreens();
    const auto last = Core::HolderDynamicCast<CMiniGameScreen>(screens.back());
    ASSERT_TRUE(last && last->GetCore());
    EXPECT_EQ(last->GetCore()->GetLevel(), 2);
}

// "r" is a letter of the code: typed as part of it while the mode is on, it
// only carries the code on (and switches the mode off), winning nothing.
TEST_F(MiniGameScreenTest, TheWinKeyTypedWithinTheCodeWinsNothing) {
    BindTheDeveloperMode();
    THolder<StubScreen> game = Open(7, 1);
    const std::wstring code = TypedDeveloperCode();
    ASSERT_NE(code.find(L'r'), std::wstring::npos);

    // Typing the code twice switches the mode on and then off again; its "r" wins nothing either
    // time.
    Type(code + code);
    EXPECT_FALSE(CCheatClass::Instance().IsCheatMode());
    EXPECT_EQ(game->stub->GetState(), CMiniGameCoreBase::Playing);
    // The code switches the mode on, and an "r" typed after it wins.
    Type(code + L"r");
    EXPECT_EQ(game->stub->GetState(), CMiniGameCoreBase::Won);
}

}  // namespace

namespace {

// The sample content: every game of its mini-game list starts at each of
// its eight levels from the gallery's call, and its core plays.
TEST_F(MiniGameScreenTest, EverySampleMiniGameStartsAtEachLevel) {
    // Reads the real data file in place of the three-game list from SetUp.
    ASSERT_TRUE(ReadGameDataFile(CGameData::Instance(), L"gamedata.bin"));
    const std::vector<CMiniGameInfo> games = CGameData::Instance().Lists.MiniGameList;
    ASSERT_EQ(games.size(), 20u);
    for (const CMiniGameInfo& info : games) {
        for (int32_t level = 0; level < 8; ++level) {
            SCOPED_TRACE(info.Name + " " + std::to_string(level));
            // A screen with the real factory, started as the gallery starts one: as a replay.
            const THolder<CMiniGameScreen> game = CreateMiniGameScreen();
            game->CreateGame(info.Index, level, true);
            EXPECT_FALSE(game->IsRefused()) << debug.Joined();
            ASSERT_TRUE(game->GetCore());
            EXPECT_EQ(game->GetCore()->GetGameIndex(), info.Index);
            Frames(2);
            EXPECT_TRUE(game->IsEnabled());
            game->Destroy();
        }
    }
}

}  // namespace
