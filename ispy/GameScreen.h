#pragma once
// CGameScreen: the screen on which one hidden-object level is played. Its
// generated base gives the look and the HUD; this class loads the level
// named on the command line (else the player's current level), builds its
// board with the level's fifteen rules in their fixed order, shows the room
// and the level, drives the board every frame, and when the board settles
// in a won or lost state records the result and leads on: the level
// statistics or the reward window, story dialogs, the next mini-game or the
// mansion, or the lose dialog. The in-game menu, its confirmations and the
// catalog-found dialog open over the level.
//
// A level that cannot be built (a name that is not three "_" pieces of
// letters and digits, a missing or malformed file, an empty scene, bad
// rule data) is reported with its file; the screen keeps no board and
// leaves for the main menu.

#include <string>

#include "anims/gamehud/GameScreen.h"
#include "anims/intro/Fader.h"
#include "core/actions/ActionWorker.h"
#include "core/input/InputKey.h"
#include "core/tree/ContainerR.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/sound/CurrentSound.h"
#include "game/sound/RandomAmbientPlayer.h"
#include "ispy/BoardState.h"
#include "ispy/ISpyBoard.h"
#include "ispy/LevelFoundItemsSource.h"
#include "ispy/LevelStatsScreen.h"
#include "ispy/strategies/BoardHelpStrategy.h"
#include "screens/CatalogUnlockScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/FitzScreen.h"
#include "screens/IngameMenuScreen.h"
#include "screens/LooseScreen.h"
#include "screens/RewardScreen.h"

namespace ISpy {

class CGameScreen : public Anims::CGameScreen, public ILevelFoundItemsSource {
public:
    static constexpr float LevelStartDelay = 0.2f;
    static constexpr float FaderAlpha = 0.5f;
    static constexpr float FaderSeconds = 0.5f;
    static constexpr int FaderLayer = 5000;
    static constexpr int StoryLayer = 700;
    static constexpr int SpecialTaskLevel = 1;
    static constexpr float WinSoundFadeIn = 0.5f;
    static constexpr float MenuMusicFadeOut = 2.0f;
    // The splash's and the intro's track while no player exists.
    static constexpr const char* IntroMusic = "Ingame4Final";
    static constexpr float AutoplayDelay = 2.0f;
    static constexpr int AutoplayFinds = 25;
    static constexpr float AutoplayStep = 0.2f;
    static inline const Core::Vector2 FarAway{-5000, -5000};

    CGameScreen();
    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CGameScreen> Create();
    // The rules are detached first, while the screen and its HUD still exist.
    ~CGameScreen() override;

    // ---- Set-up ---------------------------------------------------------------
    void OnCreate() override { OnCreated(); }
    void OnCreated();
    // Builds the level; false (reported) when it cannot be built.
    bool LoadLevel();
    void OnLevelShown();

    // ---- HUD, frame and input -------------------------------------------------
    void Init() override { Build(); }
    void Build();
    void Update(const float& dt) override;
    void OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) override;
    void OnMouseUp(const Core::Vector2& mouse, Core::Input::Key key) override;
    // Stays disabled while a confirmation is open.
    void SetEnabled(bool enabled) override;
    void UpdateTree(const float& dt) override;
    // The developer keys, in cheat mode.
    void OnChar(wchar_t c) override;

