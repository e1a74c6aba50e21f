/*
 * Runs each control's per-frame passes and event plumbing. HandleInput judges the hit target
 * through the cached TargetHit and turns enter, leave and left-button edges into virtual handlers,
 * each of which fires its event. It then recurses into child controls. UpdateTree recurses into
 * children before this control's Update, which drives the tool-tip countdown. Both walks step
 * through the shared m_walk iterator, which EraseChild moves on, so children may leave during a
 * pass. Key and character handlers go on the input manager's events and are tracked so they can
 * all be taken back together.
 */
#include "core/UI/ControlBase.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/render/Device.h"
#include "core/render/TextureResource.h"
#include "core/input/InputManager.h"
#include "core/UI/ScreenBase.h"
#include "core/UI/ToolTip.h"

namespace Core::UI {

namespace {

// The left mouse button's key code.
constexpr int LeftButton = 1;

// Every point the target's hit test can accept lies in this box, widened a
// little: the test maps the point into each node, the box maps the nodes
// out, and the two may round differently at an edge.
Rect HitBox(CComponent& target) {
    Rect box = Rect::EmptyBounds();
    target.ExtendHitBounds(box);
    // Nothing extended the box: some axis stays inverted, so InBox rejects every point.
    if (!(box.minX <= box.maxX && box.minY <= box.maxY)) return box;
    const float extent = std::max({std::fabs(box.minX), std::fabs(box.maxX), std::fabs(box.minY), std::fabs(box.maxY)});
    // One unit plus a relative share: an extent of 2000 widens each side by 1 + 0.2 = 1.2.
    const float slack = 1.0f + extent * 1e-4f;
    box.minX -= slack;
    box.maxX += slack;
    box.minY -= slack;
    box.maxY += slack;
    return box;
}

bool InBox(const Rect& box, const Vector2& p) {
    return box.minX <= p.x && p.x <= box.maxX && box.minY <= p.y && p.y <= box.maxY;
}

}  // namespace

// Starting at the end means EraseChild's comparison matches no real entry before a walk begins.
CControlBase::CControlBase() : m_walk(m_childControls.end()) {}

CControlBase::~CControlBase() { RemoveInputHandlers(); }

bool CControlBase::HitTest(const Vector2& point) {
    if (!m_hitRect.IsZero())
        return m_hitRect.minX <= point.x && point.x <= m_hitRect.maxX && m_hitRect.minY <= point.y &&
               point.y <= m_hitRect.maxY;
    return CAnimation::HitTest(point);
}

void CControlBase::ExtendHitBounds(Rect& bounds) {
    if (m_hitRect.IsZero()) {
        CAnimation::ExtendHitBounds(bounds);
        return;
    }
    bounds.Extend(m_hitRect.minX, m_hitRect.minY);
    bounds.Extend(m_hitRect.maxX, m_hitRect.maxY);
}

void CControlBase::Destroy() {
    // The holder keeps this control alive while its parent drops the entry that owned it.
    THolder<CControlBase> self(this);
    OnDestroy();
    if (m_parentControl) {
        THolder<CControlBase> parent = m_parentControl;
        parent->RemoveControl(self);
        m_parentControl = nullptr;
    }
    CAnimation::Destroy();
    // A child that still links here removes itself through RemoveControl; the front is erased here
    // only when it is still that same child, so each turn shortens the list.
    while (!m_childControls.empty()) {
        THolder<CControlBase> child = m_childControls.front();
        child->Destroy();
        if (!m_childControls.empty() && m_childControls.front() == child) EraseChild(m_childControls.begin());
    }
    // The three outside events and the tool-tip event keep their handlers.
    m_initEvent.Clear();
    m_destroyEvent.Clear();
    m_mouseEnterEvent.Clear();
    m_mouseLeaveEvent.Clear();
    m_mouseDownEvent.Clear();
    m_mouseUpEvent.Clear();
    m_clickEvent.Clear();
    m_updateEvent.Clear();
}

void CControlBase::OnCreate() {
    CAnimation::OnCreate();
    // A copy: a child's Init may change the component list.
    std::vector<THolder<CComponent>> children = GetChildren();
    // AddControl takes each child from any former parent and runs its Init, in the order of the
    // component list.
    for (auto& child : children)
        if (auto control = HolderDynamicCast<CControlBase>(child)) AddControl(control);
    SetEnabled(m_enabled);
}

void CControlBase::Init() { m_initEvent.Invoke(THolder<CControlBase>(this)); }

void CControlBase::Update(const float& dt) {
    m_updateEvent.Invoke(THolder<CControlBase>(this), dt);
    // Example: a delay of 0.5 with dt 0.2 gives 0.3, then 0.1, then -0.1, so the tool tip shows on
    // the third update; the countdown then stays 0 until it is armed again.
    if (m_toolTipCountdown > 0) {
        m_toolTipCountdown -= dt;
        if (m_toolTipCountdown <= 0) {
            m_toolTipCountdown = 0;
            ShowToolTip();
        }
    }
}

void CControlBase::OnMouseEnter() {
    m_mouseEnterEvent.Invoke(THolder<CControlBase>(this));
    // The countdown is armed only after the enter handlers have run.
    ArmToolTip(true);
}

void CControlBase::OnMouseLeave() {
    // A shown tool tip is destroyed before leave handlers run.
    ArmToolTip(false);
    m_mouseLeaveEvent.Invoke(THolder<CControlBase>(this));
}

void CControlBase::OnMouseDown(const Vector2& mouse, Input::Key key) {
    m_mouseDownEvent.Invoke(THolder<CControlBase>(this), mouse, key);
}

void CControlBase::OnMouseDownOutside(const Vector2& mouse, Input::Key key) {
    m_mouseDownOutsideEvent.Invoke(THolder<CControlBase>(this), mouse, key);
}

void CControlBase::OnMouseUp(const Vector2& mouse, Input::Key key) {
    m_mouseUpEvent.Invoke(THolder<CControlBase>(this), mouse, key);
    // Every release over a pressed control reaches the virtual OnClick, so a subclass decides here
    // what a release does.
    OnClick(mouse, key);
}

void CControlBase::OnMouseUpOutside(const Vector2& mouse, Input::Key key) {
    m_mouseUpOutsideEvent.Invoke(THolder<CControlBase>(this), mouse, key);
    OnReleaseOutside(mouse, key);
}

void CControlBase::OnClick(const Vector2& mouse, Input::Key key) {
    m_clickEvent.Invoke(THolder<CControlBase>(this), mouse, key);
}

void CControlBase::OnReleaseOutside(const Vector2& mouse, Input::Key key) {
    m_releaseOutsideEvent.Invoke(THolder<CControlBase>(this), mouse, key);
}

void CControlBase::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) ArmToolTip(false);
}

