/*
 * Lets a piece be moved with the left mouse button through UpdateDrag, called once per frame. A
 * press state (idle, pointed, pressed) and a drag state (none, dragging, carried, carried-pressed)
 * work together. A press moved past ClickDistance drops the piece on release. A short click over
 * the piece carries it, and it follows the mouse until the next click. The static s_current lets
 * only one piece move at a time: StartDrag claims it, while EndDrag, SetDragEnabled and the
 * destructor release it.
 */
#include "game/objects/Dragable.h"

#include <cmath>

#include "core/render/Device.h"
#include "core/sound/SoundActions.h"
#include "platform/Engine.h"

CDragable* CDragable::s_current = nullptr;

namespace {

constexpr int LeftButton = 1;

void PlayDragSound(const std::string& name) {
    if (!name.empty()) Core::PlaySound(name, false, 0);
}

}  // namespace

CDragable::CDragable() = default;

CDragable::~CDragable() {
    // This keeps s_current from pointing at a destroyed piece.
    if (s_current == this) s_current = nullptr;
}

void CDragable::UpdateDrag() {
    if (!m_enabled) return;
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return;
    // Listeners may let the piece go; it stays alive to the end of the frame.
    Core::THolder<CDragable> self(this);

    Core::Vector2 mouse;
    engine->GetMousePos(mouse.x, mouse.y);
    const bool held = engine->KeyHeld(LeftButton);
    const bool over = HitTest(mouse);

    // A press counts only on a piece pointed at with the button up first, so
    // sliding onto a piece with the button held picks nothing up.
    if (m_pressState == PressIdle && over && !held) m_pressState = PressPointed;
    // Moving off the piece forgets the press, except while a carried piece is being clicked.
    if ((m_pressState == PressPointed || m_pressState == PressPressed) && !over && m_dragState != DragCarriedPressed)
        m_pressState = PressIdle;
    if (m_pressState == PressPointed && held) {
        m_pressState = PressPressed;
        // If another piece holds s_current, StartDrag does nothing, yet the state still changes.
        // The piece does not move, because movement below requires s_current to be this piece.
        if (m_dragState != DragCarried) {
            StartDrag(mouse);
            m_dragState = DragDragging;
        } else {
            m_dragState = DragCarriedPressed;
        }
    }

    if (m_heldLastFrame && !held) {
        if (m_dragState == DragDragging) {
            Core::Vector2 moved = mouse - m_startMouse;
            // Moving more than ClickDistance along either axis is a drag, which ends on release. A
            // release within that distance while still over the piece is a click that carries it.
            if (std::fabs(moved.x) > ClickDistance || std::fabs(moved.y) > ClickDistance) {
                EndDrag();
            } else if (over) {
                StartDrag(mouse);
                m_dragState = DragCarried;
            }
        }
        // A click on a carried piece drops it.
        if (m_dragState == DragCarriedPressed) EndDrag();
        m_pressState = PressIdle;
    }
    m_heldLastFrame = held;

    // The new position is the start position plus the mouse's movement. Starting at (100, 100)
    // with the mouse at (10, 10), a mouse at (15, 12) places the piece at (105, 102).
    if ((m_dragState == DragCarried || m_dragState == DragDragging) && s_current == this)
        SetPosition(m_startPosition + (mouse - m_startMouse));
}

void CDragable::StartDrag(const Core::Vector2& mouse) {
    if (s_current) return;
    Core::THolder<CDragable> self(this);
    s_current = this;
    m_startPosition = GetPosition();
    m_startMouse = mouse;
    PlayDragSound(m_startSound);
    m_startListeners.Invoke(this);
}

void CDragable::EndDrag() {
    if (s_current != this) return;
    // The holder keeps the piece alive while end listeners run, since they may let it go.
    Core::THolder<CDragable> self(this);
    m_endListeners.Invoke(this);
    m_dragState = DragNone;
    PlayDragSound(m_endSound);
    // Listeners may already have released s_current, for example through SetDragEnabled, so it is
    // checked again.
    if (s_current == this) s_current = nullptr;
}

void CDragable::SetDragEnabled(bool enabled) {
    // Any change of the enabled flag releases the shared slot if this piece held it. The drag
    // state is left as it was.
    if (s_current == this) s_current = nullptr;
    m_enabled = enabled;
}
