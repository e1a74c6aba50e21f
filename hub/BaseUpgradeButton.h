#pragma once
// CBaseUpgradeButton: the base of the upgrade item buttons that the main
// screen places on the mansion map, one per upgrade item (Tag: the item's
// index). A button whose item the player cannot pay for rests at half
// alpha and lights up only while the mouse is over it. The generated
// button supplies its body as hit target and the placeholders at which the
// upgrade panel opens and to which the map scrolls.

#include "anims/hud/Places.h"
#include "anims/puzzlemenu/TaggedContainer.h"
#include "core/UI/Button.h"

class CBaseUpgradeButton : public CTaggedContainer<Core::UI::CButton, int> {
public:
    // Alpha of an unaffordable button while the mouse is not over it.
    static constexpr float DimAlpha = 0.5f;

    // An unaffordable, enabled button lights up to 1, then the button's own enter.
    void OnMouseEnter() override;
    // An unaffordable, enabled button dims to 0.5, then the button's own leave.
    void OnMouseLeave() override;
    void SetEnabled(bool enabled) override;
    Core::THolder<Core::CComponent> GetHitTarget() override = 0;

    // Where the upgrade panel opens.
    virtual Core::THolder<Anims::CControlPlace> GetPanelPlace() = 0;
    // Where the map scrolls when the panel opens; empty unless the scene has
    // a second placeholder (the main screen then uses the panel's position).
    // Only its position counts, and one button's is a plain place rather
    // than a control, hence the component.
    virtual Core::THolder<Core::CComponent> GetFocusPlace();

    // Alpha 1 when affordable, 0.5 when not, at once.
    void SetAffordable(bool affordable);
    bool IsAffordable() const { return m_affordable; }

private:
    bool m_affordable = true;
};
