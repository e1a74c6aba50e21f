#pragma once
// CItemCellControl: the base of the inventory's item rows (under the
// generated for-sale and quest rows). Each row watches the mouse: once it
// has rested 0.2 seconds anywhere on the screen the row's OnMouseRest is
// called, once per rest; the row decides whether the rest concerns it and
// fires its rest event.

#include "core/tree/Vector2.h"
#include "core/UI/ControlBase.h"
#include "hub/ItemCellInfo.h"

class CItemCellControl : public Core::UI::CControlBase {
public:
    // Seconds the mouse must stand still for a rest.
    static constexpr float RestTime = 0.2f;

    // The rest detection; it replaces the control's update (no update event,
    // no tool-tip delay).
    void Update(const float& dt) override;
    // Fills the row from a record; nothing here.
    virtual void SetItem(const CItemCellInfo& item);
    // Called once the mouse has rested; nothing here.
    virtual void OnMouseRest();

    ControlEvent& GetRestEvent() { return m_restEvent; }
    // Where the mouse stood when it last moved (screen pixels).
    const Core::Vector2& GetRestPoint() const { return m_restPoint; }

private:
    // The value of the rest timer once the current rest has been reported.
    static constexpr float Reported = -1.0f;

    ControlEvent m_restEvent;
    float m_restTimer = 0;
    Core::Vector2 m_restPoint;
};
