#pragma once
// CControlBase: the base of everything the player can point at, and of every
// screen. An animation whose timeline also carries its looks, with a second
// tree of child controls beside its component tree: input and updates walk
// the child controls once per frame, the parent judging the mouse before its
// children and children updated before their parent. Nothing consumes a
// click; overlapping controls each get it.

#include <list>
#include <string>

#include "core/anim/Animation.h"
#include "core/tree/ContainerR.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/tree/Matrix3.h"
#include "core/input/InputKey.h"
#include "core/tree/Rect.h"
#include "core/tree/Vector2.h"

namespace Core::UI {

class CScreenBase;
class CToolTip;

class CControlBase : public CAnimation {
public:
    using ControlEvent = CEvent1<void, THolder<CControlBase>>;
    using MouseEvent = CEvent3<void, THolder<CControlBase>, const Vector2&, Input::Key>;
    using UpdateEvent = CEvent2<void, THolder<CControlBase>, const float&>;
    using ToolTipEvent = CEvent3<void, THolder<CControlBase>, THolder<CToolTip>, std::wstring&>;
    using ControlList = std::list<THolder<CControlBase>>;
    using KeyHandler = THolder<IDelegate1<void, Input::Key>>;
    using CharHandler = THolder<IDelegate1<void, wchar_t>>;

    CControlBase();
    // Takes back whatever handlers it still has on the input manager's
    // events, so a control released without Destroy leaves none behind.
    ~CControlBase() override;

    bool HitTest(const Vector2& point) override;
    // The hit rectangle when there is one, else the hit bounds of the children.
    void ExtendHitBounds(Rect& bounds) override;
    void Destroy() override;
    // Attaches the direct child components that are controls, then applies
    // the enabled flag so that subclasses show the look of the initial state.
    void OnCreate() override;

    virtual void Init();
    virtual void Update(const float& dt);
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();
    virtual void OnMouseDown(const Vector2& mouse, Input::Key key);
    virtual void OnMouseDownOutside(const Vector2& mouse, Input::Key key);
    virtual void OnMouseUp(const Vector2& mouse, Input::Key key);
    virtual void OnMouseUpOutside(const Vector2& mouse, Input::Key key);
    virtual void OnClick(const Vector2& mouse, Input::Key key);
    virtual void OnReleaseOutside(const Vector2& mouse, Input::Key key);
    virtual void SetEnabled(bool enabled);
    // The part whose shape is the clickable area.
    virtual THolder<CComponent> GetHitTarget();
    // Child controls first, then Update; nothing while disabled.
    virtual void UpdateTree(const float& dt);
    // The mouse in window coordinates; nothing while disabled or hidden.
    virtual void HandleInput(const Vector2& mouse);
    // Looks: sections of the control's own timeline.
    virtual void AnimateHoverIn();
    virtual void AnimateHoverOut();
    virtual void AnimatePressIn();
    virtual void AnimatePressOut();
    virtual void AnimateDisabled();
    virtual void OnDestroy();

    // Moves the child here from any other parent control and runs its Init.
    void AddControl(THolder<CControlBase> child);
    void RemoveControl(THolder<CControlBase> child);
    THolder<CControlBase> GetParentControl() const { return m_parentControl; }
    const ControlList& GetChildControls() const { return m_childControls; }
    // The nearest screen above this control (the control itself not included).
    THolder<CScreenBase> FindScreen() const;

    bool IsEnabled() const { return m_enabled; }
    bool IsMouseOver() const { return m_mouseOver; }
    bool IsPressed() const { return m_pressed; }

    // All four 0: no hit rectangle. Window coordinates, edges included.
    void SetHitRect(float minX, float maxX, float minY, float maxY);
    const Rect& GetHitRect() const { return m_hitRect; }
    // Buttons show the hover-out look instead of the disabled look when set.
    void SetPlainDisabledLook(bool plain) { m_plainDisabledLook = plain; }
    bool HasPlainDisabledLook() const { return m_plainDisabledLook; }

    // Does not arm the countdown; hovering does.
    void SetToolTip(THolder<IContainerR> factory, const std::wstring& text, float delay, float fadeInTime);
    void ArmToolTip(bool arm);
    void ShowToolTip();
    THolder<CToolTip> GetShownToolTip() const;
    float GetToolTipCountdown() const { return m_toolTipCountdown; }