THolder<CComponent> CControlBase::GetHitTarget() { return THolder<CComponent>(this); }

void CControlBase::UpdateTree(const float& dt) {
    // A disabled control updates neither its children nor itself, so its tool-tip countdown also
    // pauses.
    if (!m_enabled) return;
    THolder<CControlBase> self(this);
    // The walk moves past each child before that child updates, so a child may remove itself or
    // siblings through EraseChild.
    m_walk = m_childControls.begin();
    while (m_walk != m_childControls.end()) {
        THolder<CControlBase> child = *m_walk;
        ++m_walk;
        child->UpdateTree(dt);
    }
    Update(dt);
}

void CControlBase::HandleInput(const Vector2& mouse) {
    if (!m_enabled || !IsVisible()) return;
    THolder<CControlBase> self(this);
    THolder<CComponent> target = GetHitTarget();
    bool hit = TargetHit(target, mouse);
    // The flag changes after the handler, so OnMouseEnter still sees IsMouseOver false and
    // OnMouseLeave still sees it true.
    if (hit && !m_mouseOver) {
        OnMouseEnter();
        m_mouseOver = true;
    } else if (!hit && m_mouseOver) {
        OnMouseLeave();
        m_mouseOver = false;
    }

    Platform::IEngine* engine = CDevice::CurrentEngine();
    // Without an engine there is no key and no button edge, so only enter and leave can happen;
    // the key passed on is the engine's current key, while the edges are always the left button's.
    Input::Key key = engine ? static_cast<Input::Key>(engine->GetKey()) : 0;
    bool wentDown = engine && engine->KeyDown(LeftButton);
    bool wentUp = engine && engine->KeyUp(LeftButton);

    if (m_mouseOver) {
        if (wentDown) {
            OnMouseDown(mouse, key);
            m_pressed = true;
        }
    } else if (wentDown) {
        OnMouseDownOutside(mouse, key);
    }

    // Pressed and over gives a mouse-up and click; pressed and away gives up-outside and
    // release-outside; not pressed and away gives up-outside only; not pressed but over gives
    // nothing.
    if (wentUp) {
        if (m_pressed) {
            if (m_mouseOver) OnMouseUp(mouse, key);
            else OnMouseUpOutside(mouse, key);
            m_pressed = false;
        } else if (!m_mouseOver) {
            OnMouseUpOutside(mouse, key);
        }
    }

    // Children are judged after this control's events, so a parent's handlers always run first.
    m_walk = m_childControls.begin();
    while (m_walk != m_childControls.end()) {
        THolder<CControlBase> child = *m_walk;
        ++m_walk;
        child->HandleInput(mouse);
    }
}

