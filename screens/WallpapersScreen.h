#pragma once
// placeholder class CWallpapersScreen
// The wallpapers gallery, standing in until it is built: an empty screen
// that stays open, so that the main menu has a screen to leave for. Like
// every hand-written screen, its Create only constructs; opening it runs
// the rest.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

class CWallpapersScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CWallpapersScreen> Create() {
        return Core::THolder<CWallpapersScreen>(new CWallpapersScreen());
    }
};
