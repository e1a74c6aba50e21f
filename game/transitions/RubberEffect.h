#pragma once
// CRubberEffect: the elastic pop-up of dialogs. "In" grows the dialog from
// half size past its full size and lets it settle while it fades in; "out"
// swells it slightly and shrinks it to half size while it fades out. Each
// phase lasts the effect's duration; a phase that is switched off ends at
// once, inside PlayIn or PlayOut.

#include "game/transitions/TransitionEffect.h"

class CRubberEffect : public CTransitionEffect {
public:
    // The out flag comes first: (false, true, ...) opens a dialog,
    // (true, false, ...) closes one.
    static Core::THolder<CRubberEffect> Create(bool outEnabled, bool inEnabled, float duration, bool playSound);

    void PlayIn(Core::THolder<Core::UI::CScreenBase> screen) override;
    void PlayOut(Core::THolder<Core::UI::CScreenBase> screen) override;
    void SetDuration(float seconds) { m_duration = seconds; }
    float GetDuration() const { return m_duration; }
    bool PlaysSound() const { return m_playSound; }

private:
    CRubberEffect(bool outEnabled, bool inEnabled, float duration, bool playSound);
    // A share of the duration, as the effect's timings have always been computed.
    float Part(float fraction) const;

    float m_duration;
    bool m_playSound;
};
