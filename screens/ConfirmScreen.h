#pragma once
// CConfirmScreen: the yes/no question of the whole game. The opener writes
// the question into `GetTextLabel`, keeps the dialog and reads its result
// when the destroy event reaches it: 2 for yes, 3 for no, 0 when something
// else closed it. Yes and No close it at once, without an effect.

#include "anims/menus/Dialogs.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"

class CConfirmScreen : public Anims::CConfirmScreen {
public:
    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CConfirmScreen> Create();

    // Centres the dialog 15000 layers above its owner and binds the buttons.
    void Init() override;
    void Update(const float& dt) override;

    virtual void OnYes(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnNo(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
};

// Opens a confirmation as the owner's child, in the owner's scene.
Core::THolder<CConfirmScreen> ShowConfirmScreen(Core::THolder<Core::UI::CScreenBase> owner);
