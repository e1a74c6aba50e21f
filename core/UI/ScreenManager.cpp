#include "core/UI/ScreenManager.h"

#include "core/render/Device.h"
#include "core/input/InputManager.h"
#include "core/tree/Scene.h"
#include "core/UI/ScreenBase.h"

namespace Core::UI {

CScreenManager& CScreenManager::Instance() {
    static CScreenManager instance;
    return instance;
}

CScreenManager::CScreenManager() : m_walk(m_screens.end()) {
    // Screens still open at exit take their input handlers back as they go,
    // so the input manager must outlive this object.
    CInputManager::Instance();
}

CScreenManager::~CScreenManager() = default;

void CScreenManager::Update(float dt) {
    const Vector2 mouse = CInputManager::Instance().GetMousePos();
    m_walk = m_screens.begin();
    while (m_walk != m_screens.end()) {
        THolder<CScreenBase> screen = *m_walk;
        screen->HandleInput(mouse);
        screen->UpdateTree(dt);
        if (m_walk == m_screens.end()) break;
        if (*m_walk == screen) ++m_walk;
    }
    m_walk = m_screens.end();
}

void CScreenManager::AddScreen(THolder<CScreenBase> screen) {
    if (!screen) return;
    m_screens.push_back(screen);
    if (THolder<CScene> scene = screen->GetScene()) CDevice::Instance().AddLayer(scene, nullptr);
}

void CScreenManager::RemoveScreen(THolder<CScreenBase> screen) {
    if (!screen) return;
    EraseEntries(screen);
    // Its pictures go once the next frame is drawn without them.
    CDevice::Instance().ReleaseUndrawnSheets();
    if (!screen->GetOwnerScreen())
        if (THolder<CScene> scene = screen->GetScene()) CDevice::Instance().RemoveLayer(scene);
}

void CScreenManager::CloseAll() {
    const bool wasClosingAll = m_closingAll;
    m_closingAll = true;
    m_walk = m_screens.begin();
    while (!m_screens.empty()) {
        THolder<CScreenBase> screen = m_screens.front();
        screen->Destroy();
        if (!m_screens.empty() && m_screens.front() == screen) EraseEntries(screen);
    }
    m_walk = m_screens.end();
    m_closingAll = wasClosingAll;
}

void CScreenManager::EraseEntries(const THolder<CScreenBase>& screen) {
    for (auto it = m_screens.begin(); it != m_screens.end();) {
        if (*it == screen) {
            // Entries after this one may hold the same screen, at the walk too.
            if (it == m_walk) ++m_walk;
            it = m_screens.erase(it);
        } else {
            ++it;
        }
    }
}

void CScreenManager::Reset() {
    m_closingAll = false;
    ScreenList screens;
    screens.swap(m_screens);
    m_walk = m_screens.end();
}

}  // namespace Core::UI
