#pragma once
// CScrollableMapParent: the layer that carries the picture of the mansion
// and its grounds, larger than the screen. The main screen starts a press
// with BeginPress; once the mouse has moved 5 pixels the layer is dragged,
// not directly but through a speed: each frame the mouse's movement / 50
// is added to it, the speed moves the layer and loses 1 % a frame, so the
// layer glides on after the release. It stops at the picture's edges, and
// the children that lie off the screen are hidden. The generated map layer
// derives from it and adds the picture (its first child).

#include <vector>

#include "core/tree/Rect.h"
#include "core/tree/Vector2.h"
#include "core/UI/ControlBase.h"
#include "platform/ScreenSize.h"

class CScrollableMapParent : public Core::UI::CControlBase {
public:
    enum ScrollState { Idle = 0, Dragging = 1, Pressed = 2 };

    // The screen's rectangle; children outside it are hidden.
    static constexpr Core::Rect ScreenRect{0, 0, Platform::ScreenWidth, Platform::ScreenHeight};
    // Pixels the mouse must move, on either axis, before a press drags.
    static constexpr float DragThreshold = 5.0f;
    // The mouse's movement of a frame divided by this is added to the speed.
    static constexpr float DragDivisor = 50.0f;
    // The share of its speed the layer loses every frame.
    static constexpr float Damping = 0.01f;
    // A speed below this (and above 0) stops the layer on a whole pixel.
    static constexpr float RestSpeed = 0.0001f;

    // The limits come from the layer's bounds at this moment.
    void Init() override;
    // Presses start through BeginPress, never here: no look, no event.
    void OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) override;
    // Ends a press or drag; fires no event and no click.
    void OnMouseUp(const Core::Vector2& mouse, Core::Input::Key key) override;
    void SetEnabled(bool enabled) override;
    // The control's tree, then the drag and the glide, whether enabled or
    // not (a disabled layer glides on). The speed is per frame: the frame
    // time reaches only the child controls.
    void UpdateTree(const float& dt) override;

    // Only while enabled: remembers the point, stops the glide and waits
    // for the mouse to move far enough to drag.
    void BeginPress(const Core::Vector2& mouse);
    void StopScroll();
    // Keeps a position for the layer within the limits (see the .cpp).
    void ClampPosition(float& x, float& y);
    void SnapToPixels();

    ScrollState GetScrollState() const { return m_scrollState; }
    const Core::Vector2& GetSpeed() const { return m_speed; }
    float GetLimitX() const { return m_limitX; }
    float GetLimitY() const { return m_limitY; }

private:
    void ScrollStep();
    void StartDrag(const Core::Vector2& mouse);
    void CullChildren(const std::vector<Core::THolder<Core::CComponent>>& children);
    static float DampSpeed(float speed);

    // The position at which the children were last culled.
    Core::Vector2 m_lastCulled;
    // The mouse at the press, then at the previous frame of the drag.
    Core::Vector2 m_anchor;
    // Pixels per frame.
    Core::Vector2 m_speed;
    ScrollState m_scrollState = Idle;
    // The position stays within -limit .. +limit on each axis.
    float m_limitX = 0;
    float m_limitY = 0;
};
