/*
 * Builds a tool tip from a container factory, sizes its label's wrap width to the text frame and
 * hangs it under its owner control. Once attached, UpdateTree counts the delay down and calls
 * Place a single time. Place mirrors the body toward the screen centre and puts the pointer mark
 * on the pointer. After that the alpha rises over the fade time.
 */
#include "core/UI/ToolTip.h"

#include <algorithm>
#include <cmath>

#include "core/render/Device.h"
#include "core/tree/DrawableBase.h"
#include "core/input/InputManager.h"
#include "core/tree/Scene.h"
#include "core/text/TextStore.h"

namespace Core::UI {

THolder<CToolTip> CToolTip::Create(THolder<IContainerR> factory, THolder<CControlBase> owner,
                                   const std::wstring& text, float delay, float fadeTime) {
    if (!factory) return nullptr;
    THolder<CContainer> made = factory->Create();
    THolder<CToolTip> toolTip = HolderDynamicCast<CToolTip>(made);
    if (!toolTip) {
        // Something else was built: its tree links would keep it alive.
        if (made) made->Destroy();
        return nullptr;
    }
    toolTip->m_fadeTime = fadeTime;
    toolTip->m_delay = delay;
    // Invisible until the delay has run out and the fade begins.
    toolTip->SetAlpha(0.0f);

    THolder<CLabel> label = toolTip->GetLabel();
    if (label) {
        THolder<CComponent> frame = toolTip->GetTextFrame();
        if (frame) {
            Rect bounds = frame->GetBounds();
            // By default the frame is the tool tip itself, so the text wraps at its own width.
            label->SetWrapWidth(std::fabs(bounds.maxX - bounds.minX));
        }
        label->SetText(ResolveText(text));
    }

    if (owner) {
        owner->AddChild(toolTip);
        owner->AddControl(toolTip);
    }
    THolder<CScene> scene = toolTip->GetScene();
    // One layer above the scene's last drawable, e.g. 8 when that one is on layer 7.
    if (scene && !scene->GetDrawables().empty()) toolTip->SetLayer(scene->GetDrawables().back()->GetLayer() + 1);
    return toolTip;
}

THolder<CComponent> CToolTip::GetTextFrame() { return THolder<CComponent>(this); }

Vector2 CToolTip::GetPointerPosition() { return CInputManager::Instance().GetMousePos(); }

// Example: on an 800 x 600 screen a pointer at (100, 500) gives sx = 1 and sy = -1. A pointer mark
// at (20, 30) then puts the tool tip at (120, 470) before it is converted into parent coordinates.
void CToolTip::Place() {
    Vector2 p = GetPointerPosition() + m_anchor;
    const CDevice& device = CDevice::Instance();
    float halfWidth = static_cast<float>(device.GetScreenWidth()) / 2;
    float halfHeight = static_cast<float>(device.GetScreenHeight()) / 2;
    float sx = p.x < halfWidth ? 1.0f : -1.0f;
    float sy = p.y < halfHeight ? 1.0f : -1.0f;

    Vector2 q;
    THolder<CToolTipBody> body = GetBody();
    if (body) {
        Vector2 s = body->GetScale();
        body->SetScale(-sx * s.x, -sy * s.y);
        if (THolder<CComponent> mark = body->GetPointerMark()) q = mark->GetPosition();
    }
    Vector2 position = p + Vector2(sx * q.x, sy * q.y);
    if (THolder<CControlBase> parent = GetParentControl()) position = parent->WorldToLocal(position);
    SetPosition(position);
}

void CToolTip::UpdateTree(const float& dt) {
    if (m_delay > 0) {
        m_delay -= dt;
        return;
    }
    // The frame on which the delay runs out does not count toward the fade; the time by which the
    // delay overshoots zero is dropped.
    if (m_elapsed == 0) {
        m_delay = 0;
        Place();
    }
    m_elapsed += dt;
    // Example: fade time 0.5 and 0.25 elapsed give alpha 0.5; a fade time of zero or less shows it
    // fully at once.
    SetAlpha(m_fadeTime > 0 ? std::min(m_elapsed / m_fadeTime, 1.0f) : 1.0f);
}

std::wstring CToolTip::GetText() {
    THolder<CLabel> label = GetLabel();
    return label ? label->GetText() : std::wstring();
}

void CToolTip::SetText(const std::wstring& text) {
    if (THolder<CLabel> label = GetLabel()) label->SetText(text);
}

}  // namespace Core::UI
