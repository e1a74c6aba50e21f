/*
 * Runs one mini-game on a full screen and decides where the player goes when it ends. CreateGame,
 * or StartFromSceneKey through it, builds the core, puts its root in the play area and sets the
 * help line. Update then drives the core and acts on a won or lost core only once its main worker
 * is idle. A win queues the celebration, the due story dialog, the reward window and Leave. A loss
 * hands the same level to a fresh screen. The reset and skip confirmations, the reward window and
 * the story dialog all report back through OnScreenClosed, which matches each one by pointer. A
 * refused start sets flags that make the next Update leave.
 */
#include "minigames/MiniGameScreen.h"

#include <cstdlib>

#include "anims/gamehud/LevelWon.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextStore.h"
#include "core/UI/CreateScreen.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "minigames/MiniGameKinds.h"
#include "minigames/difference/DifferenceMiniGameCore.h"
#include "minigames/trivia/TriviaPuzzleMiniGameCore.h"
#include "platform/DebugSink.h"
#include "registry/ContainerRImplement.h"
#include "screens/ConfirmScreen.h"
#include "screens/DialogRules.h"
#include "screens/FitzScreen.h"
#include "screens/RewardScreen.h"
#include "game/Navigation.h"
#include "game/sound/MusicTracks.h"

namespace {

using Core::THolder;

// The Kind each mini-game result is filed with, both in RecordResult and in the replay branch of
// Update.
constexpr int32_t MiniGameResultKind = 2;
// Passed with the track list to MakePlayCurrentSoundAction in PlayMusic.
constexpr int32_t MusicKind = 2;
// With autoplay on, Init waits this long and then sends 'r' to OnChar, which wins the game if the
// debug key is accepted.
constexpr float AutoplaySeconds = 2.0f;
// The game music starts this long after Init, through its own RunAction chain.
constexpr float MusicDelaySeconds = 0.1f;
// The menu music fades out over this many seconds as the game music starts.
constexpr float MenuMusicFadeOut = 2.0f;

}  // namespace

// Constructs only; CreateMiniGameScreen goes through CreateScreen instead.
THolder<CMiniGameScreen> CMiniGameScreen::Create() { return THolder<CMiniGameScreen>(new CMiniGameScreen()); }

CMiniGameScreen::CMiniGameScreen() = default;

// The dialogs and the core go before the frame.
CMiniGameScreen::~CMiniGameScreen() {
    m_resetConfirmation = nullptr;
    m_skipConfirmation = nullptr;
    m_rewardWindow = nullptr;
    m_storyDialog = nullptr;
    m_core = nullptr;
}

THolder<CMiniGameScreen> CreateMiniGameScreen() { return Core::UI::CreateScreen<CMiniGameScreen>(); }

THolder<CConfirmScreen> CMiniGameScreen::GetSkipConfirmation() const { return m_skipConfirmation; }
THolder<CConfirmScreen> CMiniGameScreen::GetResetConfirmation() const { return m_resetConfirmation; }
THolder<CRewardScreen> CMiniGameScreen::GetRewardWindow() const { return m_rewardWindow; }
THolder<CFitzScreen> CMiniGameScreen::GetStoryDialog() const { return m_storyDialog; }

// Wires both buttons and their captions, queues the autoplay win when the cheat flag is set, and
// delays the music start.
void CMiniGameScreen::Init() {
    Anims::CMiniGameScreenParent::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    GetSkipButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMiniGameScreen::OnSkipClicked));
    GetSkipButton()->GetCaptionLabel()->SetText(Core::GetText(L"BtnSkip", L"UI"));
    GetResetButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMiniGameScreen::OnResetClicked));
    GetResetButton()->GetCaptionLabel()->SetText(Core::GetText(L"BtnReset", L"UI"));
    if (*CCheatClass::Instance().AutoplayFlag()) {
        QueueAction(Core::CWaitAction::Create(AutoplaySeconds));
        // OnChar still checks AcceptsDebugKey, the enabled state, the core and the refusal, so
        // autoplay can do nothing.
        QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMiniGameScreen::OnChar), L'r'));
    }
    RunAction(Core::CWaitAction::Create(MusicDelaySeconds))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMiniGameScreen::PlayMusic)));
}

