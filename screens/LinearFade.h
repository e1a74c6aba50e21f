#pragma once
// The front end's fades: a node's alpha from one value to another at an
// even pace, without easing.

#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"

inline Core::THolder<Core::CActionBase> LinearFade(Core::THolder<Core::CTransformParent> node, float seconds, float from,
                                                   float to) {
    return Core::CreateFadeAction(std::move(node), seconds, Core::DoLineStrategy<float>::Create(from, to), false);
}
