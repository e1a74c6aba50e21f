#pragma once
// placeholder class CPuzzlesScreen
// The puzzles gallery, standing in until the mini-game host is built: an
// empty screen, so that the loading screen has it to warm up. Like every
// hand-written screen, its Create only constructs; opening it runs the rest.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

class CPuzzlesScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CPuzzlesScreen> Create() { return Core::THolder<CPuzzlesScreen>(new CPuzzlesScreen()); }
};