// ---- Creating the game ----------------------------------------------------------------

THolder<CMiniGameCoreBase> CMiniGameScreen::CreateCore(int32_t gameIndex, int32_t level) {
    // The two cores that open controls of the screen keep it without a reference.
    return CreateMiniGameCore(gameIndex, level, THolder<Core::UI::CScreenBase>(this));
}

// The flags are reset before the core is made, so a refused index leaves m_trivia false, and the
// first reset of every new game asks first.
void CMiniGameScreen::CreateGame(int32_t gameIndex, int32_t level, bool replay) {
    m_trivia = false;
    m_askBeforeReset = true;
    m_replay = replay;
    m_core = CreateCore(gameIndex, level);
    if (!m_core) {
        // No core means Update never drives anything; it sees m_refused and leaves on the next
        // frame.
        Refuse("no mini-game has the index " + std::to_string(gameIndex));
        return;
    }
    // Trivia games get no "MinigameComplete" pop-up in ShowCompletion.
    m_trivia = IsPlayedBy<CTriviaPuzzleMiniGameCore>(gameIndex);
    // The difference game hides the shared frame picture.
    if (IsPlayedBy<CDifferenceMiniGameCore>(gameIndex)) GetFramePicture()->SetAlpha(0);

    // The play area's bounds are window pixels; the core lays out around the centre.
    Core::Rect play = GetPlayArea()->GetBounds();
    // For example, a play area whose left edge sits at ScreenCentreX gets x 0 as its left edge.
    play.Offset(Core::Vector2(-ScreenCentreX, -ScreenCentreY));
    m_core->SetPlayRect(play);
    // Start runs before the root is layered and added to the screen.
    m_core->Start();
    const THolder<Core::CContainer> root = m_core->GetRoot();
    root->SetLayer(CoreLayer);
    AddChild(root);
    SetHelpText(gameIndex);
    // A core that cannot play its level is still shown, but the refusal makes the next Update
    // leave.
    if (m_core->HasContentError())
        Refuse("level " + std::to_string(level) + " of mini-game " + std::to_string(gameIndex) + " cannot be played");
}

// For the key "a_b_3" the parts are "a", "b", "3": the game is looked up as "a_b" and the level is
// atoi("3"), that is 3. Parts after the third are ignored, and a non-numeric level gives atoi's 0.
void CMiniGameScreen::StartFromSceneKey(const std::string& key) {
    const std::vector<std::string> parts = Core::Split(key, "_", -1);
    if (parts.size() < 3) {
        Refuse("the mini-game key \"" + key + "\" has fewer than three parts");
        return;
    }
    const CMiniGameInfo game = CProfileManager::Instance().FindMiniGameByName(parts[0] + "_" + parts[1]);
    // A name with no mini-game leads to a refusal only when its index has no core in CreateGame.
    CreateGame(game.Index, std::atoi(parts[2].c_str()), false);
    m_replay = false;
}

// Setting m_skipped as well keeps Leave from granting the MiniGameLeftWithoutSkip trophy to a
// refused game.
void CMiniGameScreen::Refuse(const std::string& why) {
    Platform::DebugOutput("CMiniGameScreen: " + why + "; the game is left\n");
    m_refused = true;
    m_skipped = true;
}

void CMiniGameScreen::SetHelpText(int32_t gameIndex) {
    const THolder<Core::CLabel> help = GetHelpLabel();
    help->SetWrapWidth(HelpWrapWidth);
    // The game index 3 reads "minigame_3_help" from the "Help" document.
    help->SetText(Core::GetText(Core::Format(std::wstring(L"minigame_{0}_help"), gameIndex), L"Help"));
}

std::string CMiniGameScreen::GetResultKey() const {
    if (!m_core) return std::string();
    const CMiniGameInfo game = CProfileManager::Instance().FindMiniGameByIndex(m_core->GetGameIndex());
    // Levels are stored from 0, so game "x" at level 0 gives "x_1"; the key is empty without a
    // core.
    return Core::Format(std::string("{0}_{1}"), game.Name, m_core->GetLevel() + 1);
}

