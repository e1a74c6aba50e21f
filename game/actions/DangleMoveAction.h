#pragma once
// CDangleMoveAction: swings a component about its angle like something
// hanging: angle = scale × amplitude × sin(elapsed × (π/2) / quarter period).
// The amplitude eases toward an envelope that decays by a factor every
// update; the swing ends when the envelope falls to 1 − decay, so a decay
// of 1 swings for ever. Easing and decay are per update, not per second.

#include <cstdint>

#include "core/actions/ActionBase.h"
#include "core/tree/Component.h"
#include "core/tree/Holder.h"

class CDangleMoveAction : public Core::CActionBase {
public:
    static Core::THolder<CDangleMoveAction> Create(Core::THolder<Core::CComponent> component, float amplitude,
                                                   float quarterPeriod, int32_t scale, float decay);

    CDangleMoveAction(Core::THolder<Core::CComponent> component, float amplitude, float quarterPeriod, int32_t scale,
                      float decay);

    void Update(const float& dt) override;

    float GetAngle() const { return m_angle; }
    float GetEnvelope() const { return m_envelope; }

private:
    Core::THolder<Core::CComponent> m_component;
    float m_elapsed = 0;
    float m_amplitude = 0;
    int32_t m_scale;
    float m_envelope;
    float m_angle = 0;
    float m_quarterPeriod;
    float m_decay;
};
