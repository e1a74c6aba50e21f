#pragma once
// placeholder class CPauseScreen
// The screen shown while the game window has no focus, standing in until
// the front-end screens are built: the generated layout alone.

#include "anims/menus/IntroAndPause.h"

class CPauseScreen : public Anims::CPauseScreen {};
