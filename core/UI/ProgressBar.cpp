/*
 * Holds a ranged float and drives the subclass's fill animation from it; the fill is taken in
 * Init, so values set before Init move nothing.
 */
#include "core/UI/ProgressBar.h"

namespace Core::UI {

CProgressBar::CProgressBar() { SetRange(0, 100); }

void CProgressBar::Init() { m_fill = GetFill(); }

void CProgressBar::SetValue(float value) {
    if (value == m_value || value < m_minimum || value > m_maximum) return;
    THolder<CProgressBar> self(this);
    m_value = value;
    // Listeners run before the fill moves; a value equal to the current one or outside the range
    // fires nothing.
    FireValueChanged();
    UpdateFill();
}

float CProgressBar::GetValue() { return m_value; }

void CProgressBar::SetRange(float minimum, float maximum) {
    if (!(maximum > minimum)) return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_range = maximum - minimum;
}

float CProgressBar::GetRange() { return m_range; }

THolder<CAnimation> CProgressBar::GetFill() { return nullptr; }

void CProgressBar::UpdateFill() {
    if (m_fill) m_fill->SetProgress(m_value / m_range);
}

void CProgressBar::FireValueChanged() { m_valueChangedEvent.Invoke(THolder<CControlBase>(this)); }

}  // namespace Core::UI
