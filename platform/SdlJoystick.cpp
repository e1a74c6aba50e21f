/*
 * Reads one SDL joystick's axes, hats and buttons into a JoystickState, capped at 8 axes, 4 hats
 * and 32 buttons.
 */
#include "platform/SdlJoystick.h"

#include <algorithm>

namespace Platform {

namespace {

std::int32_t AxisValue(SDL_Joystick* joystick, int axis) {
    // SDL's −32768..32767 shifted to 0..65535.
    return static_cast<std::int32_t>(SDL_JoystickGetAxis(joystick, axis)) + 32768;
}

std::uint32_t PovValue(Uint8 hat) {
    switch (hat) {
        case SDL_HAT_UP: return 0;
        case SDL_HAT_RIGHTUP: return 4500;
        case SDL_HAT_RIGHT: return 9000;
        case SDL_HAT_RIGHTDOWN: return 13500;
        case SDL_HAT_DOWN: return 18000;
        case SDL_HAT_LEFTDOWN: return 22500;
        case SDL_HAT_LEFT: return 27000;
        case SDL_HAT_LEFTUP: return 31500;
        // Also covers the centred hat.
        default: return 0xFFFFFFFFu;
    }
}

}  // namespace

void ReadSdlJoystick(SDL_Joystick* joystick, JoystickState& state) {
    // Resets every field, including any the loops below leave untouched.
    state = JoystickState{};
    for (auto& pov : state.pov) pov = 0xFFFFFFFFu;
    std::int32_t* axes[8] = {&state.x, &state.y, &state.z, &state.rx, &state.ry, &state.rz,
                             &state.sliders[0], &state.sliders[1]};
    int axisCount = std::min(SDL_JoystickNumAxes(joystick), 8);
    // Absent axes read 0, not the centre value 32768.
    for (int i = 0; i < 8; ++i) *axes[i] = i < axisCount ? AxisValue(joystick, i) : 0;
    int hats = std::min(SDL_JoystickNumHats(joystick), 4);
    for (int i = 0; i < hats; ++i) state.pov[i] = PovValue(SDL_JoystickGetHat(joystick, i));
    int buttons = std::min(SDL_JoystickNumButtons(joystick), 32);
    // Buttons beyond 32 are ignored.
    for (int i = 0; i < buttons; ++i) state.buttons[i] = SDL_JoystickGetButton(joystick, i) ? 0x80 : 0;
}

}  // namespace Platform
