#pragma once
// placeholder class CSplashScreen
// The first screen of the game, standing in until the front-end screens
// are built: an empty screen that stays open. Like every hand-written
// screen, its Create only constructs; opening it runs the rest.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

class CSplashScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CSplashScreen> Create() { return Core::THolder<CSplashScreen>(new CSplashScreen()); }
};
