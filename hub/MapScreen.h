#pragma once
// placeholder class CMapScreen
// The rooms map, standing in until it is built: an empty screen that stays
// open, so that the mansion's play button has a screen to open. Like every
// hand-written screen, its Create only constructs; opening it runs the rest.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

class CMapScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CMapScreen> Create() { return Core::THolder<CMapScreen>(new CMapScreen()); }
};
