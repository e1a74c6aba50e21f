#pragma once
// CLoadingScreen: follows the splash screen once per run and spreads the
// costly preparation over 13 frames, one step a frame, while its bar fills:
// it builds the big screens once, invisibly, so their pictures load, loads
// the six music tracks, the flip-book frames and the garden pathway's stage
// pictures. Meanwhile no sound plays and no cursor shows. Then it opens the
// level named on the command line, else the intro when there is no player
// yet, else the main menu.

#include <cstddef>
#include <string>

#include "anims/menus/LoadingScreen.h"
#include "core/tree/Component.h"
#include "core/tree/Holder.h"

class CLoadingScreen : public Anims::CLoadingScreen {
public:
    static constexpr int LastStep = 12;
    // The level the warmed game screen builds, so its pictures load.
    static constexpr const char* WarmUpLevel = "Entryway_1_1";
    // The most of a warmed screen's pictures held at once.
    static constexpr std::size_t WarmUpBatchBytes = 8u << 20;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CLoadingScreen> Create();

    // Empties the bar, silences sound and hides every cursor.
    void Init() override;
    // One step a frame.
    void Update(const float& dt) override;
    void OnDestroy() override;

    int GetStep() const { return m_step; }

private:
    void RunStep(int step);
    // Builds, initialises and draws the screen once, unseen and never
    // registered, then destroys it.
    template <class Screen>
    void WarmUpScreen(Core::THolder<Screen> screen);
    void WarmUpComponent(Core::THolder<Core::CComponent> component);
    // Draws the scene once, freeing its pictures as it goes.
    static void RenderUnseen(Core::CScene& scene);
    // Sound, volumes and cursor as they were; on to the next screen.
    void Finish();

    int m_step = 0;
    bool m_savedCustomCursor = false;
    std::string m_savedStartScene;
};
