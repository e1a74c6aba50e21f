#pragma once
// One drawing call as the engines receive it, kept for later: the headless
// engine's record for tests, and a frame held back until it is known to
// differ from the one on screen.

#include <cstdint>
#include <vector>

#include "platform/Engine.h"

namespace Platform {

struct DrawCall {
    enum class Kind { BeginScene, EndScene, Clear, Quad, Batch, Points, Clip, Address, CopyRect };
    Kind kind = Kind::Quad;
    Quad quad;                          // Quad
    Primitive primitive = Primitive::Quads;  // Batch
    Texture texture = 0;                // Batch, Points, CopyRect (destination)
    int blendSrc = 0, blendDst = 0;     // Batch, Points
    std::vector<Vertex> vertices;       // Batch
    std::vector<PointVertex> points;    // Points
    int x = 0, y = 0, width = 0, height = 0;  // Clip, CopyRect
    AddressAxis axis = AddressAxis::U;  // Address
    int mode = 0;                       // Address
    Target target = 0;                  // BeginScene, CopyRect (source)
    std::uint32_t colour = 0;           // Clear
};

}  // namespace Platform
