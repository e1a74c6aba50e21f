#pragma once
// CMessageScreen: a message with one OK button. The opener writes the text
// into `GetTextLabel` and pops the dialog in; OK answers 2 and pops it back
// out to its owner, which learns of it when the dialog is destroyed at the
// end of that.

#include "anims/menus/Dialogs.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"

class CMessageScreen : public Anims::CMessageScreen {
public:
    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CMessageScreen> Create();

    // Centres the dialog 10000 layers above its owner and binds OK.
    void Init() override;
    void Update(const float& dt) override;

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
};
