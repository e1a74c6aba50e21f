#pragma once
// CCheckBox: a button that keeps a checked flag, flips it at every click
// (at the release itself, not with the delayed click event), shows it
// through a check-mark part and reports each change. Its looks are only a
// normal pose and two disabled poses, one per state.

#include <string>

#include "core/UI/Button.h"

namespace Core::UI {

class CCheckBox : public CButton {
public:
    CCheckBox() = default;

    // Shows the mark and fires the checked event; a subclass may add to it.
    virtual void UpdateCheckMark();
    // The check-mark part; none in the base.
    virtual THolder<CComponent> GetCheckMark();
    virtual void ShowDisabledChecked() {}
    virtual void ShowDisabledUnchecked() {}

    // An equal value changes nothing and fires nothing.
    void SetChecked(bool checked);
    bool IsChecked() const { return m_checked; }
    ControlEvent& GetCheckedEvent() { return m_checkedEvent; }

    // The button's init, then the pose of the current enabled flag.
    void Init() override;
    // The check sound, then the button's press (and its sound).
    void OnMouseDown(const Vector2& mouse, Input::Key key) override;
    // Flips the flag at the release.
    void OnClick(const Vector2& mouse, Input::Key key) override;
    // Changes only the pose: normal, disabled checked or disabled unchecked.
    void SetEnabled(bool enabled) override;

    // No hover or press animation of its own.
    void AnimateHoverIn() override {}
    void AnimateHoverOut() override {}
    void AnimatePressIn() override {}
    void AnimatePressOut() override {}
    void AnimateDisabled() override {}

private:
    bool m_checked = true;
    ControlEvent m_checkedEvent;
    std::string m_checkSound = "checkbox";
};

}  // namespace Core::UI
