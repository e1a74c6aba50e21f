#pragma once
// Turns the engine's per-frame input into what the framework uses: the
// mouse position, the key and the typed character of the frame (handed to
// subscribers through two events), the game's own mouse cursor in the
// device's root scene, and the joysticks, which are polled every frame.

#include <vector>

#include "core/tree/Component.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"
#include "platform/Engine.h"

namespace Core {

class CInputManager {
public:
    using KeyEvent = CEvent1<void, Input::Key>;
    using CharEvent = CEvent1<void, wchar_t>;

    // The cursor's layer: above every other drawable of the root scene.
    static constexpr int CursorLayer = 1000000;
    // Re-acquisitions tried per frame for a joystick whose input was lost.
    static constexpr int MaxJoystickAcquires = 3;

    static CInputManager& Instance();

    CInputManager();
    ~CInputManager();
    CInputManager(const CInputManager&) = delete;
    CInputManager& operator=(const CInputManager&) = delete;

    // Once at start-up, after the device has its engine.
    void InitJoysticks();
    // Once per frame: mouse, then the typed character, then the key, then joysticks.
    void Update();
    void UpdateMouse();

    // An empty holder removes the cursor.
    void SetCursor(THolder<CComponent> node);
    THolder<CComponent> GetCursor() const { return m_cursor; }

    KeyEvent& GetKeyEvent() { return m_keyEvent; }
    CharEvent& GetCharEvent() { return m_charEvent; }
    void FireKey(Input::Key key);
    void FireChar(wchar_t c);

    // Whether the key went down in this frame.
    bool IsKeyDown(Input::Key key) const;

    float GetMouseX() const { return m_mouseX; }
    float GetMouseY() const { return m_mouseY; }
    Vector2 GetMousePos() const { return Vector2(m_mouseX, m_mouseY); }

    const std::vector<Platform::JoystickState>& GetJoystickStates() const { return m_joystickStates; }

    // Back to the state before start-up: no cursor, no handlers, no joysticks.
    void Reset();

private:
    bool IsMouseInWindow(Platform::IEngine& engine) const;
    void DropCursor();

    std::vector<int> m_joysticks;  // engine joystick indices
    std::vector<Platform::JoystickState> m_joystickStates;
    THolder<CComponent> m_cursor;
    float m_mouseX = 0;
    float m_mouseY = 0;
    KeyEvent m_keyEvent;
    CharEvent m_charEvent;
};

}  // namespace Core
