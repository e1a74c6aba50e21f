#pragma once
// CPauseScreen: what covers the game while its window has no focus: the
// pause board over a darkening fader. The application opens it when the
// focus goes (`ShowPauseScreen`) and destroys it when the focus comes back;
// it draws itself once as it opens, since the frame loop may not run again
// before then. It takes no input of its own.

#include "anims/menus/IntroAndPause.h"

class CPauseScreen : public Anims::CPauseScreen {
public:
    static constexpr float FaderAlpha = 0.8f;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CPauseScreen> Create();

    void Destroy() override;
    // Centres the screen, lays the fader under the board and draws a frame.
    void OnCreate() override;
    void Init() override;
    void Update(const float& dt) override;

private:
    void DrawNow();
};

// Opens a pause screen top-level, in a scene of its own over every screen.
Core::THolder<CPauseScreen> ShowPauseScreen();
