#include "core/input/InputManager.h"

#include "core/anim/Animation.h"
#include "core/render/Device.h"
#include "core/anim/PlayingAnimations.h"

namespace Core {

namespace {

Platform::IEngine* TheEngine() {
    return CDevice::Instance().GetEngine();
}

}  // namespace

CInputManager& CInputManager::Instance() {
    static CInputManager instance;
    return instance;
}

CInputManager::CInputManager() {
    // The playing list must outlive the input manager, whose destructor
    // takes the cursor out of it.
    PlayingAnimations::Count();
}

CInputManager::~CInputManager() {
    DropCursor();
    m_keyEvent = KeyEvent();
    m_charEvent = CharEvent();
}

void CInputManager::Reset() {
    DropCursor();
    m_keyEvent = KeyEvent();
    m_charEvent = CharEvent();
    m_joysticks.clear();
    m_joystickStates.clear();
    m_mouseX = 0;
    m_mouseY = 0;
}

void CInputManager::InitJoysticks() {
    Platform::IEngine* engine = TheEngine();
    if (!engine) return;
    const int count = engine->GetJoystickCount();
    for (int i = 0; i < count; ++i) {
        // A joystick that cannot be acquired now is re-acquired when a read fails.
        engine->AcquireJoystick(i);
        m_joysticks.push_back(i);
        m_joystickStates.push_back(Platform::JoystickState{});
    }
}

void CInputManager::Update() {
    UpdateMouse();
    Platform::IEngine* engine = TheEngine();
    if (!engine) return;
    // Characters before keys: a text box sees the letter before the key that typed it.
    FireChar(static_cast<wchar_t>(engine->GetChar() & 0xFFFF));
    FireKey(static_cast<Input::Key>(engine->GetKey()));
    for (std::size_t i = 0; i < m_joysticks.size(); ++i) {
        Platform::JoystickState& state = m_joystickStates[i];
        state = Platform::JoystickState{};
        if (engine->ReadJoystick(m_joysticks[i], state) == Platform::JoystickResult::Ok) continue;
        // Bounded: a joystick that keeps answering "input lost" must not hang the frame.
        for (int attempt = 0; attempt < MaxJoystickAcquires; ++attempt)
            if (engine->AcquireJoystick(m_joysticks[i]) != Platform::JoystickResult::InputLost) break;
    }
}

void CInputManager::UpdateMouse() {
    Platform::IEngine* engine = TheEngine();
    if (!engine) return;
    engine->GetMousePos(m_mouseX, m_mouseY);
    if (!m_cursor.IsValid()) return;
    m_cursor->SetPosition(m_mouseX, m_mouseY);
    const bool inside = IsMouseInWindow(*engine);
    // The system cursor shows outside the window, the game's inside it.
    engine->SetState(Platform::BoolState::HideCursor, inside);
    m_cursor->SetVisible(inside);
}

bool CInputManager::IsMouseInWindow(Platform::IEngine& engine) const {
    if (engine.GetState(Platform::BoolState::Windowed)) return engine.IsPointerInClient();
    const CDevice& device = CDevice::Instance();
    return m_mouseX >= 0 && m_mouseX <= static_cast<float>(device.GetScreenWidth()) &&
           m_mouseY >= 0 && m_mouseY <= static_cast<float>(device.GetScreenHeight());
}

void CInputManager::SetCursor(THolder<CComponent> node) {
    DropCursor();
    m_cursor = node;
    if (m_cursor.IsValid()) {
        m_cursor->SetLayer(CursorLayer);
        m_cursor->SetScene(CDevice::Instance().GetRootScene());
        if (auto* animation = dynamic_cast<CAnimation*>(m_cursor.Get()))
            PlayingAnimations::Add(THolder<CAnimation>(animation));
    }
    UpdateMouse();
}

void CInputManager::DropCursor() {
    if (!m_cursor.IsValid()) return;
    THolder<CComponent> old = m_cursor;
    m_cursor = THolder<CComponent>();
    if (auto* animation = dynamic_cast<CAnimation*>(old.Get())) PlayingAnimations::Remove(animation);
    old->Destroy();
}

void CInputManager::FireKey(Input::Key key) {
    if (key != 0) m_keyEvent.Invoke(key);
}

void CInputManager::FireChar(wchar_t c) {
    if (c != 0) m_charEvent.Invoke(c);
}

bool CInputManager::IsKeyDown(Input::Key key) const {
    Platform::IEngine* engine = TheEngine();
    return engine && engine->KeyDown(static_cast<int>(key));
}

}  // namespace Core
