#pragma once
// The map scenes on the sample content (its fonts and text documents), with
// a screen in a scene of its own for the drawing order, and a fake sound
// library for the sounds their buttons ask for.

#include "support/FakeSoundLibrary.h"
#include "tests/anims/rooms/OnScreenSceneTest.h"

namespace AnimsTest {

class MapSceneTest : public OnScreenSceneTest {
protected:
    // Buttons ask for their hover and press sounds.
    TestSupport::FakeSoundScope sound;
};

}  // namespace AnimsTest
