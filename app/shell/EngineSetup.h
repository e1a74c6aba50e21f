#pragma once
// The engine's side of the shell: the five callbacks that forward the
// engine's calls to the application, and the fixed engine states the game
// sets before the engine initiates.

namespace Platform {
class IEngine;
}

bool FrameFunc();      // true ends the loop
bool RenderFunc();     // always false
bool FocusLostFunc();  // always false
bool FocusGainFunc();  // always false
bool ExitFunc();       // always false: a close request never ends the game by itself

// The engine's log, in the save folder.
inline constexpr const char* LogFileName = "Game.log";

// The seventeen states, in this order: the engine's own sound and splash
// off, the icon, the log file "Game.log" in the save folder, the frame, render, focus-gained,
// focus-lost and exit callbacks, the title, windowed, 1024 × 768 at 32 bits,
// the system cursor shown, no z-buffer, and engine switch 9 on.
void SetEngineStates(Platform::IEngine& engine);
