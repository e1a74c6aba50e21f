#pragma once
// The centre of the game's plane as a point.

#include "core/tree/Vector2.h"
#include "platform/ScreenSize.h"

namespace Core {

inline constexpr Vector2 ScreenCentre{Platform::ScreenCentreX, Platform::ScreenCentreY};

}  // namespace Core
