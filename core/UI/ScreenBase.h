#pragma once
// CScreenBase: the root of a control tree that the screen manager keeps open
// and drives. It adds its own action worker (advanced while the screen is
// enabled), a render layer (the scene it is attached to: its own for a
// top-level screen, its owner's for a child screen such as a dialog), key
// and character handling through the input manager's events, and shown and
// hidden notifications after overridable show and hide animations.

#include "core/actions/ActionWorker.h"
#include "core/input/InputKey.h"
#include "core/UI/ControlBase.h"

namespace Core::UI {

class CScreenBase : public CActionWorker, public CControlBase {
public:
    CScreenBase() = default;
    // Takes back its key and character handlers like Destroy does.
    ~CScreenBase() override;

    // Unsubscribes, clears the worker, leaves the screen manager, drops its
    // own scene (a child screen leaves the shared scene alone), then destroys
    // the control tree. A dialog that closes once its opener (its owner, or
    // the screen it was popped in over) has begun closing, or any screen
    // closed while every screen is being closed, was never answered: its
    // destroy event reaches no one, so no opener acts on a default result.
    void Destroy() override;
    // False from the start of Destroy, and while every screen is being closed.
    bool TakesDialogResults() const;
    // True from the start of Destroy: nothing may be started on the screen any more.
    bool IsClosing() const { return m_closing; }
    // The control's OnCreate, then the character and key handlers.
    void OnCreate() override;
    // The control's update, then the screen's actions.
    void Update(const float& dt) override;

    // A hook: screens subscribe it to the destroy event of their dialogs.
    virtual void OnScreenClosed(THolder<CControlBase> /*closed*/) {}
    virtual void FireShown();
    virtual void FireHidden();
    // Queue the show (hide) animation and, once it stops, FireShown (FireHidden).
    virtual void Show();
    virtual void Hide();
    virtual void PlayShowAnimation() {}
    virtual void PlayHideAnimation() {}
    // Every key and typed character, whether the screen is enabled or not.
    virtual void OnKey(Input::Key /*key*/) {}
    virtual void OnChar(wchar_t /*c*/) {}

    THolder<CScreenBase> GetOwnerScreen() const { return m_ownerScreen; }
    // Set when the screen is opened as another screen's child.
    void SetOwnerScreen(THolder<CScreenBase> owner) { m_ownerScreen = std::move(owner); }
    // The screen a top-level dialog was opened over; held until Destroy.
    void SetOpenerScreen(THolder<CScreenBase> opener) { m_openerScreen = std::move(opener); }
    ControlEvent& GetShownEvent() { return m_shownEvent; }
    ControlEvent& GetHiddenEvent() { return m_hiddenEvent; }

private:
    ControlEvent m_shownEvent;
    ControlEvent m_hiddenEvent;
    THolder<CScreenBase> m_ownerScreen;
    THolder<CScreenBase> m_openerScreen;
    bool m_closing = false;
};

}  // namespace Core::UI
