// Check of the sounds through the game's sound library: every file loads
// and decodes whole. The build has no audio device, so the library runs on
// SDL's silent driver.
#include <cstdlib>

#include "SelfCheck.h"
#include "Sounds.h"
#include "platform/MixerSoundLibrary.h"

namespace ContentMaker {

void CheckSounds(CheckReport& report) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Platform::MixerSoundLibrary library;
    if (library.Init() < 0) {
        report.Fail("Sounds", "the sound library cannot start on the silent driver");
        return;
    }
    for (const SoundEntry& sound : SoundTable()) {
        const std::string file = SoundFileName(sound.name);
        if (library.LoadSample(file, Platform::SampleDefaults{}) < 1) report.Fail(file, "the sound library cannot decode it");
    }
    library.Free();
}

}  // namespace ContentMaker
