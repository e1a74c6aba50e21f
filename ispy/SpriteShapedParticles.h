#pragma once
// Particles that rise from the opaque pixels of an item's picture: the
// emitter takes the texture's shape, is scaled to the sprite's size on
// screen, sits one layer above it and emits `ratePerTile` a second per
// 64 × 64 pixels of picture (at most 1000).

#include <string>

#include "core/particles/Particle2.h"
#include "core/render/Sprite.h"
#include "core/tree/Holder.h"

namespace ISpy {

// Empty when the sprite has no texture or its rectangle has no area.
Core::THolder<Core::CParticle2> MakeSpriteShapedParticles(const std::string& effect, float lifeTime,
                                                          const Core::THolder<Core::CSprite>& sprite, float ratePerTile);

}  // namespace ISpy
