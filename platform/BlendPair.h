#pragma once
// The engine's blend pairs: the first value says how the result meets the
// screen, the second how the vertex colour meets the texel. Only four pairs
// exist; any other draws as normal alpha blending.

#include "platform/Engine.h"

namespace Platform {

struct BlendMode {
    bool additive = false;    // screen: source alpha, one (else one minus source alpha)
    bool addColour = false;   // texel + vertex colour, clamped (else texel × vertex colour)

    bool operator==(const BlendMode&) const = default;
};

// Inline: every queued quad asks.
inline BlendMode ResolveBlend(int first, int second) {
    bool knownFirst = first == Blend::Alpha || first == Blend::Additive;
    bool knownSecond = second == Blend::ColorMul || second == Blend::ColorAdd;
    if (!knownFirst || !knownSecond) return {};
    return {first == Blend::Additive, second == Blend::ColorAdd};
}

}  // namespace Platform
