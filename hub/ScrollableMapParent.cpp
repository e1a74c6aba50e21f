#include "hub/ScrollableMapParent.h"

#include <cmath>

#include "core/input/InputManager.h"

void CScrollableMapParent::Init() {
    CControlBase::Init();
    Core::Rect bounds = GetBounds();
    m_limitX = (bounds.GetWidth() - ScreenRect.GetWidth()) / 2;
    m_limitY = (bounds.GetHeight() - ScreenRect.GetHeight()) / 2;
}

void CScrollableMapParent::OnMouseDown(const Core::Vector2&, Core::Input::Key) {}

void CScrollableMapParent::OnMouseUp(const Core::Vector2&, Core::Input::Key) { m_scrollState = Idle; }

void CScrollableMapParent::SetEnabled(bool enabled) {
    CControlBase::SetEnabled(enabled);
    m_scrollState = Idle;
}

void CScrollableMapParent::UpdateTree(const float& dt) {
    Core::THolder<CScrollableMapParent> self(this);
    CControlBase::UpdateTree(dt);
    Core::Vector2 mouse = Core::CInputManager::Instance().GetMousePos();
    if (m_scrollState == Dragging) {
        m_speed.x += (mouse.x - m_anchor.x) / DragDivisor;
        m_speed.y += (mouse.y - m_anchor.y) / DragDivisor;
        m_anchor = mouse;
    }
    ScrollStep();
    if (m_scrollState == Pressed &&
        (std::fabs(m_anchor.x - mouse.x) >= DragThreshold || std::fabs(m_anchor.y - mouse.y) >= DragThreshold))
        StartDrag(mouse);
}

void CScrollableMapParent::BeginPress(const Core::Vector2& mouse) {
    if (!IsEnabled()) return;
    m_anchor = mouse;
    m_scrollState = Pressed;
    m_speed = Core::Vector2(0, 0);
}

void CScrollableMapParent::StopScroll() { m_speed = Core::Vector2(0, 0); }

void CScrollableMapParent::StartDrag(const Core::Vector2& mouse) {
    m_anchor = mouse;
    m_scrollState = Dragging;
}

// Each axis: into -limit .. +limit (with a negative limit the upper bound
// wins); an axis that hit its bound stops at once on a whole coordinate
// (truncated toward zero), and a speed that has all but died stops the axis
// on the pixel below.
void CScrollableMapParent::ClampPosition(float& x, float& y) {
    auto clampAxis = [](float& value, float limit, float& speed) {
        bool clamped = false;
        if (value < -limit) {
            value = -limit;
            clamped = true;
        }
        if (value > limit) {
            value = limit;
            clamped = true;
        }
        if (clamped) {
            speed = 0;
            value = std::trunc(value);
        }
        if (speed != 0 && std::fabs(speed) < RestSpeed) {
            speed = 0;
            value = std::floor(value);
        }
    };
    clampAxis(x, m_limitX, m_speed.x);
    clampAxis(y, m_limitY, m_speed.y);
}

void CScrollableMapParent::SnapToPixels() {
    Core::Vector2 p = GetPosition();
    SetPosition(std::floor(p.x), std::floor(p.y));
}

// Culling looks at the position before this frame's move, and only when
// the layer has moved since the last culling.
void CScrollableMapParent::ScrollStep() {
    Core::Vector2 p = GetPosition();
    if (p.x != m_lastCulled.x || p.y != m_lastCulled.y) {
        std::vector<Core::THolder<Core::CComponent>> children = GetChildren();
        CullChildren(children);
        m_lastCulled = p;
    }
    p.x += m_speed.x;
    p.y += m_speed.y;
    ClampPosition(p.x, p.y);
    SetPosition(p);
    m_speed.x = DampSpeed(m_speed.x);
    m_speed.y = DampSpeed(m_speed.y);
}

float CScrollableMapParent::DampSpeed(float speed) {
    if (speed > 0) return std::max(0.0f, speed - Damping * speed);
    if (speed < 0) return std::min(0.0f, speed + std::fabs(Damping * speed));
    return speed;
}

// A child off the screen is hidden, one on it shown. The picture (the first
// child) is many pieces: when it was already showing, its own children are
// judged the same way, one level deep.
void CScrollableMapParent::CullChildren(const std::vector<Core::THolder<Core::CComponent>>& children) {
    auto onScreen = [](Core::CComponent& child) { return Core::Rect::Intersects(child.GetBounds(), ScreenRect); };
    for (std::size_t i = 0; i < children.size(); ++i) {
        Core::CComponent& child = *children[i];
        if (!onScreen(child)) {
            if (child.IsVisible()) child.SetVisible(false);
            continue;
        }
        if (!child.IsVisible()) {
            child.SetVisible(true);
            continue;
        }
        if (i != 0) continue;
        auto* picture = dynamic_cast<Core::CContainer*>(&child);
        if (!picture) continue;
        std::vector<Core::THolder<Core::CComponent>> pieces = picture->GetChildren();
        for (auto& piece : pieces) {
            bool shown = onScreen(*piece);
            if (shown != piece->IsVisible()) piece->SetVisible(shown);
        }
    }
}
