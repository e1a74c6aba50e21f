/*
 * Reports a mouse rest once per rest: any mouse movement restarts the timer, and after RestTime
 * seconds without movement the timer is set to Reported and OnMouseRest runs.
 */
#include "hub/ItemCellControl.h"

#include "core/input/InputManager.h"

void CItemCellControl::Update(const float& dt) {
    Core::Vector2 mouse = Core::CInputManager::Instance().GetMousePos();
    if (mouse.x != m_restPoint.x || mouse.y != m_restPoint.y) {
        m_restTimer = 0;
        m_restPoint = mouse;
        return;
    }
    if (m_restTimer == Reported) return;
    m_restTimer += dt;
    if (m_restTimer >= RestTime) {
        Core::THolder<CItemCellControl> self(this);
        m_restTimer = Reported;
        OnMouseRest();
    }
}

void CItemCellControl::SetItem(const CItemCellInfo&) {}

void CItemCellControl::OnMouseRest() {}
