// The main of every test binary: tests run without a display or an audio
// device unless the caller chose otherwise.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/GraphicsDriverPin.h"
#include "screens/ScreenRegistry.h"
#include "support/GameState.h"

namespace {

// Every test is a start of its own, whatever ran before it in the process
// (gtest's --gtest_shuffle runs them in any order), and ends clean: what it
// leaves alive in the game's single instances (a trophy's notice over the
// screens, whose nodes and parents hold each other) is torn down before the
// process ends, so the leak checker names only what the code itself lost.
class StartEachTestAfresh : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { TestSupport::ResetGameState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { TestSupport::ResetGameState(); }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Platform::PinGraphicsDriverUnderSanitizer();
    InstallScreens();  // screens open one another through the navigation seam
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartEachTestAfresh);
    return RUN_ALL_TESTS();
}
