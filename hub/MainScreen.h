#pragma once
// placeholder class CMainScreen
// The mansion's main screen, standing in until the hub is built: an empty
// screen that stays open, so that the screens leading to the mansion have
// a screen to open. Like every hand-written screen, its Create only
// constructs; opening it runs the rest.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"
#include "game/profile/ProfileManager.h"

class CMainScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CMainScreen> Create() { return Core::THolder<CMainScreen>(new CMainScreen()); }
    // After the credits that end the story: the tutorial hints go back on
    // (the hints themselves come with the mansion).
    void ShowEndGameHints() { CProfileManager::Instance().GetCurrentPlayer().ShowTutorial = true; }

    // Closing the market's tutorial hint starts the market's guaranteed
    // first sale through this; the main screen hands it to the market window
    // of its HUD.
    virtual void StartMarketFirstSale() {}
};
