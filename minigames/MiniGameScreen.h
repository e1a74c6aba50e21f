#pragma once
// placeholder class CMiniGameScreen
// The mini-game screen, standing in until the mini-game host is built: an
// empty screen that stays open and keeps the scene key it was started
// from. Like every hand-written screen, its Create only constructs;
// opening it runs the rest.

#include <string>

#include "core/tree/Holder.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/ScreenBase.h"

class CMiniGameScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CMiniGameScreen> Create() { return Core::THolder<CMiniGameScreen>(new CMiniGameScreen()); }
    void StartFromSceneKey(const std::string& key) { m_sceneKey = key; }
    const std::string& GetSceneKey() const { return m_sceneKey; }

private:
    std::string m_sceneKey;
};

// A new top-level mini-game screen, registered and initialised.
inline Core::THolder<CMiniGameScreen> CreateMiniGameScreen() { return Core::UI::CreateScreen<CMiniGameScreen>(); }
