/*
 * Builds each sprite's fixed place and starting phase once, at construction, and the texture's
 * texels on demand; At in the header adds the per-frame turn.
 */
#include "sprites/SpriteField.h"

namespace Bench {

SpriteField::SpriteField(int count) {
    // A fixed scatter (no random source), the same in every run.
    m_places.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Each coordinate keeps 32 from both edges, x in [32, ScreenWidth - 33]; sprite 2 sits at
        // x = 32 + 274 = 306 when ScreenWidth exceeds 338.
        float x = 32.0f + static_cast<float>((i * 137) % (ScreenWidth - 64));
        float y = 32.0f + static_cast<float>((i * 71) % (ScreenHeight - 64));
        // Starting angles step by 0.1 per sprite.
        m_places.push_back({x, y, 0.1f * static_cast<float>(i)});
    }
}

std::vector<std::uint32_t> SpriteField::Texels() {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(TextureSize) * TextureSize);
    for (int y = 0; y < TextureSize; ++y)
        for (int x = 0; x < TextureSize; ++x)
            texels[static_cast<std::size_t>(y) * TextureSize + x] =
                0x80000000u | (static_cast<std::uint32_t>(x * 4) << 16) | (static_cast<std::uint32_t>(y * 4) << 8) | 0xC0u;
    return texels;
}

}  // namespace Bench