// Goes through AddLevelResult; the replay win in Update writes LevelResults directly instead.
void CMiniGameScreen::RecordResult(bool won) {
    if (!m_core) return;
    CLevelResult result;
    result.Won = won;
    result.Kind = MiniGameResultKind;
    result.Key = GetResultKey();
    result.LevelNumber = m_core->GetLevel();
    CProfileManager::Instance().AddLevelResult(result);
}

// ---- Every frame --------------------------------------------------------------------

void CMiniGameScreen::Update(const float& dt) {
    Anims::CMiniGameScreenParent::Update(dt);
    // Refusal wins over everything; m_refusalLeft keeps later frames from queueing another
    // transition while this one is still running.
    if (m_refused) {
        if (!m_refusalLeft) {
            m_refusalLeft = true;
            Leave();
        }
        return;
    }
    if (!m_core) return;
    const THolder<CMiniGameCoreBase> core = m_core;
    // Taken before the core updates, so the check at the end sees only the frame on which the core
    // turns Won.
    const bool wasComplete = core->GetState() == CMiniGameCoreBase::Won;
    // A locked core skips its own Update, but its worker and scene still run, so queued animations
    // can finish.
    if (!core->IsInputLocked()) core->Update(dt);
    core->GetMainWorker().Update(dt);
    core->UpdateScene(dt);

    // Won and Lost are acted on only once nothing is queued on the core's main worker.
    const bool idle = core->GetMainWorker().GetActions().empty();
    if (!m_completionShown && idle && core->GetState() == CMiniGameCoreBase::Won) {
        CProfileManager& store = CProfileManager::Instance();
        // In story play the reward amount goes into the level request before AddLevelResult; a
        // replay overwrites the entry under the same key in the player's LevelResults.
        if (!m_replay) {
            store.GetLevelRequest().FifthValue = core->GetReward().Amount;
            RecordResult(true);
        } else {
            CLevelResult result;
            result.Won = true;
            result.Kind = MiniGameResultKind;
            result.Key = GetResultKey();
            result.LevelNumber = core->GetLevel();
            store.GetCurrentPlayer().LevelResults[result.Key] = result;
        }
        // ShowCompletion sets m_completionShown, so this branch runs once per screen.
        ShowCompletion();
    }
    // A lost core gets its level again on a new screen, with the same replay flag.
    if (!m_completionShown && idle && core->GetState() == CMiniGameCoreBase::Lost) RestartAt(core->GetLevel());
    // Buttons go off and the music stops on the first won frame, even while the worker is still
    // busy.
    if (!wasComplete && core->GetState() == CMiniGameCoreBase::Won) {
        GetResetButton()->SetEnabled(false);
        GetSkipButton()->SetEnabled(false);
        Core::CGameSound::Instance().RunAction(MakeStopCurrentSoundAction(m_music));
    }
}

// The new screen gets this core's game, the given level and m_replay, and the fade transition
// replaces this screen with it.
void CMiniGameScreen::RestartAt(int32_t level) {
    const THolder<CMiniGameScreen> next = CreateMiniGameScreen();
    next->CreateGame(m_core->GetGameIndex(), level, m_replay);
    CTransitionQueue::Instance().SwitchTo(THolder<Core::UI::CScreenBase>(this), next, CFadeEffect::Create(), true,
                                          true);
}

void CMiniGameScreen::OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) {
    Anims::CMiniGameScreenParent::OnMouseDown(mouse, key);
    // Clicks reach the core only while it exists, the start was not refused and its input is
    // unlocked.
    if (m_core && !m_refused && !m_core->IsInputLocked()) m_core->OnClick(mouse);
}

// ---- The end of a game ----------------------------------------------------------------

