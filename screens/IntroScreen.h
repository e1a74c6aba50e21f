#pragma once
// placeholder class CIntroScreen
// The intro, standing in until the front-end's intro is built: an empty
// screen that stays open, opened after loading while no player exists yet.
// Like every hand-written screen, its Create only constructs; opening it
// runs the rest.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

class CIntroScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CIntroScreen> Create() { return Core::THolder<CIntroScreen>(new CIntroScreen()); }
};
