// The main of every test binary: tests run without a display or an audio
// device unless the caller chose otherwise.
#include <cstdlib>

#include <gtest/gtest.h>

#include "screens/ScreenRegistry.h"
#include "support/GraphicsDriverPin.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestSupport::PinGraphicsDriverUnderSanitizer();
    InstallScreens();  // screens open one another through the navigation seam
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
