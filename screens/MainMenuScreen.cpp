/*
 * Runs the main menu's navigation and dialogs. Telegraph commands either replace the menu through
 * a fade or pop a dialog over it. Each dialog is kept in its own member holder and has its destroy
 * event routed to OnScreenClosed, which tells the dialogs apart by comparing holders and then
 * dispatches to the matching handler. Developer keys typed while the menu is enabled open a level
 * chooser, edit the player's progress or replay the story dialogs.
 */
#include "screens/MainMenuScreen.h"

#include <algorithm>
#include <charconv>
#include <cwctype>
#include <string>

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/fonts/Label.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/ScreenManager.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/save/FlagLists.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/RubberEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "registry/ContainerRImplement.h"
#include "screens/ChangePlayerScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/DialogRules.h"
#include "screens/OptionsScreen.h"
#include "screens/SelectLevelScreen.h"
#include "game/Navigation.h"
#include "game/sound/MusicTracks.h"

using Core::THolder;

namespace {

// The Kind written on the level result that MarkProgress adds for a mini-game.
constexpr int32_t kMiniGameResult = 2;

// Leaves the menu for a new screen of the factory's class, through a fade.
void LeaveFor(CMainMenuScreen& menu, THolder<Core::IContainerR> factory) {
    // The factory builds the next screen, so callers pass no screen they constructed themselves.
    CTransitionQueue::Instance().ReplaceWithNew(THolder<Core::UI::CScreenBase>(&menu), std::move(factory),
                                                CFadeEffect::Create(), true);
}

}  // namespace

THolder<CMainMenuScreen> CMainMenuScreen::Create() { return THolder<CMainMenuScreen>(new CMainMenuScreen()); }

CMainMenuScreen::~CMainMenuScreen() = default;

void CMainMenuScreen::Init() {
    Anims::CMainMenuScreen::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    GetChangeButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMainMenuScreen::OnChangePlayer));
    GetTelegraph()->GetSelectEvent().Add(Core::MakeDelegate(this, &CMainMenuScreen::OnTelegraphCommand));
    UpdateGreeting();
    StartBubbles();
    // Runs before the ambience starts, so a first play can disable the menu ahead of the pre-roll
    // below.
    CheckFirstPlay();
    StartLeavesAndWaves();
    StartFishAndCaustics();
    // Advances the actions queued above and the waves by 20 seconds, so the leaves are mid-swing
    // on the first frame. Bubbles, caustics and fish advance in UpdateTree and are not pre-rolled.
    Update(PreRollSeconds);
}

void CMainMenuScreen::OnClick(const Core::Vector2& mouse, Core::Input::Key key) {
    Anims::CMainMenuScreen::OnClick(mouse, key);
}

void CMainMenuScreen::SetEnabled(bool enabled) { Anims::CMainMenuScreen::SetEnabled(enabled); }

void CMainMenuScreen::UpdateGreeting() {
    const std::wstring& name = CProfileManager::Instance().GetCurrentPlayer().Name;
    GetChangeButton()->GetLabel()->SetText(Core::Format(Core::GetText(L"GreatingsText", L"UI"), name));
}

void CMainMenuScreen::CheckFirstPlay() {
    // Unless the FirstPlay start marker tests true, the menu stays enabled from the start.
    if (!CProfileManager::Instance().TestFlag(FlagList::StartMarkers, L"FirstPlay", true)) return;
    SetEnabled(false);
    // The re-enable is chained after a wait on the menu's own action queue, so the menu unlocks
    // once FirstPlayLockSeconds (1 s) of its updates have passed.
    THolder<Core::CActionBase> wait = QueueAction(Core::CWaitAction::Create(FirstPlayLockSeconds));
    wait->AddNext(Core::CreateExecuteAction<bool>(Core::MakeDelegate(this, &CMainMenuScreen::SetEnabled), true));
}

