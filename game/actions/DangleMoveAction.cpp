/*
 * Drives one component's angle from a damped sine: Update advances time, eases the amplitude
 * toward the envelope, applies the angle, then decays the envelope and ends the action.
 */
#include "game/actions/DangleMoveAction.h"

#include <cmath>
#include <numbers>

Core::THolder<CDangleMoveAction> CDangleMoveAction::Create(Core::THolder<Core::CComponent> component,
                                                           float amplitude, float quarterPeriod, int32_t scale,
                                                           float decay) {
    return Core::THolder<CDangleMoveAction>(
        new CDangleMoveAction(std::move(component), amplitude, quarterPeriod, scale, decay));
}

CDangleMoveAction::CDangleMoveAction(Core::THolder<Core::CComponent> component, float amplitude,
                                     float quarterPeriod, int32_t scale, float decay)
    : m_component(std::move(component)),
      m_scale(scale),
      m_envelope(amplitude),
      m_quarterPeriod(quarterPeriod),
      m_decay(decay) {}

void CDangleMoveAction::Update(const float& dt) {
    m_elapsed += dt;
    // The amplitude starts at 0 and moves 0.5% of the way per update, so the swing grows in: with
    // an envelope of 10 the first update gives 0.05.
    m_amplitude = m_amplitude * 0.995f + m_envelope * 0.005f;
    m_angle = static_cast<float>(m_scale) * m_amplitude *
              std::sin(m_elapsed * (std::numbers::pi_v<float> / 2) / m_quarterPeriod);
    // Decay comes after the angle, so the first update uses the starting envelope; with decay 0.9
    // and envelope 1 the action finishes on the 22nd update (0.9^22 ≈ 0.098 ≤ 0.1).
    m_envelope *= m_decay;
    if (m_component) m_component->SetAngle(m_angle);
    if (m_envelope <= 1 - m_decay) SetFinished();
}
