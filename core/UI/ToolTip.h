#pragma once
// CToolTip: a text panel a control shows when the mouse rests on it. It
// waits for its delay, places itself by the pointer with its body mirrored
// toward the centre of the screen, and fades in.

#include <string>

#include "core/tree/ContainerR.h"
#include "core/fonts/Label.h"
#include "core/UI/ControlBase.h"
#include "core/UI/ToolTipBody.h"

namespace Core::UI {

class CToolTip : public CControlBase {
public:
    // Builds the tool tip from the factory and attaches it to `owner` (as a
    // child and a child control) above everything in its scene. An empty
    // holder when the factory builds no tool tip; with an empty owner the
    // tool tip is built but attached nowhere.
    static THolder<CToolTip> Create(THolder<IContainerR> factory, THolder<CControlBase> owner,
                                    const std::wstring& text, float delay, float fadeTime);

    virtual THolder<CToolTipBody> GetBody() = 0;
    virtual THolder<CLabel> GetLabel() = 0;
    // The part whose width is the text's wrap width.
    virtual THolder<CComponent> GetTextFrame();
    virtual void SetAnchor(const Vector2& anchor) { m_anchor = anchor; }
    // Puts the pointer mark on the pointer (plus the anchor).
    virtual void Place();
    virtual Vector2 GetPointerPosition();

    // Counts the delay down, then places itself once and fades in. Updates
    // no child controls and fires no update event.
    void UpdateTree(const float& dt) override;

    std::wstring GetText();
    void SetText(const std::wstring& text);

    const Vector2& GetAnchor() const { return m_anchor; }
    float GetDelay() const { return m_delay; }
    float GetElapsed() const { return m_elapsed; }
    float GetFadeTime() const { return m_fadeTime; }

private:
    Vector2 m_anchor;
    float m_delay = 0;
    float m_elapsed = 0;
    float m_fadeTime = 0;
};

}  // namespace Core::UI
