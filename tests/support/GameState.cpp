/*
 * Puts the game's singletons back to their start between tests. The keeping-fixture reset clears
 * them in dependency order, starting with whatever still holds objects of the others. The full
 * reset then also swaps in an empty fake sound library and drops the debug sink.
 */
#include "support/GameState.h"

#include <memory>

#include "app/Application.h"
#include "app/shell/StopSignals.h"
#include "core/fonts/FontRegistry.h"
#include "core/io/ResourceInputStream.h"
#include "core/render/Device.h"
#include "core/sound/GameSound.h"
#include "game/data/GameData.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/save/SaveStepProbe.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "hub/dialogs/DialogsData.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/PathResolver.h"
#include "platform/Random.h"
#include "support/FakeSoundLibrary.h"
#include "support/FrameworkState.h"

namespace TestSupport {

void ResetGameStateKeepingFixture() {
    // Screens and queued transitions first: they hold objects of everything below.
    Application::Instance().ResetForTests();
    CTransitionQueue::Instance().Clear();
    ResetFrameworkState();
    CTrophies::ResetForTests();
    CCheatClass::ResetForTests();
    Core::CDevice::ResetForTests();
    Core::CResourceInputStream::SetEngine(nullptr);
    CProfileManager::ResetForTests();
    // Assigning a default-constructed object clears all game data in a single step.
    CGameData::Instance() = CGameData();
    Core::ClearFonts();
    CDialogsData::ResetForTests();
    ResetStoryDialogSelection();
    CStopSignals::ResetForTests();
    SetSaveStepProbe(nullptr);
    Platform::SeedRandom(1);  // the generator's first state
    Platform::ClearPathCache();
    Platform::SetContentReportLog(nullptr);
    Platform::ResetContentReports();
}

void ResetGameState() {
    ResetGameStateKeepingFixture();
    // A fresh fake with nothing loaded replaces whatever library a fixture installed.
    Core::CGameSound::ResetInstance(std::make_unique<FakeSoundLibrary>());
    Platform::SetDebugSink(nullptr);
}

}  // namespace TestSupport
