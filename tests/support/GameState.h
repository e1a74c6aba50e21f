#pragma once
// Every single instance of the game put back to where a start finds it, so
// that no test sees what an earlier one in the same process left: the
// application shell, the screens, input, playing animations, texts and
// fonts, the device and the resource streams' engine, the game's data and
// the profile store, the transition queue, trophies, cheat mode, the story
// dialogs and their choice, the sound system, the random generator, the
// path cache, the content reports and the debug sink.
//
// The main of every test binary runs it before each test. Fixtures that
// tear a whole game down (or start it again within a test) run the part
// that keeps what the fixture lends the game.

namespace TestSupport {

// Everything: the sound system is silent with nothing loaded, and
// diagnostics go to standard error.
void ResetGameState();

// Everything but what a fixture lends the game while it lives: the sound
// system keeps its library, the debug sink its capture.
void ResetGameStateKeepingFixture();

}  // namespace TestSupport
