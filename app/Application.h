#pragma once
// The application object: the one object the engine drives. After the
// engine has started it sets the framework up, loads the game data and the
// saved profiles and opens the first screen; once per frame it steps every
// subsystem; it pauses the game while the window has no focus, asks before
// the game is closed, and takes everything down in a fixed order when the
// loop ends. It also carries the transition rules' side: it matches a
// trigger against the rules of the game data, applies the rules that fire
// to the current player's variables and dumps a rule for debugging.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "app/shell/InstanceLock.h"
#include "core/tree/Holder.h"
#include "game/data/TransitionInfo.h"

namespace Core::UI {
class CButton;
class CControlBase;
}  // namespace Core::UI

namespace Platform {
class IEngine;
}

class CConfirmScreen;
class CDebugInfo;
class CGameData;
class CPauseScreen;
class CPlayerProfile;

class Application {
public:
    // The window title, which also names the single-instance lock.
    static constexpr const char* Title = "Vantorelle";
    // Trophy 17 after this much play in one run; trophy 18 once the
    // player's stored play time plus this run's reaches the second figure,
    // which also caps what a run adds to the stored time.
    static constexpr float LongSessionSeconds = 10800.0f;
    static constexpr float LongPlaySeconds = 28800.0f;
    static constexpr const char* PlayedTimeStatistic = "PlayedTimeComulative";
    // The exit question lies above every screen.
    static constexpr int ExitDialogLayer = 2000000;

    static Application& Instance();
    virtual ~Application();

    // Start-up, after the engine has initiated: device, input, the
    // cheat-key handler, sound, the texture catalogue, the game data and
    // profiles, the hidden debug overlay and the first screen. False when a
    // content file the game cannot start without failed (the profile store
    // keeps the message); the caller then calls ReleaseServices only.
    bool Init(Platform::IEngine* engine);
    // After the loop: the overlay goes, the play time is added, the
    // profiles are saved, then ReleaseServices.
    void Shutdown();
    // Everything Init set up, released, without saving anything.
    void ReleaseServices();

    // The engine's callbacks.
    bool Frame();    // true ends the loop
    bool Render();   // always false
    bool OnFocusLost();
    bool OnFocusGain();
    bool OnExitRequest();  // false: a close request never ends the game by itself
    // The exit dialog's destroy event.
    void OnExitConfirmClosed(Core::THolder<Core::UI::CControlBase> closed);

    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }
    // Once this many frames are drawn (0: no limit) the next frame reports the end.
    void SetFrameLimit(int frames) { m_frameLimit = frames; }

    // Start-up: "gamedata.bin" from the working folder into the global game
    // data, then the saved profiles. False when the game cannot run: the
    // game data is missing, empty or damaged, or the profiles report a
    // content error; GetStartError gives the message.
    bool LoadData();
    const std::string& GetStartError() const { return m_startError; }
    // Fills the game data from the file; a missing or damaged file is
    // reported and leaves the data empty.
    void ReadGameData(CGameData& data, const std::wstring& path);

    // The debug overlay lives in the device's root scene, above every
    // screen; it is shown and hidden through its alpha.
    void CreateDebugInfo();
    void ShowDebugInfo(bool show);
    bool IsDebugInfoVisible();
    Core::THolder<CDebugInfo> GetDebugInfo() const;

    // The splash screen through the transition queue, with a fade.
    void ShowFirstScreen();
    // Tells the player, in the message dialog, what became of a damaged save.
    // The damaged-save message waits for the first screen after the start ones.
    bool StartScreensGone();
    void ShowSaveNotice();

    // The single-instance lock: true when another copy holds it; otherwise
    // this copy takes it.
    bool IsAnotherInstanceRunning();
    void ReleaseInstanceMutex();

    Core::THolder<CConfirmScreen> GetExitDialog() const;
    Core::THolder<CPauseScreen> GetPauseScreen() const;

    // Fires every enabled rule that matches the trigger: the pointed number
    // when it is given and not 0, else the pressing button's user value
    // (0 without a button). Returns whether any rule fired.
    bool ProcessTransitions(Core::THolder<Core::UI::CButton> button, const int32_t* trigger);
    // Runs the rule's actions on the current player; the button is the one
    // that pressed for it, possibly none.
    void ApplyTransition(Core::THolder<Core::UI::CButton> button, const CTransitionInfo& rule);
    // Writes the rule's number and name with the cheat mode and the stage
    // and level variables to the debug output.
    void DumpTransition(int32_t number, std::string name);

    // The comparisons of simple conditions: variable on the left.
    static bool CompareNumber(int32_t op, float variable, float value);
    static bool CompareText(int32_t op, const std::string& variable, const std::string& value);

    // The last fired rule with a keep flag.
    const std::optional<CTransitionInfo>& GetCurrentTransition() const { return m_currentTransition; }
    int32_t GetTransitionState() const { return m_transitionState; }

    // Tests: drops every screen, holder and flag, back to the state after
    // construction (the lock is released).
    void ResetForTests();

private:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Whether the rule's conditions hold for the player; creates the
    // variables that simple clauses name. textCut is set when a text had to
    // be cut to the rules' limit.
    static bool ConditionsHold(const CTransitionInfo& rule, CPlayerProfile& player, bool& textCut);
    // A rule whose texts outgrow the limit is reported once, by its number.
    void ReportCutText(const CTransitionInfo& rule);
    static CPlayerProfile& CurrentPlayer();

    // The unpaused part of a frame; the exit dialog's turn while paused.
    void StepRunningGame(float dt);
    void StepExitDialog(float dt);

    Platform::IEngine* m_engine = nullptr;  // borrowed
    Core::THolder<CDebugInfo> m_overlay;
    std::string m_saveNotice;
    Core::THolder<CConfirmScreen> m_exitDialog;
    Core::THolder<CPauseScreen> m_pauseScreen;
    bool m_paused = false;
    bool m_resumePending = false;
    int m_frameLimit = 0;
    std::string m_startError;
    int m_framesDrawn = 0;
    CInstanceLock m_instanceLock;

    // A copy, so reloading the game data never leaves it dangling.
    std::optional<CTransitionInfo> m_currentTransition;
    int32_t m_transitionState = 0;
    int32_t m_transitionScreenNumber = 0;
    // The screen number of the last dump, shared by every application object.
    inline static int32_t s_lastDumpedScreenNumber = 0;
    std::unordered_set<int32_t> m_rulesWithCutText;
};

// Opens the web link of ".\\Texts\\Url.xml" (nothing in the game calls it).
// Only an http or https link is opened; anything else, or a missing or
// malformed file, is reported and opens nothing. True when the link was
// handed to the system.
bool OpenLinkFromUrlFile();
