#pragma once
// The game's start and end: one copy at a time, the engine set up with its
// fixed states, the application initialised, the loop run, everything taken
// down. Main.cpp calls it after installing the crash handler; tests call it
// with an engine of their own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class IEngine;
}

struct CGameRunOptions {
    // The engine to run on; the SDL2 + OpenGL engine when not given.
    std::function<std::unique_ptr<Platform::IEngine>()> MakeEngine;
    // How a start-up error reaches the player; ShowStartupError when not given.
    std::function<void(const std::string&)> ShowError;
};

// The process's exit code: 0 after a normal end, and when another copy is
// running (nothing is shown then); 1 after a start-up error (a wrong
// option, an engine that cannot start, a content file the game cannot do
// without), which is shown first.
int RunGame(const std::vector<std::string>& arguments, const CGameRunOptions& options = {});

// The "Error" box where a display allows one, and standard error always.
void ShowStartupError(const std::string& message);
