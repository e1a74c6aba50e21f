/*
 * Runs the mini-game gallery. Init enables and dims each game button by the current player's
 * results and hooks its clicks. A click on a game button parses the game index from the button's
 * map key and opens a fresh level fan under it, closing any fan already open. The fan's closed
 * event shrinks and deletes that fan and, when a level was chosen, switches to the replay screen.
 * m_numbersControl holds only the fan still open, so a click inside it is not taken as a new game
 * click.
 */
#include "minigames/PuzzlesScreen.h"

#include <cstdlib>

#include "core/actions/TreeActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextStore.h"
#include "game/data/GameLists.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "registry/ContainerRImplement.h"
#include "screens/DialogRules.h"
#include "game/Navigation.h"
#include "game/sound/MusicTracks.h"

namespace {

using Core::THolder;

// Seconds the menu music takes to fade in when the gallery opens.
constexpr float MenuMusicFadeIn = 2.0f;
// Kind value written on the won results that the debug key creates.
constexpr int32_t MiniGameResultKind = 2;

// Game 3 gives "Minigame3Btn", the key the button map uses.
std::string GameButtonName(int32_t gameIndex) { return Core::Format(std::string("Minigame{0}Btn"), gameIndex); }

// Result keys are the mini-game's name, an underscore and the level numbered from 1, so level 1 of
// a game named "Pipes" is "Pipes_1".
std::string ResultName(int32_t gameIndex, int level) {
    return Core::Format(std::string("{0}_{1}"), CProfileManager::Instance().FindMiniGameByIndex(gameIndex).Name, level);
}

}  // namespace

THolder<CPuzzlesScreen> CPuzzlesScreen::Create() { return THolder<CPuzzlesScreen>(new CPuzzlesScreen()); }

// Screen origin is put at the window centre before the buttons are read. Game buttons absent from
// the map, or not controls, are skipped and get no click handler.
void CPuzzlesScreen::Init() {
    Core::UI::CControlBase::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    GetMainMenuButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CPuzzlesScreen::OnBack));
    GetMainMenuButton()->GetCaptionLabel()->SetText(Core::GetText(L"BtnBack", L"UI"));
    Anims::PartMap& buttons = GetButtonMap();
    for (int32_t game = 0; game < MiniGameIndexCount; ++game) {
        const auto found = buttons.find(GameButtonName(game));
        if (found == buttons.end()) continue;
        const THolder<Core::UI::CControlBase> button = Core::HolderDynamicCast<Core::UI::CControlBase>(found->second);
        if (!button) continue;
        const bool enabled = !IsGameLocked(game);
        button->SetEnabled(enabled);
        button->SetAlpha(enabled ? 1.0f : LockedAlpha);
        // A locked button is stopped at its last frame, so it shows its finished state dimmed
        // rather than animating.
        if (!enabled) {
            button->Stop();
            button->SetProgress(1.0f);
        }
        button->GetClickEvent().Add(Core::MakeDelegate(this, &CPuzzlesScreen::OnGameButtonClick));
    }
    Core::PlayMusic(MusicTracks::Menu, true, MenuMusicFadeIn);
}

void CPuzzlesScreen::Update(const float& dt) { Core::UI::CScreenBase::Update(dt); }

// Checks levels 1 to 8 by key. Any stored result, won or skipped, unlocks the game.
bool CPuzzlesScreen::IsGameLocked(int32_t gameIndex) {
    const auto& results = CProfileManager::Instance().GetCurrentPlayer().LevelResults;
    for (int level = 1; level <= LevelCount; ++level)
        if (results.count(ResultName(gameIndex, level))) return false;
    return true;
}

