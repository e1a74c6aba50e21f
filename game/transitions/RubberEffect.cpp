/*
 * Builds the elastic pop-up's two phases from scale and fade actions on the effect's worker, each
 * timed as a share of the duration. Each phase queues one chain with QueueAction and starts
 * another with RunAction; the RunAction chain ends with the action that fires the phase's finished
 * callback. A switched-off phase, or an empty screen, fires its callback at once inside PlayIn or
 * PlayOut.
 */
#include "game/transitions/RubberEffect.h"

#include "core/actions/WaitActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "core/tree/Vector2.h"

namespace {

// The swell happens in the shorter share of a phase, the shrink or growth in the longer.
constexpr float ShortShare = 0.33f;
constexpr float LongShare = 0.67f;
constexpr float HalfShare = 0.5f;
constexpr float Overshoot = 1.05f;
// Scale factors: the dialog swells to 1.05 of its size and collapses to half size.
constexpr float Collapsed = 0.5f;

Core::THolder<Core::CActionBase> Scale(const Core::THolder<Core::UI::CScreenBase>& screen, float seconds, float from,
                                       float to) {
    return Core::CreateScaleAction(screen, seconds,
                                   Core::MakeLineStrategy(Core::Vector2(from, from), Core::Vector2(to, to)), true);
}

Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::UI::CScreenBase>& screen, float seconds, float from,
                                      float to) {
    return Core::CreateFadeAction(screen, seconds, Core::MakeLineStrategy(from, to), true);
}

}  // namespace

CRubberEffect::CRubberEffect(bool outEnabled, bool inEnabled, float duration, bool playSound)
    : m_duration(duration), m_playSound(playSound) {
    // These flags belong to the base class, so they are set in the body rather than in the
    // initializer list.
    m_outEnabled = outEnabled;
    m_inEnabled = inEnabled;
}

Core::THolder<CRubberEffect> CRubberEffect::Create(bool outEnabled, bool inEnabled, float duration, bool playSound) {
    Core::THolder<CRubberEffect> effect(new CRubberEffect(outEnabled, inEnabled, duration, playSound));
    effect->Init();
    return effect;
}

float CRubberEffect::Part(float fraction) const {
    // The share is multiplied in double and rounded once to float. With a duration of 0.3 s, the
    // short share is 0.099 s, the long share 0.201 s and the half share 0.15 s.
    return static_cast<float>(static_cast<double>(fraction) * static_cast<double>(m_duration));
}

void CRubberEffect::PlayIn(Core::THolder<Core::UI::CScreenBase> screen) {
    if (!m_inEnabled || !screen) {
        FireInFinished();
        return;
    }
    if (m_playSound) Core::PlaySound("Popups in", false, 0);
    // The screen starts transparent, so none of it shows before the first fade step.
    screen->SetAlpha(0);
    QueueAction(Fade(screen, Part(HalfShare), 0, 1));
    Core::THolder<Core::CActionBase> grow = RunAction(Scale(screen, Part(LongShare), Collapsed, Overshoot));
    // The screen grows from 0.5 to 1.05 over 67% of the duration, then settles to 1 over 33%, and
    // then the in callback fires. The fade, at 50%, has already ended, so the phase lasts the full
    // duration.
    grow->AddNext(Scale(screen, Part(ShortShare), Overshoot, 1))->AddNext(MakeFireInFinishedAction());
}

void CRubberEffect::PlayOut(Core::THolder<Core::UI::CScreenBase> screen) {
    if (!m_outEnabled || !screen) {
        FireOutFinished();
        return;
    }
    if (m_playSound) Core::PlaySound("Popups out", false, 0);
    QueueAction(Scale(screen, Part(ShortShare), 1, Overshoot))
        ->AddNext(Scale(screen, Part(LongShare), Overshoot, Collapsed));
    // The fade waits half the duration and takes the other half, so the dialog is gone exactly
    // when the shrink to half size ends. The out callback follows the fade.
    RunAction(Core::CWaitAction::Create(Part(HalfShare)))
        ->AddNext(Fade(screen, Part(HalfShare), 1, 0))
        ->AddNext(MakeFireOutFinishedAction());
}