bool CControlBase::TargetHit(const THolder<CComponent>& target, const Vector2& mouse) {
    if (!target) {
        m_lastHitTarget = nullptr;
        m_hitBoxKnown = false;
        return false;
    }
    // The pose above the target moves it without touching its subtree's stamp.
    const Matrix3& world = target->GetWorldMatrix();
    // The target stands still when it is the same address, nothing under it is newer than the
    // stamp of the last test, the picture change count is the same, and the world matrix is equal.
    const bool still = target.Get() == m_lastHitTarget && target->GetSubtreeChangeStamp() <= m_lastHitStamp &&
                       CTextureResource::HitChanges() == m_lastHitPictures && world == m_lastHitWorld;
    // Same state and the same mouse: the last answer is returned without testing.
    if (still && mouse == m_lastHitMouse) return m_lastHit;
    // A target that changes every frame would pay for its box every frame:
    // the box waits until it stood still between two tests.
    if (!still) m_hitBoxKnown = false;
    else if (!m_hitBoxKnown) {
        // So the box is taken on the second test in a row that finds the target still.
        m_hitBox = HitBox(*target);
        m_hitBoxKnown = true;
    }
    m_lastHitTarget = target.Get();
    m_lastHitMouse = mouse;
    // The stamp recorded here is what the next call compares the subtree stamp against.
    m_lastHitStamp = TakeChangeStamp();
    m_lastHitPictures = CTextureResource::HitChanges();
    m_lastHitWorld = world;
    // Without a known box the full test always runs; with one, a mouse outside it is false without
    // calling HitTest.
    m_lastHit = (!m_hitBoxKnown || InBox(m_hitBox, mouse)) && target->HitTest(mouse);
    return m_lastHit;
}

void CControlBase::AnimateHoverIn() { SetSpeed(1.0f); }

void CControlBase::AnimateHoverOut() {
    // While playing, the current time becomes the range end and the speed turns negative, so the
    // look plays back from where it stands; when stopped, the hover-in step runs first and is then
    // reversed.
    if (IsPlaying()) SetRangeEnd(GetTime());
    else AnimateHoverIn();
    SetSpeed(-1.0f);
    Play();
}

void CControlBase::AnimatePressIn() { SetSpeed(1.0f); }

void CControlBase::AnimatePressOut() {
    // Same reversal as the hover-out look, over the press section.
    if (IsPlaying()) SetRangeEnd(GetTime());
    else AnimatePressIn();
    SetSpeed(-1.0f);
    Play();
}

void CControlBase::AnimateDisabled() { SetSpeed(1.0f); }

void CControlBase::OnDestroy() { m_destroyEvent.Invoke(THolder<CControlBase>(this)); }

void CControlBase::AddControl(THolder<CControlBase> child) {
    if (!child) return;
    // Detaching from the old parent first keeps a control in one child list at a time.
    if (child->m_parentControl) {
        THolder<CControlBase> oldParent = child->m_parentControl;
        oldParent->RemoveControl(child);
    }
    m_childControls.push_back(child);
    child->m_parentControl = THolder<CControlBase>(this);
    // Init runs after the link is set, so it can reach GetParentControl and FindScreen.
    child->Init();
}

void CControlBase::RemoveControl(THolder<CControlBase> child) {
    if (!child) return;
    // Every equal entry goes, duplicates included; the next iterator is taken before the erase
    // invalidates this one.
    for (auto it = m_childControls.begin(); it != m_childControls.end();) {
        auto next = std::next(it);
        if (*it == child) EraseChild(it);
        it = next;
    }
    // The parent link is cleared only when it still points here.
    if (child->m_parentControl == this) child->m_parentControl = nullptr;
}

void CControlBase::EraseChild(ControlList::iterator at) {
    // A pass standing on this entry moves to the next one before the erase invalidates it.
    if (m_walk == at) ++m_walk;
    m_childControls.erase(at);
}

