#include "support/FrameworkState.h"

#include "core/anim/PlayingAnimations.h"
#include "core/input/InputManager.h"
#include "core/text/TextStore.h"
#include "core/UI/ScreenManager.h"

namespace TestSupport {

void ResetFrameworkState() {
    // Screens a test left open are destroyed, so their trees are freed.
    Core::UI::CScreenManager::Instance().CloseAll();
    Core::UI::CScreenManager::Instance().Reset();
    Core::CInputManager::Instance().Reset();
    Core::PlayingAnimations::Clear();
    Core::TextStore::Instance().Clear();
}

}  // namespace TestSupport
