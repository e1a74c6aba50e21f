#pragma once
// placeholder class CCreditsScreen
// The credits, standing in until they are built: an empty screen that
// stays open, so that the main menu has a screen to leave for. Like every
// hand-written screen, its Create only constructs; opening it runs the rest.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

class CCreditsScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CCreditsScreen> Create() { return Core::THolder<CCreditsScreen>(new CCreditsScreen()); }
};