    ControlEvent& GetInitEvent() { return m_initEvent; }
    ControlEvent& GetDestroyEvent() { return m_destroyEvent; }
    ControlEvent& GetMouseEnterEvent() { return m_mouseEnterEvent; }
    ControlEvent& GetMouseLeaveEvent() { return m_mouseLeaveEvent; }
    MouseEvent& GetMouseDownEvent() { return m_mouseDownEvent; }
    MouseEvent& GetMouseDownOutsideEvent() { return m_mouseDownOutsideEvent; }
    MouseEvent& GetMouseUpEvent() { return m_mouseUpEvent; }
    MouseEvent& GetMouseUpOutsideEvent() { return m_mouseUpOutsideEvent; }
    MouseEvent& GetClickEvent() { return m_clickEvent; }
    MouseEvent& GetReleaseOutsideEvent() { return m_releaseOutsideEvent; }
    UpdateEvent& GetUpdateEvent() { return m_updateEvent; }
    ToolTipEvent& GetToolTipEvent() { return m_toolTipEvent; }

protected:
    // For controls whose looks drop the hover state (a plainly disabled button).
    void SetMouseOverFlag(bool over) { m_mouseOver = over; }

    // Subscriptions to the input manager's key and character events that
    // this control takes back in RemoveInputHandlers and in its destructor.
    void AddKeyHandler(KeyHandler handler);
    void AddCharHandler(CharHandler handler);
    // Takes back one handler added above that equals `handler`; nothing when none does.
    void RemoveKeyHandler(const KeyHandler& handler);
    void RemoveCharHandler(const CharHandler& handler);
    // Removes each handler added above once; safe to call again.
    void RemoveInputHandlers();

private:
    // Drops the entry, moving a walk that stands on it to the next child.
    void EraseChild(ControlList::iterator at);
    // The hit test of the input pass, answered again without testing while
    // neither the mouse nor the target's pose nor anything under the target
    // has changed; a mouse outside the target's bounding box (taken once the
    // target stood still for a test) is rejected before any subtree or pixel test.
    bool TargetHit(const THolder<CComponent>& target, const Vector2& mouse);

    ControlEvent m_initEvent;
    ControlEvent m_destroyEvent;
    ControlEvent m_mouseEnterEvent;
    ControlEvent m_mouseLeaveEvent;
    MouseEvent m_mouseDownEvent;
    MouseEvent m_mouseDownOutsideEvent;
    MouseEvent m_mouseUpEvent;
    MouseEvent m_mouseUpOutsideEvent;
    MouseEvent m_clickEvent;
    MouseEvent m_releaseOutsideEvent;
    UpdateEvent m_updateEvent;
    ToolTipEvent m_toolTipEvent;
    bool m_enabled = true;
    bool m_mouseOver = false;
    bool m_pressed = false;
    bool m_plainDisabledLook = false;
    Rect m_hitRect;
    // The last answer of TargetHit and what it depended on; the target is
    // compared by address only (a new node at the same address carries a
    // newer change stamp).
    const CComponent* m_lastHitTarget = nullptr;
    Vector2 m_lastHitMouse;
    unsigned long long m_lastHitStamp = 0;
    unsigned long long m_lastHitPictures = 0;
    Matrix3 m_lastHitWorld;
    bool m_lastHit = false;
    // The target's hit bounds, valid while it stands still.
    Rect m_hitBox;
    bool m_hitBoxKnown = false;
    THolder<CControlBase> m_parentControl;
    ControlList m_childControls;
    // Shared by the input and update passes and RemoveControl, so a child
    // may leave (or take siblings with it) while a pass runs.
    ControlList::iterator m_walk;
    THolder<IContainerR> m_toolTipFactory;
    std::wstring m_toolTipText;
    THolder<CToolTip> m_toolTip;
    float m_toolTipDelay = 0;
    float m_toolTipFadeIn = 0;
    float m_toolTipCountdown = 0;
    std::list<KeyHandler> m_keyHandlers;
    std::list<CharHandler> m_charHandlers;
};

}  // namespace Core::UI
