#pragma once
// CFadeEffect: the full-screen fade. A black cover fades in over the screen
// that is left (0.5 s), then fades away over the screen that is shown
// (0.5 s); the screens change places under the opaque cover.

#include "core/render/Sprite.h"
#include "game/transitions/TransitionEffect.h"

class CFadeEffect : public CTransitionEffect {
public:
    // The length of each phase, whatever the frame rate.
    static constexpr float PhaseSeconds = 0.5f;
    // Above everything a screen and its dialogs draw.
    static constexpr int CoverLayer = 1000000;

    static Core::THolder<CFadeEffect> Create();

    void PlayIn(Core::THolder<Core::UI::CScreenBase> screen) override;
    void PlayOut(Core::THolder<Core::UI::CScreenBase> screen) override;
    // Removes the cover from its scene, then drops the phases' actions.
    void Stop() override;
    // Builds the cover: an opaque black square, clear until a phase fades it.
    void Init() override;

    // Empty before Init and after Stop.
    const Core::THolder<Core::CSprite>& GetCover() const { return m_cover; }

private:
    CFadeEffect() = default;
    // Puts the cover over the screen and fades it from one alpha to another.
    void Play(const Core::THolder<Core::UI::CScreenBase>& screen, float fromAlpha, float toAlpha,
              Core::THolder<Core::CActionBase> whenDone);

    Core::THolder<Core::CSprite> m_cover;
};
