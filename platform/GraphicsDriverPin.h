#pragma once
// Under AddressSanitizer, loads the graphics driver's libraries once and
// for good, before anything starts OpenGL (the game's entry point, the
// tests' main). The driver is otherwise unloaded each time an engine shuts
// down, and LeakSanitizer could then not name the library its own leftovers
// come from; pinned, they are named and matched by
// scripts/lsan-graphics-driver.supp. Without the sanitizer it does nothing.

namespace Platform {

void PinGraphicsDriverUnderSanitizer();

}  // namespace Platform