THolder<CScreenBase> CControlBase::FindScreen() const {
    for (THolder<CControlBase> control = m_parentControl; control; control = control->m_parentControl)
        if (auto screen = HolderDynamicCast<CScreenBase>(control)) return screen;
    return nullptr;
}

void CControlBase::SetHitRect(float minX, float maxX, float minY, float maxY) {
    // Marked as a subtree change, which TargetHit's cached answer depends on.
    NoteSubtreeChange();
    m_hitRect.minX = minX;
    m_hitRect.maxX = maxX;
    m_hitRect.minY = minY;
    m_hitRect.maxY = maxY;
}

THolder<CToolTip> CControlBase::GetShownToolTip() const { return m_toolTip; }

void CControlBase::SetToolTip(THolder<IContainerR> factory, const std::wstring& text, float delay,
                              float fadeInTime) {
    // Setting a tool tip neither restarts a running countdown nor touches a tool tip already
    // shown.
    m_toolTipFactory = std::move(factory);
    m_toolTipText = text;
    m_toolTipDelay = delay;
    m_toolTipFadeIn = fadeInTime;
}

void CControlBase::ArmToolTip(bool arm) {
    if (arm) {
        // Arming needs a factory, and it restarts the countdown at the full delay.
        if (m_toolTipFactory) m_toolTipCountdown = m_toolTipDelay;
        return;
    }
    m_toolTipCountdown = 0;
    // Moved out first, so the member is empty before Destroy runs.
    THolder<CToolTip> shown = std::move(m_toolTip);
    if (shown) shown->Destroy();
}

void CControlBase::ShowToolTip() {
    // Clears the countdown and any tool tip already shown before building a new one.
    ArmToolTip(false);
    if (!m_toolTipFactory) return;
    THolder<CControlBase> self(this);
    THolder<CScreenBase> screen = FindScreen();
    THolder<CToolTip> toolTip = CToolTip::Create(m_toolTipFactory, screen, m_toolTipText, 0.0f, m_toolTipFadeIn);
    // A factory that builds no tool tip shows nothing.
    if (!toolTip) return;
    m_toolTip = toolTip;
    // Handlers may rewrite the text through the reference, and the result is written back to the
    // tool tip.
    std::wstring text = toolTip->GetText();
    m_toolTipEvent.Invoke(self, toolTip, text);
    toolTip->SetText(text);
}

void CControlBase::AddKeyHandler(KeyHandler handler) {
    if (!handler) return;
    CInputManager::Instance().GetKeyEvent().Add(handler);
    // Tracked so that RemoveInputHandlers and the destructor can take it back.
    m_keyHandlers.push_back(std::move(handler));
}

void CControlBase::AddCharHandler(CharHandler handler) {
    if (!handler) return;
    CInputManager::Instance().GetCharEvent().Add(handler);
    m_charHandlers.push_back(std::move(handler));
}

namespace {

template <class Handler, class Event>
void RemoveTracked(std::list<Handler>& tracked, const Handler& handler, Event& event) {
    if (!handler) return;
    for (auto it = tracked.begin(); it != tracked.end(); ++it) {
        // Matching goes through Equals rather than holder identity; the stored delegate is the one
        // removed from the event, and only the first match goes.
        if ((*it)->Equals(handler)) {
            event.Remove(*it);
            tracked.erase(it);
            return;
        }
    }
}

}  // namespace

void CControlBase::RemoveKeyHandler(const KeyHandler& handler) {
    RemoveTracked(m_keyHandlers, handler, CInputManager::Instance().GetKeyEvent());
}

void CControlBase::RemoveCharHandler(const CharHandler& handler) {
    RemoveTracked(m_charHandlers, handler, CInputManager::Instance().GetCharEvent());
}

void CControlBase::RemoveInputHandlers() {
    // With nothing tracked, the input manager is not touched at all.
    if (m_keyHandlers.empty() && m_charHandlers.empty()) return;
    CInputManager& input = CInputManager::Instance();
    std::list<KeyHandler> keys;
    // Each list is emptied before any Remove, so a second call finds nothing left to take back.
    keys.swap(m_keyHandlers);
    for (auto& handler : keys) input.GetKeyEvent().Remove(handler);
    std::list<CharHandler> chars;
    chars.swap(m_charHandlers);
    for (auto& handler : chars) input.GetCharEvent().Remove(handler);
}

}  // namespace Core::UI
