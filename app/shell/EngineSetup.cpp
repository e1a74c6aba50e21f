/*
 * Connects the engine to the application singleton. Five free functions forward the engine's
 * frame, render, focus and exit callbacks to Application::Instance(), and SetEngineStates hands
 * them, with the fixed window settings, to an engine before it starts.
 */
#include "app/shell/EngineSetup.h"

#include "app/Application.h"
#include "game/profile/ProfileManager.h"
#include "platform/Engine.h"
#include "platform/ScreenSize.h"

namespace {

constexpr int kBitsPerPixel = 32;
// The program's icon group, passed where a text would go.
constexpr const char* kIconResource = "104";

}  // namespace

bool FrameFunc() { return Application::Instance().Frame(); }
bool RenderFunc() { return Application::Instance().Render(); }
bool FocusLostFunc() { return Application::Instance().OnFocusLost(); }
bool FocusGainFunc() { return Application::Instance().OnFocusGain(); }
bool ExitFunc() { return Application::Instance().OnExitRequest(); }

void SetEngineStates(Platform::IEngine& engine) {
    using namespace Platform;
    engine.SetState(BoolState::EngineSound, false);
    engine.SetState(BoolState::Splash, false);
    engine.SetState(StringState::Icon, kIconResource);
    // Beside the save file: the game's own tree may be read-only.
    engine.SetState(StringState::LogFile, CProfileManager::Instance().GetSaveFolder() + LogFileName);
    engine.SetState(FuncState::Frame, FrameFunc);
    engine.SetState(FuncState::Render, RenderFunc);
    engine.SetState(FuncState::FocusGain, FocusGainFunc);
    engine.SetState(FuncState::FocusLost, FocusLostFunc);
    engine.SetState(FuncState::Exit, ExitFunc);
    // The window size is the same Platform::ScreenWidth by ScreenHeight design size the debug
    // overlay lays out on.
    engine.SetState(StringState::Title, Application::Title);
    engine.SetState(BoolState::Windowed, true);
    engine.SetState(IntState::ScreenWidth, Platform::ScreenWidth);
    engine.SetState(IntState::ScreenHeight, Platform::ScreenHeight);
    engine.SetState(IntState::ScreenBpp, kBitsPerPixel);
    engine.SetState(BoolState::HideCursor, false);
    engine.SetState(BoolState::ZBuffer, false);
    engine.SetState(BoolState::Switch9, true);
}
