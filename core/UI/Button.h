#pragma once
// CButton: the clickable control. On top of the control base's mouse
// handling it plays a hover and a press sound, fires its click event a
// tenth of a second after the release (so the press-out look is seen
// before anything reacts), and takes hot keys that press and release it as
// a click would.

#include <set>
#include <string>

#include "core/input/InputKey.h"
#include "core/UI/ControlBase.h"

namespace Core::UI {

class CButton : public CControlBase {
public:
    // Seconds between the release and the click event.
    static constexpr float ClickDelay = 0.1f;

    CButton();

    // The first key subscribes the button to the input manager's key event.
    virtual void AddHotKey(Input::Key key);
    // Removing the last key takes the subscription back.
    virtual void RemoveHotKey(Input::Key key);
    virtual void ClearHotKeys();
    // A pressed (released) look without a click.
    virtual void ShowPressed();
    virtual void ShowReleased();
    // The caller's own object: neither owned nor read by the button.
    virtual void SetUserData(void* data);
    virtual void* GetUserData();

    void SetHoverSound(const std::string& name) { m_hoverSound = name; }
    void SetPressSound(const std::string& name) { m_pressSound = name; }
    const std::string& GetHoverSound() const { return m_hoverSound; }
    const std::string& GetPressSound() const { return m_pressSound; }
    // Empty names: the button plays nothing.
    void MuteSounds();
    // The hover sound, unless the button is muted.
    void PlayHoverSound() const;

    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDown(const Vector2& mouse, Input::Key key) override;
    // Arms the delayed click; a release while one is pending replaces it.
    void OnMouseUp(const Vector2& mouse, Input::Key key) override;
    // Empty: the click event comes from the countdown.
    void OnClick(const Vector2& mouse, Input::Key key) override;
    // Enabled: the first pose of the timeline; disabled: the disabled look,
    // or the hover-out look with a plain disabled look.
    void SetEnabled(bool enabled) override;
    // The control's tree update, then the click countdown, which runs
    // whether the button is enabled or not.
    void UpdateTree(const float& dt) override;
    // Takes back the hot-key subscription and drops a pending click.
    void OnDestroy() override;

    // The handler of the input manager's key event while there are hot keys.
    void OnHotKey(Input::Key key);

private:
    std::set<Input::Key> m_hotKeys;
    float m_clickCountdown = 0;
    Vector2 m_pendingPosition;
    Input::Key m_pendingKey = 0;
    void* m_userData = nullptr;
    std::string m_hoverSound = "btnOver";
    std::string m_pressSound = "btnDown";
};

}  // namespace Core::UI
