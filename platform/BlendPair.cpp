/*
 * Maps the engine's two blend values to flags; an unknown value in either place falls back to
 * plain alpha blending.
 */
#include "platform/BlendPair.h"

#include "platform/Engine.h"

namespace Platform {

BlendMode ResolveBlend(int first, int second) {
    bool knownFirst = first == Blend::Alpha || first == Blend::Additive;
    bool knownSecond = second == Blend::ColorMul || second == Blend::ColorAdd;
    if (!knownFirst || !knownSecond) return {};
    return {first == Blend::Additive, second == Blend::ColorAdd};
}

}  // namespace Platform
