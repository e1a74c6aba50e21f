// The game's entry point: crash reports first, then stop signals, then the game.
#include <string>
#include <vector>

#include "game/profile/ProfileManager.h"
#include "game/shell/CrashDumpHandler.h"
#include "game/shell/GameEntry.h"
#include "game/shell/StopSignals.h"
#include "platform/GraphicsDriverPin.h"

int main(int argc, char** argv) {
    Platform::PinGraphicsDriverUnderSanitizer();
    // Reports go under the save folder: the game's own tree may be read-only.
    CCrashDumpHandler crashDumps(L"", CProfileManager::Instance().GetSaveFolder());
    CStopSignals stopSignals;
    return RunGame(std::vector<std::string>(argv + 1, argv + argc));
}
