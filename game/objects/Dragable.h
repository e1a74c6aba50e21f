#pragma once
// CDragable: a puzzle piece the player moves with the mouse. Pressing on it
// and moving drags it; a click without moving (release within 5 pixels)
// picks it up, and it follows the mouse until the next click on it drops
// it. One piece in the whole program is dragged or carried at a time
// (s_current). The owning core calls UpdateDrag once per frame and listens
// for the start and the end of a drag.

#include <string>

#include "core/anim/Animation.h"
#include "core/tree/Event.h"
#include "core/tree/Vector2.h"

class CDragable : public Core::CAnimation {
public:
    enum PressState { PressIdle = 0, PressPointed = 1, PressPressed = 2 };
    enum DragState { DragCarried = 0, DragCarriedPressed = 1, DragDragging = 2, DragNone = 3 };
    using Listeners = Core::CEvent1<void, CDragable*>;

    // A release farther than this from where the drag started, on either
    // axis, drops the piece; nearer, it is a click that picks it up.
    static constexpr float ClickDistance = 5.0f;

    // The piece being dragged or carried, or null. It holds no reference:
    // the piece clears it when it is disabled or destroyed.
    static CDragable* s_current;

    CDragable();
    ~CDragable() override;

    // One frame of mouse handling; does nothing while disabled.
    void UpdateDrag();
    // Makes this piece current, unless another piece is; plays the start
    // sound, then calls the start listeners.
    void StartDrag(const Core::Vector2& mouse);
    // When this piece is current: calls the end listeners, plays the end
    // sound and gives up the current place.
    void EndDrag();
    // Disabling the current piece ends its drag silently: no listener, no sound.
    void SetDragEnabled(bool enabled);
    bool IsDragEnabled() const { return m_enabled; }

    Listeners& GetStartDragListeners() { return m_startListeners; }
    Listeners& GetEndDragListeners() { return m_endListeners; }
    // An empty name plays nothing.
    void SetStartDragSound(const std::string& name) { m_startSound = name; }
    void SetEndDragSound(const std::string& name) { m_endSound = name; }

    // Where the piece stood when its last drag began.
    Core::Vector2 GetDragStartPosition() const { return m_startPosition; }
    int GetPressState() const { return m_pressState; }
    int GetDragState() const { return m_dragState; }

private:
    // The pipes game drives its pieces' drag state with its own step.
    friend void UpdatePipeDrag(CDragable& piece);

    bool m_enabled = true;
    int m_pressState = PressIdle;
    int m_dragState = DragNone;
    bool m_heldLastFrame = false;
    Core::Vector2 m_startMouse{0, 0};
    Core::Vector2 m_startPosition{0, 0};
    Listeners m_startListeners;
    Listeners m_endListeners;
    std::string m_startSound = "StartDragDef";
    std::string m_endSound = "EndDragDef";
};
