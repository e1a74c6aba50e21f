// The game's entry point: crash reports first, then the game.
#include <string>
#include <vector>

#include "game/shell/CrashDumpHandler.h"
#include "game/shell/GameEntry.h"

int main(int argc, char** argv) {
    CCrashDumpHandler crashDumps(L"");
    return RunGame(std::vector<std::string>(argv + 1, argv + argc));
}