void CMainMenuScreen::OnTelegraphCommand(int command) {
    switch (command) {
        case Wallpapers: LeaveFor(*this, Navigation::FactoryOf(Navigation::Screen::Wallpapers)); break;
        case Puzzles: LeaveFor(*this, Navigation::FactoryOf(Navigation::Screen::Puzzles)); break;
        case Play: LeaveFor(*this, Navigation::FactoryOf(Navigation::Screen::Mansion)); break;
        case Options:
            // Options is the one command that does not go through LeaveFor. It opens with a rubber
            // effect of DialogPopSeconds instead of a fade, and the menu is passed again after the
            // factory.
            CTransitionQueue::Instance().SwitchToNew(
                THolder<Core::UI::CScreenBase>(this), Core::ContainerRImplement<COptionsScreen>::Make(),
                THolder<Core::UI::CScreenBase>(this), CRubberEffect::Create(false, true, DialogPopSeconds, true),
                false);
            break;
        case Credits: LeaveFor(*this, Navigation::FactoryOf(Navigation::Screen::Credits)); break;
        case Exit: AskExit(); break;
        default: break;
    }
}

void CMainMenuScreen::AskExit() {
    // Held so that OnScreenClosed can recognise this dialog when its destroy event fires.
    m_exitConfirm = Core::UI::CreateScreen<CConfirmScreen>();
    m_exitConfirm->GetDestroyEvent().Add(Core::MakeDelegate(this, &CMainMenuScreen::OnScreenClosed));
    m_exitConfirm->GetTextLabel()->SetText(Core::GetText(L"ExitGameConfirm", L"UI"));
    PopInDialog(THolder<Core::UI::CScreenBase>(this), m_exitConfirm);
}

void CMainMenuScreen::OnChangePlayer(THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    // Unlike the exit question and the level chooser, the player list is created as a child screen
    // of the menu.
    m_changePlayer = Core::UI::CreateChildScreen<CChangePlayerScreen>(THolder<Core::UI::CScreenBase>(this));
    m_changePlayer->GetDestroyEvent().Add(Core::MakeDelegate(this, &CMainMenuScreen::OnScreenClosed));
    PopInDialog(THolder<Core::UI::CScreenBase>(this), m_changePlayer);
}

// Receives the destroy event of all three dialogs. A null sender, or a holder that matches none of
// the members, does nothing.
void CMainMenuScreen::OnScreenClosed(THolder<Core::UI::CControlBase> closed) {
    if (!closed) return;
    // A dialog closed while every screen closes finds the menu already gone
    // from the screen manager: there is nothing to resume or rebuild.
    const auto& open = Core::UI::CScreenManager::Instance().GetScreens();
    if (std::find(open.begin(), open.end(), THolder<Core::UI::CScreenBase>(this)) == open.end()) return;
    // Each member is checked for null first, so a closed dialog never matches a holder that was
    // already dropped.
    if (m_changePlayer && closed == THolder<Core::UI::CControlBase>(m_changePlayer)) {
        OnChangePlayerClosed();
    } else if (m_exitConfirm && closed == THolder<Core::UI::CControlBase>(m_exitConfirm)) {
        OnExitAnswered();
    } else if (m_selectLevel && closed == THolder<Core::UI::CControlBase>(m_selectLevel)) {
        OnLevelChosen();
    }
}

void CMainMenuScreen::OnChangePlayerClosed() {
    // Switches from the menu track to "Ingame4Final", each fading over MusicFadeSeconds (2 s),
    // before the intro replaces the menu.
    if (CProfileManager::Instance().GetCurrentPlayer().Name.empty()) {
        // The last player was given up: a new game begins with the intro.
        Core::StopMusic(MusicTracks::Menu, MusicFadeSeconds);
        Core::PlayMusic("Ingame4Final", true, MusicFadeSeconds);
        LeaveFor(*this, Navigation::FactoryOf(Navigation::Screen::Intro));
    } else {
        UpdateGreeting();
        SetEnabled(true);
    }
    // Dropped on both branches, so a later close cannot match it again.
    m_changePlayer = nullptr;
}

void CMainMenuScreen::OnExitAnswered() {
    // A yes closes the menu itself through a fade and returns early.
    if (m_exitConfirm->GetResult() == Core::UI::ResultYes) {
        CTransitionQueue::Instance().Close(THolder<Core::UI::CScreenBase>(this), CFadeEffect::Create(), true);
        return;
    }
    // Any other answer re-enables the menu and drops the dialog's holder.
    SetEnabled(true);
    m_exitConfirm = nullptr;
}

