/*
 * Moves a piece with the mouse, one step per frame. It tracks the pointer over the piece in
 * m_pressState and the drag in m_dragState. m_heldLastFrame spots the button's release, and only
 * the piece in CDragable::s_current is moved.
 */
#include "minigames/pipes/PipeDrag.h"

#include "core/render/Device.h"
#include "game/objects/Dragable.h"
#include "platform/Engine.h"

void UpdatePipeDrag(CDragable& piece) {
    constexpr int kLeftButton = 1;
    if (!piece.m_enabled) return;
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return;
    // Listeners may let the piece go; it stays alive to the end of the step.
    Core::THolder<CDragable> self(&piece);

    Core::Vector2 mouse;
    engine->GetMousePos(mouse.x, mouse.y);
    const bool down = engine->KeyHeld(kLeftButton);
    const bool hit = piece.HitTest(mouse);

    // Pointing needs the mouse over the piece with the button up, so holding the button down while
    // sliding onto a piece does nothing.
    if (piece.m_pressState == CDragable::PressIdle && hit && !down) piece.m_pressState = CDragable::PressPointed;
    // Leaving the piece cancels the pointing unless it is carried and pressed.
    if ((piece.m_pressState == CDragable::PressPointed || piece.m_pressState == CDragable::PressPressed) && !hit &&
        piece.m_dragState != CDragable::DragCarriedPressed)
        piece.m_pressState = CDragable::PressIdle;
    if (piece.m_pressState == CDragable::PressPointed && down) {
        piece.m_pressState = CDragable::PressPressed;
        if (piece.m_dragState == CDragable::DragCarried) {
            piece.m_dragState = CDragable::DragCarriedPressed;
        } else {
            piece.StartDrag(mouse);
            piece.m_dragState = CDragable::DragDragging;
        }
    }
    // Any release after a held frame ends the drag, whether or not the mouse is still over the
    // piece.
    if (piece.m_heldLastFrame && !down) {
        piece.EndDrag();
        piece.m_pressState = CDragable::PressIdle;
    }
    piece.m_heldLastFrame = down;

    // The piece keeps its offset from the mouse. If the drag started at (100, 100) with the mouse
    // at (110, 105), a mouse at (130, 105) puts it at (120, 100).
    if ((piece.m_dragState == CDragable::DragCarried || piece.m_dragState == CDragable::DragDragging) &&
        CDragable::s_current == &piece)
        piece.SetPosition(piece.m_startPosition + (mouse - piece.m_startMouse));
}
