#pragma once
// CNewPlayerScreen: asks for a player's name and whether the player plays
// relaxed or timed. It changes nothing itself: it answers 0 for OK and 1 for
// Cancel, and its opener reads the name box and the relaxed-mode box while
// the destroy event reaches it. OK is enabled only for a name that is not
// blank; Enter presses it.

#include "anims/menus/NewPlayer.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"

class CNewPlayerScreen : public Anims::CNewPlayerScreen {
public:
    static constexpr int MaxNameLength = 12;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CNewPlayerScreen> Create();

    // Centres the dialog 1000 layers above its owner, binds the parts and
    // chooses timed play.
    void Init() override;
    void Update(const float& dt) override;

    virtual void OnModeCheckChanged(Core::THolder<Core::UI::CControlBase> sender);
    virtual void OnModeCheckChanged2(Core::THolder<Core::UI::CControlBase> sender);
    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnCancel(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                          Core::Input::Key key);
    virtual void OnTextChanged(Core::THolder<Core::UI::CControlBase> sender);

    // OK is enabled exactly when the name, without its outer spaces, is not empty.
    void UpdateOkButton();
    // Pops out to the owner; the destroy event at its end tells the opener.
    void CloseToOwner();
    // For an opener that must get a name: no Cancel, OK in the middle.
    void HideCancelButton();
};
