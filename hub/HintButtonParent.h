#pragma once
// CHintButtonParent: a button with a tool tip of its own that shows while
// the mouse is over it (when the owner has enabled it). The tip is made by
// Init and lives as the button's child until the button goes; the owner
// sets its text and position after Init (before, they are only stored and
// show from the next call). Base of the wide-screen tip button and, through
// CHintMapButton and CLockMapButton, of the rooms map's buy and lock buttons.

#include <string>

#include "core/UI/Button.h"
#include "hub/TipSlot.h"

class CHintButtonParent : public Core::UI::CButton {
public:
    // Wrap width of the tip's text, in pixels.
    static constexpr float TipWrapWidth = 240.0f;

    // The slot of the button's tool tip: the generated hint tip
    // (Anims::CHintToolTip), shown with PlayAppear, hidden with PlayDisappear.
    static CTipSlot& HintTipSlot();

    // The control's Init, then the tip is made and added as a child.
    void Init() override;
    // The button's own hover handling, then the tip's show or hide while
    // the tip is enabled.
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    void SetHintEnabled(bool enabled) { m_tipEnabled = enabled; }
    // Stored; moves the tip when it exists.
    void SetHintPosition(const Core::Vector2& position);
    // Stored; the text of the tip's label when the tip exists.
    void SetHintText(std::wstring text);

    bool IsHintEnabled() const { return m_tipEnabled; }
    const Core::Vector2& GetHintPosition() const { return m_tipPosition; }
    const std::wstring& GetHintText() const { return m_tipText; }
    Core::THolder<Core::CAnimation> GetTip() const { return m_tip; }

protected:
    // Makes the tip from the slot (nothing for an empty slot) and adds it;
    // a wrap width above 0 goes to its text label.
    void AttachTip(const CTipSlot& slot, float wrapWidth);
    // The slot's show or hide on the tip, while the tip is enabled.
    void ShowTip(const CTipSlot& slot);
    void HideTip(const CTipSlot& slot);
    // The slot's label of the tip, when there are both.
    Core::THolder<Core::CLabel> TipLabel(const CTipSlot& slot);

    Core::THolder<Core::CAnimation> m_tip;
    bool m_tipEnabled = false;
    Core::Vector2 m_tipPosition;
    std::wstring m_tipText;
};
