#pragma once
// placeholder class CTrophyScreen
// The trophies screen, standing in until it is built: an empty screen that
// stays open over its owner. Like every hand-written screen, its Create
// only constructs; opening it runs the rest.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

class CTrophyScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CTrophyScreen> Create() { return Core::THolder<CTrophyScreen>(new CTrophyScreen()); }
};
