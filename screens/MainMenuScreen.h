#pragma once
// CMainMenuScreen: the underwater main menu. The telegraph leaves for the
// wallpapers, the puzzles gallery, the mansion, the options, the credits or
// the exit question; the greeting names the current player and opens the
// player list. The menu sways its leaves, ripples its background and coral,
// lets bubbles rise, fish swim by and two layers of caustic light drift.
// In the developer mode a few typed keys choose a level, mark or undo
// progress and replay the story dialogs. Its factory is
// Core::ContainerRImplement<CMainMenuScreen>.

#include <vector>

#include "anims/menus/MainMenu.h"
#include "core/input/InputKey.h"
#include "core/particles/Particle2.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/effects/BackAnimationPlayer.h"
#include "game/effects/DeformGrid.h"
#include "game/effects/WaveAnim.h"

class CChangePlayerScreen;
class CConfirmScreen;
class CSelectLevelScreen;

class CMainMenuScreen : public Anims::CMainMenuScreen {
public:
    // The telegraph's commands, in the order of its buttons.
    enum Command { Wallpapers = 0, Puzzles = 1, Play = 2, Options = 3, Credits = 4, Exit = 5 };

    static constexpr float MusicFadeSeconds = 2.0f;
    // The first play keeps the menu locked this long.
    static constexpr float FirstPlayLockSeconds = 1.0f;
    // How far into their motion the leaves and waves start.
    static constexpr float PreRollSeconds = 20.0f;
    static constexpr float LeafSwing = 0.02f;
    static constexpr float WaveAmplitude = 1.5f;
    static constexpr int FishCount = 12;
    static constexpr int CausticLayer = 10;
    static constexpr float CausticCycleSeconds = 20.0f;
    static constexpr float CausticAlpha = 0.15f;
    // Pixels of the caustic picture per second that each window slides.
    static constexpr float CausticDrift = 10.0f;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CMainMenuScreen> Create();
    ~CMainMenuScreen() override;

    // Places the menu, binds the telegraph and the greeting, greets the
    // player, starts the ambience, consumes the first play and runs the
    // ambience 20 seconds ahead.
    void Init() override;
    // The screen's update (its actions: the leaves), then the waves.
    void Update(const float& dt) override;
    void OnClick(const Core::Vector2& mouse, Core::Input::Key key) override;
    void SetEnabled(bool enabled) override;
    // The controls and the update while enabled; the bubbles, caustic light
    // and fish always.
    void UpdateTree(const float& dt) override;
    void OnScreenClosed(Core::THolder<Core::UI::CControlBase> closed) override;
    // Starts the menu music; the menu raises no shown event.
    void FireShown() override;
    // The developer keys.
    void OnChar(wchar_t c) override;

    virtual void OnChangePlayer(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                                Core::Input::Key key);
    virtual void OnTelegraphCommand(int command);

    void UpdateGreeting();
    void CheckFirstPlay();
    void AskExit();
    void StartBubbles();
    void StartLeavesAndWaves();

    const std::vector<Core::THolder<Core::CParticle2>>& GetBubbles() const { return m_bubbles; }
    const std::vector<Core::THolder<CWaveAnim>>& GetWaves() const { return m_waves; }
    const Core::THolder<CBackAnimationPlayer>& GetFishPlayer() const { return m_fish; }
    const Core::THolder<CDeformGrid>& GetCausticGrid(int index) const { return index == 0 ? m_grid1 : m_grid2; }
    float GetCausticOffset(int index) const { return index == 0 ? m_grid1Offset : m_grid2Offset; }
    const Core::THolder<CChangePlayerScreen>& GetChangePlayerDialog() const { return m_changePlayer; }
    const Core::THolder<CConfirmScreen>& GetExitConfirm() const { return m_exitConfirm; }
    const Core::THolder<CSelectLevelScreen>& GetSelectLevelDialog() const { return m_selectLevel; }

private:
    // The fish and the two caustic layers.
    void StartFishAndCaustics();
    void OnChangePlayerClosed();
    void OnExitAnswered();
    void OpenLevelChooser();
    void OnLevelChosen();
    void MarkProgress();
    void DropLastPlayedScene();
    void ReplayStoryDialogs();

    Core::THolder<CChangePlayerScreen> m_changePlayer;
    Core::THolder<CConfirmScreen> m_exitConfirm;
    Core::THolder<CSelectLevelScreen> m_selectLevel;
    std::vector<Core::THolder<Core::CParticle2>> m_bubbles;
    Core::THolder<CBackAnimationPlayer> m_fish;
    Core::THolder<CDeformGrid> m_grid1;
    Core::THolder<CDeformGrid> m_grid2;
    float m_grid1Offset = 0;
    float m_grid2Offset = 0;
    std::vector<Core::THolder<CWaveAnim>> m_waves;
};