void CMiniGameScreen::ShowCompletion() {
    // Set first, so Update does not show the completion again while the queued steps run.
    m_completionShown = true;
    GetResetButton()->SetEnabled(false);
    GetSkipButton()->SetEnabled(false);
    if (!m_trivia) {
        const THolder<Anims::CIspyWinAnim> win = Anims::CIspyWinAnim::Create();
        const std::wstring text = Core::GetText(L"MinigameComplete", L"UI");
        win->GetCaptionLabel()->SetText(text);
        win->GetMessageLabel()->SetText(text);
        GetCompletionPlace()->AddChild(win);
    }
    // Remembers the current track in the level request, so the next PlayMusic leaves it out, and
    // stops it.
    StoreMusic();
    // What follows the celebration is decided now.
    QueueAction(Core::CWaitAction::Create(CelebrationSeconds));
    // Only the story dialog due after the level (before = false) is checked here.
    if (IsStoryDialogDue(false))
        QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMiniGameScreen::ShowStoryDialog), false));
    // The reward window is shown only in story play, and only if none is open.
    if (!m_replay && !m_rewardWindow)
        QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMiniGameScreen::ShowReward)));
    QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMiniGameScreen::Leave)));
    Core::PlaySound("minigame_win", false, 0);
    // A replay win and a story win count toward different trophies.
    CTrophies::Instance().Increment(m_replay ? Trophy::MiniGameReplayWon : Trophy::MiniGameCompleted);
}

// Replays never have story dialogs; otherwise a dialog is due only if StartStoryDialog finds one
// for the result key and it has not been seen.
bool CMiniGameScreen::IsStoryDialogDue(bool before) {
    if (m_replay) return false;
    if (!StartStoryDialog(GetResultKey(), before)) return false;
    return !WasStoryDialogSeen(GetCurrentDialogKey(), before);
}

void CMiniGameScreen::ShowStoryDialog(bool before) {
    // Marked seen before it opens, so it is not due again. The screen stays disabled until
    // OnScreenClosed sees the dialog close.
    MarkStoryDialogSeen(GetCurrentDialogKey(), before);
    SetEnabled(false);
    m_storyDialog = ShowFitzScreen(THolder<Core::UI::CScreenBase>(this));
    m_storyDialog->GetDestroyEvent().Add(Core::MakeDelegate(this, &CMiniGameScreen::OnScreenClosed));
    m_storyDialog->SetLayer(StoryDialogLayer);
    m_storyDialog->GetPlace()->SetLayer(StoryDialogLayer);
}

void CMiniGameScreen::ShowReward() {
    if (!m_core) return;
    // The reward window is a child screen of this one and reports its closing to OnScreenClosed.
    m_rewardWindow = Core::UI::CreateChildScreen<CRewardScreen>(THolder<Core::UI::CScreenBase>(this));
    m_rewardWindow->ShowReward(m_core->GetReward());
    m_rewardWindow->GetDestroyEvent().Add(Core::MakeDelegate(this, &CMiniGameScreen::OnScreenClosed));
    m_rewardWindow->GetCaptionLabel()->SetText(Core::GetText(L"RewardPuzzleCompletedCaption", L"UI"));
    PopInDialog(THolder<Core::UI::CScreenBase>(this), m_rewardWindow);
}

// A command-line start goes back to the main menu first, then a replay goes to the puzzles
// gallery, and otherwise to the mansion.
void CMiniGameScreen::Leave() {
    THolder<Core::IContainerR> next;
    if (!CProfileManager::Instance().GetCommandLine().empty()) {
        next = Navigation::FactoryOf(Navigation::Screen::MainMenu);
    } else if (m_replay) {
        next = Navigation::FactoryOf(Navigation::Screen::Puzzles);
    } else {
        next = Navigation::FactoryOf(Navigation::Screen::Mansion);
        // The trophy counts only story games that end by a win, not by a skip or a refusal.
        if (!m_skipped) CTrophies::Instance().Increment(Trophy::MiniGameLeftWithoutSkip);
    }
    CTransitionQueue::Instance().ReplaceWithNew(THolder<Core::UI::CScreenBase>(this), next, CFadeEffect::Create(),
                                                true);
}

// ---- Skip, reset and the dialogs ---------------------------------------------------------

THolder<CConfirmScreen> CMiniGameScreen::AskConfirmation(const wchar_t* textId) {
    // The dialog's answer is read only when it closes, in OnScreenClosed.
    const THolder<CConfirmScreen> dialog = Core::UI::CreateScreen<CConfirmScreen>();
    dialog->GetDestroyEvent().Add(Core::MakeDelegate(this, &CMiniGameScreen::OnScreenClosed));
    dialog->GetTextLabel()->SetText(Core::GetText(textId, L"UI"));
    PopInDialog(THolder<Core::UI::CScreenBase>(this), dialog);
    return dialog;
}

