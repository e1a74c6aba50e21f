#pragma once
// placeholder class CMiniGameScreen
// The mini-game screen, standing in until the mini-game host is built: it
// plays nothing and leaves for the mansion in its first frame, as a skipped
// mini-game does.

#include <string>

#include "core/tree/Holder.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/ScreenBase.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "hub/MainScreen.h"
#include "registry/ContainerRImplement.h"

class CMiniGameScreen : public Core::UI::CScreenBase {
public:
    static Core::THolder<CMiniGameScreen> Create() { return Core::THolder<CMiniGameScreen>(new CMiniGameScreen()); }

    void StartFromSceneKey(const std::string& key) { m_sceneKey = key; }
    const std::string& GetSceneKey() const { return m_sceneKey; }

    void Update(const float& dt) override {
        Core::UI::CScreenBase::Update(dt);
        if (m_leaving) return;
        m_leaving = true;
        CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this),
                                                    Core::ContainerRImplement<CMainScreen>::Make(),
                                                    CFadeEffect::Create(), true);
    }

private:
    std::string m_sceneKey;
    bool m_leaving = false;
};

// Opens a mini-game screen of its own, with no owner.
inline Core::THolder<CMiniGameScreen> CreateMiniGameScreen() { return Core::UI::CreateScreen<CMiniGameScreen>(); }