void CPuzzlesScreen::OnGameButtonClick(Control sender, const Core::Vector2& mouse, Core::Input::Key) {
    // The fan opens over the buttons, so a press landing on it must not count as a click on a game
    // button under it.
    if (m_numbersControl && m_numbersControl->HitTest(mouse)) return;
    std::string name;
    for (const auto& [key, button] : GetButtonMap())
        if (button.Get() == static_cast<Core::CComponent*>(sender.Get())) name = key;
    // "Minigame5Btn" loses both affixes and leaves "5", giving 5. A sender not found in the map
    // leaves the name empty and atoi yields 0.
    const int32_t gameIndex = std::atoi(Core::ReplaceAll(Core::ReplaceAll(name, "Minigame", ""), "Btn", "").c_str());

    // The chosen button is disabled and held at an early frame while its fan is open. The fan
    // gives it back when closed.
    sender->SetEnabled(false);
    sender->Stop();
    sender->SetProgress(ChosenButtonProgress);
    // Closing the old fan fires its closed event first, so OnNumbersControlClosed clears
    // m_numbersControl before the new fan is stored.
    if (m_numbersControl) m_numbersControl->Close();

    const THolder<CMinigamesNumbersControl> control = CMinigamesNumbersControl::Create();
    control->SetPosition(sender->GetPosition() + Core::Vector2(0, ControlDrop));
    control->ShowLevels(gameIndex);
    control->SetGameButton(sender);
    control->GetClosedEvent().Add(Core::MakeDelegate(this, &CPuzzlesScreen::OnNumbersControlClosed));
    AddControl(control);
    AddChild(control);
    m_numbersControl = control;
}

// Runs once per fan close. The fan shrinks from scale 1 to 0 over ControlShrinkSeconds and is then
// deleted. Chosen level -1 means closed without a choice, so no replay starts.
void CPuzzlesScreen::OnNumbersControlClosed(Control closed) {
    const THolder<CMinigamesNumbersControl> control = Core::HolderDynamicCast<CMinigamesNumbersControl>(closed);
    if (!control) return;
    const int32_t level = control->GetChosenLevel();
    const int32_t gameIndex = control->GetGameIndex();
    RunAction(Core::CreateScaleAction(control, ControlShrinkSeconds,
                                      Core::MakeLineStrategy(Core::Vector2(1, 1), Core::Vector2(0, 0)), true))
        ->AddNext(Core::CreateDeleteAction<Core::UI::CControlBase>(closed));
    // A close for a fan that is no longer the open one must not drop the current fan.
    if (control == m_numbersControl) m_numbersControl = nullptr;
    if (level != -1) StartReplay(gameIndex, level);
}

// The replay screen is opened with "<gameIndex>_<level>", for example "3_5". This uses the numeric
// index, unlike the name-based keys of the result table.
void CPuzzlesScreen::StartReplay(int32_t gameIndex, int32_t level) {
    const THolder<Core::UI::CScreenBase> game =
        Navigation::Open(Navigation::Screen::MiniGameReplay, Core::Format(std::string("{0}_{1}"), gameIndex, level));
    CTransitionQueue::Instance().SwitchTo(THolder<Core::UI::CScreenBase>(this), game, CFadeEffect::Create(), true,
                                          true);
}

void CPuzzlesScreen::OnBack(Control, const Core::Vector2&, Core::Input::Key) {
    CTransitionQueue::Instance().ReplaceWithNew(THolder<Core::UI::CScreenBase>(this),
                                                Navigation::FactoryOf(Navigation::Screen::MainMenu),
                                                CFadeEffect::Create(), true);
}

// Acts only on "u" and only when the cheat object accepts debug keys.
void CPuzzlesScreen::OnChar(wchar_t c) {
    if (!CCheatClass::Instance().AcceptsDebugKey(c) || c != L'u') return;
    auto& results = CProfileManager::Instance().GetCurrentPlayer().LevelResults;
    for (int32_t game = 0; game < MiniGameIndexCount; ++game) {
        // A game the mini-game list lacks has no name to file results under.
        if (CProfileManager::Instance().FindMiniGameByIndex(game).Name.empty()) continue;
        for (int level = 1; level <= LevelCount; ++level) {
            const std::string name = ResultName(game, level);
            if (results.count(name)) continue;
            CLevelResult result;
            result.Won = true;
            result.Kind = MiniGameResultKind;
            result.Key = name;
            // The key counts levels from 1, while LevelNumber stores them from 0: level 1 gets
            // LevelNumber 0.
            result.LevelNumber = level - 1;
            results[name] = result;
        }
    }
    // Every game opens at once; the buttons keep their looks (a locked one
    // stays dimmed) until the gallery is opened again.
    for (const auto& [key, button] : GetButtonMap())
        if (const auto control = Core::HolderDynamicCast<Core::UI::CControlBase>(button)) control->SetEnabled(true);
}
