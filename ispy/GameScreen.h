#pragma once
// placeholder class CGameScreen
// The hidden-object game screen, standing in until the level screen is
// built: an empty screen that stays open, so that the loading screen has a
// level screen to warm up and to open. Like every hand-written screen, its
// Create only constructs; opening it runs the rest.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"

namespace ISpy {

class CGameScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CGameScreen> Create() { return Core::THolder<CGameScreen>(new CGameScreen()); }
};

}  // namespace ISpy
