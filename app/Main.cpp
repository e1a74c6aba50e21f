// The game's entry point: crash reports first, then stop signals, then the game.
#include <string>
#include <vector>

#include "app/shell/CrashDumpHandler.h"
#include "app/shell/GameEntry.h"
#include "app/shell/StopSignals.h"
#include "game/profile/ProfileManager.h"
#include "platform/GraphicsDriverPin.h"

int main(int argc, char** argv) {
    Platform::PinGraphicsDriverUnderSanitizer();
    // Reports go under the save folder: the game's own tree may be read-only.
    CCrashDumpHandler crashDumps(L"", CProfileManager::Instance().GetSaveFolder());
    CStopSignals stopSignals;
    return RunGame(std::vector<std::string>(argv + 1, argv + argc));
}
