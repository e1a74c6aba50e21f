/*
 * Holds a value clamped to a range and mirrors it on a thumb part along a straight track and on an
 * optional fill. Init takes the parts from the subclass getters, subscribes the step parts' clicks
 * and measures the track by posing the thumb at timeline progress 1 and then 0. SetValue clamps,
 * fires the value event and moves the thumb through UpdateThumb, whether the value comes from a
 * drag, a step or a caller. A drag starts in OnMouseDown and ends in Update once the left button
 * is no longer held.
 */
#include "core/UI/Slider.h"

#include "core/tree/Delegate.h"
#include "core/render/Device.h"
#include "core/input/InputManager.h"

namespace Core::UI {

namespace {

// The left mouse button's key code.
constexpr int LeftButton = 1;

}  // namespace

// Same bounds as the field defaults; m_value starts at -1, so any first SetValue with another
// value fires.
CSlider::CSlider() { SetRange(0, 100); }

void CSlider::Init() {
    m_thumb = GetThumb();
    m_fill = GetFill();
    m_increase = GetIncreaseButton();
    m_decrease = GetDecreaseButton();
    if (m_increase) m_increase->GetClickEvent().Add(MakeDelegate(this, &CSlider::StepUp));
    if (m_decrease) m_decrease->GetClickEvent().Add(MakeDelegate(this, &CSlider::StepDown));

    // The timeline poses the thumb at both ends of the track; it stays at the start.
    SetProgress(1);
    Vector2 end = m_thumb ? m_thumb->GetPosition() : Vector2();
    SetProgress(0);
    Vector2 start = m_thumb ? m_thumb->GetPosition() : Vector2();
    // Without a thumb both poses are the zero vector, so the slider counts as vertical with a
    // track of no length.
    m_vertical = end.x == start.x;
    m_trackStart = m_vertical ? start.y : start.x;
    m_trackEnd = m_vertical ? end.y : end.x;
}

void CSlider::Update(const float&) {
    if (!m_dragging) return;
    // A reference to itself keeps the slider alive while handlers of the events fired below run.
    THolder<CSlider> self(this);
    // A track of no length maps no mouse position to a value.
    if (m_trackEnd != m_trackStart) {
        Vector2 local = WorldToLocal(CInputManager::Instance().GetMousePos());
        float t = m_vertical ? local.y : local.x;
        if (t > m_trackEnd) t = m_trackEnd;
        if (t < m_trackStart) t = m_trackStart;
        // Example: track 10 to 210, mouse at local 60, range 100, minimum 0: (60 - 10) / 200 =
        // 0.25, so the value becomes 25.
        SetValue((t - m_trackStart) / (m_trackEnd - m_trackStart) * m_range + m_minimum);
    }
    Platform::IEngine* engine = CDevice::CurrentEngine();
    // With no current engine the button counts as released, so the drag ends this frame.
    bool held = engine && engine->KeyHeld(LeftButton);
    if (m_dragging && !held) {
        if (m_thumb && !m_thumb->IsMouseOver()) m_thumb->AnimateHoverOut();
        m_dragging = false;
        FireDragChanged(false);
    }
}

void CSlider::OnMouseDown(const Vector2&, Input::Key) {
    m_dragging = true;
    FireDragChanged(true);
}

void CSlider::SetEnabled(bool enabled) {
    CControlBase::SetEnabled(enabled);
    if (m_thumb) m_thumb->SetEnabled(enabled);
    if (m_increase) m_increase->SetEnabled(enabled);
    if (m_decrease) m_decrease->SetEnabled(enabled);
}

void CSlider::SetValue(float value) {
    if (value == m_value) return;
    THolder<CSlider> self(this);
    if (value > m_maximum) value = m_maximum;
    if (value < m_minimum) value = m_minimum;
    m_value = value;
    FireValueChanged();
    m_thumbPosition = m_trackStart + (m_trackEnd - m_trackStart) * m_value / m_range;
    UpdateThumb();
}

float CSlider::GetValue() { return m_value; }

void CSlider::SetRange(float minimum, float maximum) {
    // The negated test also refuses equal bounds, which would leave a range of zero.
    if (!(maximum > minimum)) return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_range = maximum - minimum;
}

float CSlider::GetRange() { return m_range; }

void CSlider::SetStep(float percent) { m_step = percent; }

float CSlider::GetStep() { return m_step; }

bool CSlider::IsDragging() { return m_dragging; }

THolder<CControlBase> CSlider::GetThumb() { return nullptr; }

THolder<CAnimation> CSlider::GetFill() { return nullptr; }

THolder<CControlBase> CSlider::GetIncreaseButton() { return nullptr; }

THolder<CControlBase> CSlider::GetDecreaseButton() { return nullptr; }

void CSlider::UpdateThumb() {
    if (m_thumb) {
        if (m_vertical) m_thumb->SetY(m_thumbPosition);
        else m_thumb->SetX(m_thumbPosition);
    }
    if (m_fill) m_fill->SetProgress(m_value / m_range);
}

void CSlider::StepUp(THolder<CControlBase>, const Vector2&, Input::Key) {
    // With the default step of 10 percent and a range of 100, each click adds 10; SetValue clamps
    // at the maximum.
    SetValue(GetValue() + GetStep() * GetRange() / 100);
}

void CSlider::StepDown(THolder<CControlBase>, const Vector2&, Input::Key) {
    SetValue(GetValue() - GetStep() * GetRange() / 100);
}

void CSlider::FireValueChanged() { m_valueChangedEvent.Invoke(THolder<CControlBase>(this)); }

void CSlider::FireDragChanged(bool dragging) {
    m_dragChangedEvent.Invoke(THolder<CControlBase>(this), dragging);
}

}  // namespace Core::UI
