/*
 * Builds an emitter shaped like a sprite's texture and lays it over the sprite; the caller must
 * add it to the tree.
 */
#include "ispy/SpriteShapedParticles.h"

#include <algorithm>

namespace ISpy {

Core::THolder<Core::CParticle2> MakeSpriteShapedParticles(const std::string& effect, float lifeTime,
                                                          const Core::THolder<Core::CSprite>& sprite, float ratePerTile) {
    const auto texture = sprite ? sprite->GetTexture() : Core::THolder<Core::CTextureResource>();
    if (!texture) return {};
    const float width = texture->GetRect().GetWidth(), height = texture->GetRect().GetHeight();
    // A picture without a rectangle has no pixels to emit from (and the scale would divide by 0).
    if (width <= 0 || height <= 0) return {};
    const Core::Rect bounds = sprite->GetBounds();

    auto particles = Core::CParticle2::Create(effect, lifeTime);
    particles->SetShapeFromTexture(texture, 100);
    // A 128 × 64 picture is 2 tiles of 4096 pixels, so a ratePerTile of 30 gives 60 particles a
    // second.
    particles->GetSettings().emissionRate = std::min(width * height / 4096.0f * ratePerTile, 1000.0f);
    particles->SetLayer(sprite->GetLayer() + 1);
    // The sprite's scale is divided by the picture's pixel size: a scale of 1 on a 200-pixel-wide
    // picture gives 0.005.
    particles->SetScale(sprite->GetScale().x / width, sprite->GetScale().y / height);
    const Core::Vector2 at = sprite->GetPosition();
    // The emitter is moved up and left by half the sprite's bounds from the sprite's position.
    particles->SetPosition(at.x - bounds.GetWidth() / 2, at.y - bounds.GetHeight() / 2);
    return particles;
}

}  // namespace ISpy