void CMainMenuScreen::OpenLevelChooser() {
    m_selectLevel = Core::UI::CreateScreen<CSelectLevelScreen>();
    m_selectLevel->GetDestroyEvent().Add(Core::MakeDelegate(this, &CMainMenuScreen::OnScreenClosed));
    PopInDialog(THolder<Core::UI::CScreenBase>(this), m_selectLevel);
}

// The chooser has only OK: its chosen name becomes the start scene, and a
// mini-game key opens the mini-game screen, any other name the level.
void CMainMenuScreen::OnLevelChosen() {
    std::string& startScene = CProfileManager::Instance().GetCommandLine();
    // The list box's wide text is narrowed before it is stored as the start scene.
    startScene = Core::WideToNarrow(m_selectLevel->GetListBox()->GetSelectedText());
    if (Core::StartsWith(startScene, "Minigame", false)) {
        THolder<Core::UI::CScreenBase> miniGame = Navigation::Open(Navigation::Screen::MiniGame, startScene);
        // A mini-game screen is built by Navigation::Open from the key and switched to. Any other
        // name leaves for the level screen through LeaveFor.
        CTransitionQueue::Instance().SwitchTo(THolder<Core::UI::CScreenBase>(this), miniGame, CFadeEffect::Create(),
                                              true, true);
    } else {
        LeaveFor(*this, Navigation::FactoryOf(Navigation::Screen::Level));
    }
    m_selectLevel = nullptr;
}

// Loops the menu track, fading it in over MusicFadeSeconds.
void CMainMenuScreen::FireShown() { Core::PlayMusic(MusicTracks::Menu, true, MusicFadeSeconds); }

void CMainMenuScreen::OnChar(wchar_t c) {
    // Developer keys work only while the menu is enabled and the cheat class accepts the key.
    // Since each key is tested on its own, one character triggers at most one action.
    if (!IsEnabled() || !CCheatClass::Instance().AcceptsDebugKey(c)) return;
    if (c == L'l' || c == L'L') OpenLevelChooser();
    if (c == L'+') MarkProgress();
    if (c == L'-') DropLastPlayedScene();
    if (std::towupper(static_cast<wint_t>(c)) == L'D') ReplayStoryDialogs();
}

void CMainMenuScreen::MarkProgress() {
    CProfileManager& store = CProfileManager::Instance();
    // Appended before any of the mini-game checks, so the next level counts as played even when
    // the mini-game part returns early.
    store.GetCurrentPlayer().PlayedScenes.push_back(store.GetNextLevelName());
    const std::string next = store.GetNextMiniGame();
    if (next.empty()) return;
    // A key of game, variant and level: the level after it counts as won.
    const std::vector<std::string> parts = Core::Split(next, "_", -1);
    if (parts.size() < 3) return;
    const std::string& number = parts[2];
    int32_t level = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
    // Rejects a number that fails to parse or overflows int32_t, one with trailing characters such
    // as "3x", and a negative one.
    if (error != std::errc() || end != number.data() + number.size() || level < 0) return;
    CLevelResult result;
    result.Won = true;
    result.Kind = kMiniGameResult;
    // Widened to 64 bits, so a level of INT32_MAX yields 2147483648 rather than overflowing.
    result.Key = parts[0] + "_" + parts[1] + "_" + std::to_string(static_cast<int64_t>(level) + 1);
    store.AddLevelResult(result);
}

void CMainMenuScreen::DropLastPlayedScene() {
    std::vector<std::string>& played = CProfileManager::Instance().GetCurrentPlayer().PlayedScenes;
    // With no played scenes, the key does nothing.
    if (!played.empty()) played.pop_back();
}

void CMainMenuScreen::ReplayStoryDialogs() {
    // Selects the story dialog "Empty", then empties the current player's seen-dialog and
    // met-character flag lists before the story dialog screen replaces the menu.
    SelectStoryDialog(L"Empty", true);
    CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
    player.FlagLists[FlagList::SeenStoryDialogs].clear();
    player.FlagLists[FlagList::MetCharacters].clear();
    LeaveFor(*this, Navigation::FactoryOf(Navigation::Screen::StoryDialog));
}
