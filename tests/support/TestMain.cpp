// The main of every test binary: tests run without a display or an audio
// device unless the caller chose otherwise.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/ContentReport.h"
#include "platform/GraphicsDriverPin.h"
#include "screens/ScreenRegistry.h"

namespace {

// Files are named once per run of the game; every test is a run of its own.
class ForgetReportedFiles : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Platform::ResetContentReports(); }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Platform::PinGraphicsDriverUnderSanitizer();
    InstallScreens();  // screens open one another through the navigation seam
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetReportedFiles);
    return RUN_ALL_TESTS();
}
