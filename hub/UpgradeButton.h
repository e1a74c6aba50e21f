#pragma once
// CUpgradeButton: the base of the upgrade panel's stage buttons (Tag: the
// stage, 1 to 3, that the button buys). A stage the player cannot pay for
// still hovers, so the panel can show why, but swallows presses: no press
// look, no press sound, no click.

#include "anims/puzzlemenu/TaggedContainer.h"
#include "core/UI/Button.h"

class CUpgradeButton : public CTaggedContainer<Core::UI::CButton, int> {
public:
    void Init() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    // Passed to the button only while the stage is purchasable.
    void OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) override;
    void OnMouseUp(const Core::Vector2& mouse, Core::Input::Key key) override;

    void SetPurchasable(bool purchasable) { m_purchasable = purchasable; }
    bool IsPurchasable() const { return m_purchasable; }

private:
    bool m_purchasable = true;
};
