/*
 * Builds a room's ambient effects from its recipe, then advances them each frame.
 * BuildRoomAmbience wraps the room, its action worker, the anchor lookup, the caller's particle
 * list and the caller's wave holder in a short-lived CAmbienceBuilder, whose Run carries out the
 * recipe's steps in order. Each step finds its anchor part through the lookup and drops out with a
 * debug line when the scene lacks it. Particles go into both the room and the list, the wave into
 * the caller's holder, and the hook's swing onto the worker; StepRoomAmbience later updates
 * exactly these three, while lights are only added to the room.
 */
#include "game/rooms/RoomAmbience.h"

#include <string>

#include "game/actions/DangleMoveAction.h"
#include "platform/DebugSink.h"
#include "platform/ScreenSize.h"

namespace {

// Used only in the missing-anchor message; "?" covers a value outside the listed ones.
const char* AnchorName(RoomAnchor anchor) {
    switch (anchor) {
        case RoomAnchor::BubblesPlace1: return "GetBubblesPlace1";
        case RoomAnchor::BubblesPlace2: return "GetBubblesPlace2";
        case RoomAnchor::LightPlace: return "GetLightPlace";
        case RoomAnchor::BackPlace: return "GetBackPlace";
        case RoomAnchor::Hook: return "GetHook";
    }
    return "?";
}

// Effects never time out: they emit for as long as the room lives.
constexpr float kEndless = -1.0f;

class CAmbienceBuilder {
public:
    CAmbienceBuilder(Core::CAnimation& room, Core::CActionWorker& worker, RoomAnchorLookup anchorOf,
                     const CRoomRecipe& recipe, RoomParticles& particles, Core::THolder<CWaveAnim>& wave)
        : m_room(room), m_worker(worker), m_anchorOf(anchorOf), m_recipe(recipe), m_particles(particles),
          m_wave(wave) {}

    // Steps run in recipe order; a second Wave step replaces the wave in the caller's holder.
    void Run() {
        for (const CRoomStep& step : m_recipe.steps) {
            switch (step.kind) {
                case CRoomStep::Kind::Bubbles: Bubbles(step); break;
                case CRoomStep::Kind::Dust: Dust(step); break;
                case CRoomStep::Kind::Light: Light(step); break;
                case CRoomStep::Kind::Wave: Wave(step); break;
                case CRoomStep::Kind::Hook: Hook(); break;
            }
        }
    }

private:
    Core::THolder<Core::CComponent> Anchor(RoomAnchor anchor) {
        Core::THolder<Core::CComponent> part = m_anchorOf(m_room, anchor);
        if (!part) {
            Platform::DebugOutput(std::string(m_recipe.className) + ": its scene has no " + AnchorName(anchor) +
                                  "; that step of its ambience is left out.\n");
        }
        return part;
    }

    // The list entry is what StepRoomAmbience updates each frame.
    void AddEffect(const Core::THolder<Core::CParticle2>& effect) {
        m_room.AddChild(effect);
        m_particles.push_back(effect);
    }

    void Bubbles(const CRoomStep& step) {
        Core::THolder<Core::CComponent> anchor = Anchor(step.anchor);
        if (!anchor) return;
        Core::THolder<Core::CParticle2> effect = Core::CParticle2::Create(step.effect, kEndless);
        effect->SetPosition(anchor->GetPosition());
        effect->SetLayer(anchor->GetLayer());
        effect->SetFollowEmitter(true);
        AddEffect(effect);
    }

    // Over the whole room from its origin; live dust does not follow the emitter.
    void Dust(const CRoomStep& step) {
        Core::THolder<Core::CParticle2> effect = Core::CParticle2::Create(step.effect, kEndless);
        // A recipe without a layer puts the dust on layer 0.
        effect->SetLayer(step.layer.value_or(0));
        AddEffect(effect);
    }

    // The light plays its own timeline; the room keeps no holder of it.
    void Light(const CRoomStep& step) {
        Core::THolder<Core::CComponent> anchor = Anchor(step.anchor);
        if (!anchor) return;
        // makeLight is called without a check, so every Light step must carry one.
        Core::THolder<Core::CComponent> light = step.makeLight();
        light->SetLayer(anchor->GetLayer());
        light->SetPosition(anchor->GetPosition());
        m_room.AddChild(light);
    }

    void Wave(const CRoomStep& step) {
        Core::THolder<Core::CComponent> back;
        // The back anchor is needed when the wave sits on it or when the step gives no layer,
        // since the layer then comes from it; a screen-corner wave with its own layer needs no
        // anchor.
        if (step.wavePlace == CRoomStep::WavePlace::BackPlace || !step.layer) {
            back = Anchor(RoomAnchor::BackPlace);
            if (!back) return;
        }
        m_wave = CWaveAnim::Create(*step.texture);
        if (step.wavePlace == CRoomStep::WavePlace::ScreenCorner) {
            m_wave->SetPosition(kScreenCornerX, kScreenCornerY);
        } else {
            m_wave->SetPosition(back->GetPosition());
        }
        m_wave->amplitude = step.amplitude;
        m_wave->SetLayer(step.layer ? *step.layer : back->GetLayer());
        m_room.AddChild(m_wave);
    }

    // The swing never finishes; the room's worker holds it.
    void Hook() {
        Core::THolder<Core::CComponent> hook = Anchor(RoomAnchor::Hook);
        if (!hook) return;
        // The swing is handed to the worker, which StepRoomAmbience updates first each frame.
        m_worker.RunAction(CDangleMoveAction::Create(hook, RoomHook::Amplitude, RoomHook::QuarterPeriod,
                                                     RoomHook::Scale, RoomHook::Decay));
        hook->SetLayer(RoomHook::Layer);
    }

    // The room's origin lies over the screen's centre, so this puts the
    // picture's top-left corner on the screen's.
    static constexpr float kScreenCornerX = -Platform::ScreenCentreX;
    static constexpr float kScreenCornerY = -Platform::ScreenCentreY;

    // References to the caller's objects; the builder only lives for one BuildRoomAmbience call.
    Core::CAnimation& m_room;
    Core::CActionWorker& m_worker;
    RoomAnchorLookup m_anchorOf;
    const CRoomRecipe& m_recipe;
    RoomParticles& m_particles;
    Core::THolder<CWaveAnim>& m_wave;
};

}  // namespace

void BuildRoomAmbience(Core::CAnimation& room, Core::CActionWorker& worker, RoomAnchorLookup anchorOf,
                       const CRoomRecipe& recipe, RoomParticles& particles, Core::THolder<CWaveAnim>& wave) {
    CAmbienceBuilder(room, worker, anchorOf, recipe, particles, wave).Run();
}

void StepRoomAmbience(Core::CActionWorker& worker, CWaveAnim* wave, const RoomParticles& particles,
                      const float& dt) {
    worker.Update(dt);
    // Guarded because the wave is optional in a recipe, and a missing back anchor leaves it
    // unmade.
    if (wave) wave->Update(dt);
    for (const Core::THolder<Core::CParticle2>& effect : particles) effect->Update(dt);
}
