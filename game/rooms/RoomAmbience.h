#pragma once
// What every room does with its steps, whatever its scene: the constructor's
// build of the ambience and the per-frame step of what it made.

#include <vector>

#include "core/actions/ActionWorker.h"
#include "core/anim/Animation.h"
#include "core/particles/Particle2.h"
#include "core/tree/Holder.h"
#include "game/effects/WaveAnim.h"
#include "game/rooms/RoomSteps.h"

using RoomParticles = std::vector<Core::THolder<Core::CParticle2>>;
// The part of the room's scene that answers to the anchor; empty when the
// scene has none.
using RoomAnchorLookup = Core::THolder<Core::CComponent> (*)(Core::CAnimation& room, RoomAnchor anchor);

// Carries out the room's steps in order, adding what they make to the room.
// A step whose anchor the scene lacks is reported and left out.
void BuildRoomAmbience(Core::CAnimation& room, Core::CActionWorker& worker, RoomAnchorLookup anchorOf,
                       const CRoomRecipe& recipe, RoomParticles& particles, Core::THolder<CWaveAnim>& wave);

// Advances the hook's swing, the wave and every effect, in that order.
void StepRoomAmbience(Core::CActionWorker& worker, CWaveAnim* wave, const RoomParticles& particles,
                      const float& dt);
