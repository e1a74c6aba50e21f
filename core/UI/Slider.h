#pragma once
// CSlider: a float value inside a range, shown by a thumb moved along a
// straight track and optionally by the progress of a fill. The track is read
// from the slider's own timeline: progress 0 and 1 pose the thumb at its two
// ends. Subclasses supply the thumb and, optionally, the fill and two step
// parts (any control whose click event fires, such as a button).

#include "core/anim/Animation.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/UI/ControlBase.h"

namespace Core::UI {

class CSlider : public CControlBase {
public:
    using DragEvent = CEvent2<void, THolder<CControlBase>, bool>;

    CSlider();

    void Init() override;
    // Replaces the base's: no update event, no tool-tip countdown.
    void Update(const float& dt) override;
    // Replaces the base's: starts a drag, fires no mouse-down event.
    void OnMouseDown(const Vector2& mouse, Input::Key key) override;
    void SetEnabled(bool enabled) override;

    // Clamps to the range; fires even when the clamped value is the one held,
    // as long as the value asked for differs from it.
    virtual void SetValue(float value);
    virtual float GetValue();
    // Ignored unless maximum > minimum; neither the value nor the thumb moves.
    virtual void SetRange(float minimum, float maximum);
    virtual float GetRange();
    // In percent of the range.
    virtual void SetStep(float percent);
    virtual float GetStep();
    virtual bool IsDragging();
    virtual THolder<CControlBase> GetThumb();
    virtual THolder<CAnimation> GetFill();
    virtual THolder<CControlBase> GetIncreaseButton();
    virtual THolder<CControlBase> GetDecreaseButton();
    virtual void UpdateThumb();
    virtual void StepUp(THolder<CControlBase> sender, const Vector2& mouse, Input::Key key);
    virtual void StepDown(THolder<CControlBase> sender, const Vector2& mouse, Input::Key key);
    virtual void FireValueChanged();
    virtual void FireDragChanged(bool dragging);

    ControlEvent& GetValueChangedEvent() { return m_valueChangedEvent; }
    DragEvent& GetDragChangedEvent() { return m_dragChangedEvent; }

    float GetMinimum() const { return m_minimum; }
    float GetMaximum() const { return m_maximum; }
    bool IsVertical() const { return m_vertical; }
    float GetTrackStart() const { return m_trackStart; }
    float GetTrackEnd() const { return m_trackEnd; }
    float GetThumbPosition() const { return m_thumbPosition; }

private:
    ControlEvent m_valueChangedEvent;
    DragEvent m_dragChangedEvent;
    THolder<CAnimation> m_fill;
    THolder<CControlBase> m_thumb;
    THolder<CControlBase> m_increase;
    THolder<CControlBase> m_decrease;
    bool m_dragging = false;
    bool m_vertical = false;
    float m_trackStart = 0;
    float m_trackEnd = 0;
    float m_thumbPosition = 0;
    float m_value = -1;
    float m_minimum = 0;
    float m_maximum = 100;
    float m_range = 100;
    float m_step = 10;
};

}  // namespace Core::UI
