#pragma once
// SDL keys and mouse buttons as the Windows virtual-key codes the game
// uses for keys (1 = left button, 2 = right, 8 = Backspace, 13 = Enter,
// 0x24 = Home, 0x25 to 0x28 = arrows, 0x2E = Delete, letters and digits as
// their upper-case ASCII codes). 0 means the key has no code.

#include <SDL_keyboard.h>

namespace Platform {

int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);
int VirtualKeyFromMouseButton(int sdlButton);

}  // namespace Platform