void CMiniGameScreen::OnSkipClicked(Control, const Core::Vector2&, Core::Input::Key) {
    m_skipConfirmation = AskConfirmation(L"ConfirmSkipMinigame");
}

void CMiniGameScreen::OnResetClicked(Control, const Core::Vector2&, Core::Input::Key) {
    // m_askBeforeReset is cleared as soon as the dialog opens, so even a "no" leaves every later
    // reset of this game unasked.
    if (m_askBeforeReset) {
        m_resetConfirmation = AskConfirmation(L"ConfirmResetMinigame");
        m_askBeforeReset = false;
        return;
    }
    if (m_core) m_core->Reset();
}

void CMiniGameScreen::OnExtraButtonClicked(Control, const Core::Vector2&, Core::Input::Key) {
    if (m_core) m_core->OnExtraButton();
}

// A closing control that matches none of the held dialogs returns at once and leaves the enabled
// state as it is.
void CMiniGameScreen::OnScreenClosed(Control closed) {
    const Core::UI::CControlBase* sender = closed.Get();
    bool leaving = false;
    if (m_resetConfirmation && sender == m_resetConfirmation.Get()) {
        if (m_resetConfirmation->GetResult() == Core::UI::ResultYes && m_core) m_core->Reset();
        m_resetConfirmation = nullptr;
    } else if (m_skipConfirmation && sender == m_skipConfirmation.Get()) {
        if (m_skipConfirmation->GetResult() == Core::UI::ResultYes) {
            // A skip in story play files a lost result under the result key; a replay files
            // nothing.
            if (!m_replay) RecordResult(false);
            m_skipped = true;
            if (m_core) m_core->OnSkip();
            Leave();
            leaving = true;
        }
        m_skipConfirmation = nullptr;
    } else if (m_storyDialog && sender == m_storyDialog.Get()) {
        m_storyDialog = nullptr;
    } else {
        return;
    }
    // Once skipped the screen stays disabled until its transition closes it.
    if (!leaving) SetEnabled(true);
}

void CMiniGameScreen::OnChar(wchar_t c) {
    if (!CCheatClass::Instance().AcceptsDebugKey(c) || !IsEnabled() || !m_core || m_refused) return;
    // The digits '1' to '8' restart at levels 0 to 7; '3', for example, calls RestartAt(2).
    if (c >= L'1' && c <= L'8') RestartAt(static_cast<int32_t>(c - L'1'));
    // 'r' and 'R' complete the core, which Update then treats as a normal win.
    if (c == L'r' || c == L'R') m_core->Complete();
}

// ---- Music and closing -------------------------------------------------------------------

void CMiniGameScreen::PlayMusic() {
    Core::StopMusic(MusicTracks::Menu, MenuMusicFadeOut);
    std::string list = MusicTracks::InGame;
    const std::string& last = CProfileManager::Instance().GetLevelRequest().MusicList;
    // For example, with the list "a;b;c" and the last track "b", "b;" is removed, giving "a;c";
    // with the last track "c", only ";c" matches, giving "a;b".
    if (!last.empty()) {
        list = Core::ReplaceAll(list, last + ";", "");
        list = Core::ReplaceAll(list, ";" + last, "");
    }
    Core::CGameSound::Instance().RunAction(MakePlayCurrentSoundAction(m_music, list, MusicKind));
}

void CMiniGameScreen::StoreMusic() {
    // With no current track, nothing is stored and nothing is stopped.
    if (m_music.Name.empty()) return;
    CProfileManager::Instance().GetLevelRequest().MusicList = m_music.Name;
    Core::CGameSound::Instance().RunAction(MakeStopCurrentSoundAction(m_music));
}

void CMiniGameScreen::OnDestroy() {
    // The track is stored on the way out too, so the next screen's PlayMusic skips it.
    StoreMusic();
    // The command-line level mode ends with the game it started.
    CProfileManager::Instance().GetCommandLine().clear();
    Anims::CMiniGameScreenParent::OnDestroy();
}
