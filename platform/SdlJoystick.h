#pragma once
// An SDL joystick read into the standard 80-byte joystick state: axes in
// 0 to 65535 (centre 32768; 0 when absent), the two axes after the six as sliders,
// hats as point-of-view angles in hundredths of a degree clockwise from up
// (0xFFFFFFFF when centred), buttons as 0x80 when pressed.

#include <SDL_joystick.h>

#include "platform/Engine.h"

namespace Platform {

void ReadSdlJoystick(SDL_Joystick* joystick, JoystickState& state);

}  // namespace Platform
