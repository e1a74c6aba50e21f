/*
 * Runs one game session from the arguments to an exit code. RunGame seeds the random generator,
 * parses the command line, stores the game's words in the profile store, returns 0 at once when
 * another copy is running, and then builds and configures the engine. Initiate, Init and Start run
 * in that order, and the engine's Shutdown and ReleaseInstanceMutex run on every path past the
 * instance check, failures included. Tests can replace the engine factory and the error display
 * through CGameRunOptions.
 */
#include "app/shell/GameEntry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <SDL.h>

#include "app/Application.h"
#include "app/shell/CommandLine.h"
#include "app/shell/EngineSetup.h"
#include "game/profile/ProfileManager.h"
#include "platform/GlEngine.h"
#include "platform/Random.h"

namespace {

// Drivers without a screen cannot show a box, nor can any without a display
// to show it on; asking them would only fail, or have a helper program
// complain on standard error.
bool DisplayMayShowBox() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // An unset SDL_VIDEODRIVER falls through to the display check.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

void ShowStartupError(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", Application::Title, message.c_str());
    std::fflush(stderr);
    // The message already went to standard error, so a missing box loses nothing.
    if (DisplayMayShowBox()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", message.c_str(), nullptr);
}

int RunGame(const std::vector<std::string>& arguments, const CGameRunOptions& options) {
    // The given function is used when it holds one; an empty std::function falls back to
    // ShowStartupError.
    const auto showError = options.ShowError ? options.ShowError : ShowStartupError;
    Platform::SeedRandom(static_cast<std::uint32_t>(std::time(nullptr)));

    const CCommandLine commandLine = ParseCommandLine(arguments);
    if (!commandLine.Error.empty()) {
        showError(commandLine.Error);
        return 1;
    }
    // Stored before the application starts, so that the level line and the test level can read it;
    // empty text means no test level.
    CProfileManager::Instance().GetCommandLine() = commandLine.GameText;

    Application& application = Application::Instance();
    if (application.IsAnotherInstanceRunning()) return 0;

    std::unique_ptr<Platform::IEngine> engine =
        options.MakeEngine ? options.MakeEngine() : std::make_unique<Platform::GlEngine>();
    SetEngineStates(*engine);
    // Frames is 0 when "--frames" was not given, which means no limit.
    application.SetFrameLimit(commandLine.Frames);

    int exitCode = 0;
    if (!engine->Initiate()) {
        const std::string reason = engine->GetErrorMessage();
        // An engine that gives no reason still yields a non-empty message.
        showError(reason.empty() ? std::string("The engine cannot start.") : reason);
        exitCode = 1;
    } else if (!application.Init(engine.get())) {
        // Nothing is saved: the game never ran.
        showError(application.GetStartError());
        // Init failed, so only the services are released; the normal Shutdown is skipped.
        application.ReleaseServices();
        exitCode = 1;
    } else {
        engine->Start();
        // Start returns when the loop ends; Shutdown then runs the game's normal end.
        application.Shutdown();
    }
    engine->Shutdown();
    application.ReleaseInstanceMutex();
    return exitCode;
}