    void OnHintButton(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    void SendGoodSold(int amount);
    void UpdateMoneyLabel(int amount);
    void OnBoardLockChanged(CISpyBoard* board);
    void OnBoardStateChanged(BoardState state);
    void RunAutoplay();

    // ---- End of level and dialogs ---------------------------------------------
    void FinishLevel();
    void ShowLevelReward();
    void ShowStoryDialog(bool before, bool releaseOnClose);
    bool HasUnseenStoryDialog(const std::string& key, bool before);
    void OnMenuButton(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    void ShowCatalogUnlock();
    void ShowFader();
    void HideFader();
    void OnDestroy() override { OnClose(); }
    void OnClose();
    void OnScreenClosed(Core::THolder<Core::UI::CControlBase> closed) override { OnDialogResult(std::move(closed)); }
    void OnDialogResult(Core::THolder<Core::UI::CControlBase> closed);
    void LeaveLevel();
    bool IsMiniGameDue();
    void OpenNextMiniGame();
    bool AreAllRoomsCompleted();
    void StopLevelSounds();

    // ---- Readers ----------------------------------------------------------------
    const Core::THolder<CISpyBoard>& GetBoard() const { return m_board; }
    // The board's found items, for the level statistics screen.
    std::vector<CInventoryItem>* GetLevelFoundItems() override {
        return m_board ? &m_board->GetLevelStats() : nullptr;
    }
    const std::string& GetLevelName() const { return m_levelName; }
    float GetTimeScale() const { return m_timeScale; }
    bool IsLevelFinished() const { return m_levelFinished; }
    const Core::THolder<Anims::CfaderAnim>& GetFader() const { return m_fader; }
    Core::CActionWorker& GetEffectsWorker() { return m_effectsWorker; }
    const CCurrentSound& GetCurrentMusic() const { return m_currentMusic; }
    const CCurrentSound& GetCurrentAmbience() const { return m_currentAmbience; }
    const Core::THolder<CRandomAmbientPlayer>& GetRandomAmbience() const { return m_randomAmbience; }
    const Core::THolder<CIngameMenuScreen>& GetIngameMenu() const { return m_ingameMenu; }
    const Core::THolder<CConfirmScreen>& GetConfirmation() const { return m_confirmation; }
    const Core::THolder<CLooseScreen>& GetLoseScreen() const { return m_loseScreen; }
    const Core::THolder<CLevelStatsScreen>& GetLevelStatsScreen() const { return m_levelStats; }
    const Core::THolder<CFitzScreen>& GetStoryWindow() const { return m_storyWindow; }
    const Core::THolder<CCatalogUnlockScreen>& GetCatalogDialog() const { return m_catalogDialog; }
    const Core::THolder<CRewardScreen>& GetRewardWindow() const { return m_rewardWindow; }

protected:
    // Creates the level's rules in their fixed order and adds each to the board.
    virtual void AddStrategies(const std::string& location);

private:
    // The board ends; the level scene it gives back is destroyed, as no one shows it any more.
    void ShutDownBoard();
    // Leaves for a new screen of the factory's class, with a fade.
    void LeaveTo(Core::THolder<Core::IContainerR> factory);
    // The common opening of a dialog over the level: kept by the caller,
    // told here when it closes, popped in over the screen.
    void PopIn(Core::THolder<Core::UI::CScreenBase> dialog);
    void ApplyAmbience(const std::string& location);
    void StartMusic();
    void OpenLoseScreen();
    void SendEmpty(int code);
    void OnIngameMenuClosed(Core::UI::DialogResult result);
    void OnConfirmationClosed(Core::UI::DialogResult result);
    void ResetQuitFlags();

    bool m_quitRequested = false;
    Core::CActionWorker m_effectsWorker;
    Core::Vector2 m_lastCursor{0, 0};
    Core::THolder<CISpyBoard> m_board;
    Core::THolder<Anims::CfaderAnim> m_fader;
    Core::THolder<CIngameMenuScreen> m_ingameMenu;
    Core::THolder<CConfirmScreen> m_confirmation;
    Core::THolder<CLooseScreen> m_loseScreen;
    Core::THolder<CLevelStatsScreen> m_levelStats;
    Core::THolder<CFitzScreen> m_storyWindow;
    Core::THolder<CCatalogUnlockScreen> m_catalogDialog;
    CCurrentSound m_currentMusic;
    CCurrentSound m_currentAmbience;
    Core::THolder<CRandomAmbientPlayer> m_randomAmbience;
    Core::THolder<CBoardHelpStrategy> m_boardHelp;
    Core::THolder<CRewardScreen> m_rewardWindow;
    float m_timeScale = 1.0f;
    bool m_levelFinished = false;
    // The lose dialog opens once per loss, even if the screen is enabled again meanwhile.
    bool m_loseShown = false;
    std::string m_levelName;
};

}  // namespace ISpy
