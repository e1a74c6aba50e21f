#pragma once
// placeholder class CMainMenuScreen
// The main menu, standing in until the front-end screens are built: an
// empty screen that stays open. Like every hand-written screen, its Create
// only constructs; opening it runs the rest.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

class CMainMenuScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CMainMenuScreen> Create() {
        return Core::THolder<CMainMenuScreen>(new CMainMenuScreen());
    }
};
