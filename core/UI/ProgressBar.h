#pragma once
// CProgressBar: a float value inside a range, shown by the timeline progress
// of a fill part (empty at progress 0, full at 1) that the subclass supplies.
// Values outside the range are ignored, not clamped.

#include "core/anim/Animation.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/UI/ControlBase.h"

namespace Core::UI {

class CProgressBar : public CControlBase {
public:
    CProgressBar();

    // Takes the fill; fires no init event and leaves the fill as the scene built it.
    void Init() override;

    virtual void SetValue(float value);
    virtual float GetValue();
    // Ignored unless maximum > minimum; the value is left alone.
    virtual void SetRange(float minimum, float maximum);
    virtual float GetRange();
    virtual THolder<CAnimation> GetFill();
    virtual void UpdateFill();
    virtual void FireValueChanged();

    ControlEvent& GetValueChangedEvent() { return m_valueChangedEvent; }
    float GetMinimum() const { return m_minimum; }
    float GetMaximum() const { return m_maximum; }

private:
    ControlEvent m_valueChangedEvent;
    THolder<CAnimation> m_fill;
    float m_value = -1;
    float m_minimum = 0;
    float m_maximum = 100;
    float m_range = 100;
};

}  // namespace Core::UI
