#pragma once
// The scene both sprite benchmarks draw: N sprites of one 64 × 64
// half-transparent texture spread over the 1024 × 768 screen, each turning
// at its own phase. Both sides pose every sprite from here each frame, so
// they draw the same quads.

#include <cstdint>
#include <vector>

#include "platform/ScreenSize.h"

namespace Bench {

class SpriteField {
public:
    static constexpr int ScreenWidth = Platform::ScreenWidth;
    static constexpr int ScreenHeight = Platform::ScreenHeight;
    static constexpr int TextureSize = 64;
    static constexpr float SpriteSize = 64.0f;
    static constexpr std::uint32_t VertexColour = 0xFFFFFFFFu;

    struct Pose {
        float x, y, angle;
    };

    explicit SpriteField(int count);

    int Count() const { return static_cast<int>(m_places.size()); }
    // The pose of sprite i in frame `frame`.
    Pose At(int i, int frame) const {
        const Place& p = m_places[static_cast<std::size_t>(i)];
        return {p.x, p.y, p.phase + 0.02f * static_cast<float>(frame)};
    }
    // ARGB texels, rows top first: a soft pattern at alpha 128.
    static std::vector<std::uint32_t> Texels();

private:
    struct Place {
        float x, y, phase;
    };
    std::vector<Place> m_places;
};

}  // namespace Bench
