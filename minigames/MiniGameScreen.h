#pragma once
// CMiniGameScreen: the full screen every puzzle is played on. It shows the
// shared frame, makes the core of a game index for a level, places the
// core's root in the play area and drives it every frame it is enabled:
// clicks and Update while the core's input is unlocked, then the core's main
// worker and UpdateScene. It acts on a won or lost core only once that
// worker is idle. A win is recorded, celebrated for 4 seconds, followed by
// the story dialog due after the level and the reward window (story play),
// then the screen leaves: for the mansion after story play, the puzzles
// gallery after a replay, the main menu when a level was named on the
// command line. A loss replaces the screen by a fresh one on the same game
// and level. Skip and the first reset ask first; typed digits and "r" are
// the developer mode's restart and win keys.
//
// A game index without a core, a scene key of fewer than three parts or a
// level the core cannot play is reported on the debug sink; the screen then
// leaves as a skip does, once it is shown, with no result and no trophy.

#include <cstdint>
#include <string>

#include "anims/minigames2/Frame.h"
#include "core/input/InputKey.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/sound/CurrentSound.h"
#include "minigames/MiniGameCoreBase.h"

class CConfirmScreen;
class CFitzScreen;
class CRewardScreen;

class CMiniGameScreen : public Anims::CMiniGameScreenParent {
public:
    using Control = Core::THolder<Core::UI::CControlBase>;

    static constexpr int CoreLayer = 30;
    static constexpr float HelpWrapWidth = 850;
    static constexpr float CelebrationSeconds = 4.0f;
    static constexpr int StoryDialogLayer = 700;

    // Constructs only; CreateMiniGameScreen opens it.
    static Core::THolder<CMiniGameScreen> Create();
    CMiniGameScreen();
    ~CMiniGameScreen() override;

    void Init() override;
    void Update(const float& dt) override;
    void OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) override;
    void OnDestroy() override;
    void OnScreenClosed(Control closed) override;
    void OnChar(wchar_t c) override;

    virtual void OnExtraButtonClicked(Control sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnSkipClicked(Control sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnResetClicked(Control sender, const Core::Vector2& mouse, Core::Input::Key key);

    // Once per screen, after Init.
    void CreateGame(int32_t gameIndex, int32_t level, bool replay);
    // "<game name>_<level>": the game name is the mini-game list's entry of
    // the first two parts, the level is used as it stands.
    void StartFromSceneKey(const std::string& key);

    void SetHelpText(int32_t gameIndex);
    // "<game name>_<level + 1>": where the level's result and story dialogs are filed.
    std::string GetResultKey() const;
    void RecordResult(bool won);
    void ShowCompletion();
    void ShowReward();
    void Leave();
    void PlayMusic();
    void StoreMusic();
    bool IsStoryDialogDue(bool before);
    void ShowStoryDialog(bool before);

    Core::THolder<CMiniGameCoreBase> GetCore() const { return m_core; }
    bool IsReplay() const { return m_replay; }
    bool IsCompletionShown() const { return m_completionShown; }
    bool IsRefused() const { return m_refused; }
    const CCurrentSound& GetMusic() const { return m_music; }
    Core::THolder<CConfirmScreen> GetSkipConfirmation() const;
    Core::THolder<CConfirmScreen> GetResetConfirmation() const;
    Core::THolder<CRewardScreen> GetRewardWindow() const;
    Core::THolder<CFitzScreen> GetStoryDialog() const;

protected:
    // The core of the game index, or empty for an index without a game.
    virtual Core::THolder<CMiniGameCoreBase> CreateCore(int32_t gameIndex, int32_t level);

private:
    // Reported; the screen leaves at its first enabled frame.
    void Refuse(const std::string& why);
    Core::THolder<CConfirmScreen> AskConfirmation(const wchar_t* textId);
    // A new screen on the core's game at that level replaces this one.
    void RestartAt(int32_t level);

    bool m_skipped = false;
    bool m_completionShown = false;
    bool m_trivia = false;
    Core::THolder<CMiniGameCoreBase> m_core;
    Core::THolder<CConfirmScreen> m_resetConfirmation;
    Core::THolder<CConfirmScreen> m_skipConfirmation;
    Core::THolder<CRewardScreen> m_rewardWindow;
    Core::THolder<CFitzScreen> m_storyDialog;
    bool m_replay = false;
    CCurrentSound m_music;
    bool m_askBeforeReset = false;
    bool m_refused = false;
    bool m_refusalLeft = false;
};

// Opens a mini-game screen of its own, with no owner; the caller starts the
// game on it and queues the transition that shows it.
Core::THolder<CMiniGameScreen> CreateMiniGameScreen();
