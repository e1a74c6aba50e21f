#pragma once
// CLooseScreen: the time of a level has run out. It plays "Lost" as it
// opens and offers a replay (result 2) or a skip (result 3); either closes
// it at once, and the game screen that opened it reads the result.

#include "anims/menus/Dialogs.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"

class CLooseScreen : public Anims::CLooseScreen {
public:
    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CLooseScreen> Create();

    // Centres the dialog 10000 layers above its owner, binds the buttons
    // and plays "Lost".
    void Init() override;
    void Update(const float& dt) override;

    virtual void OnReplay(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                          Core::Input::Key key);
    virtual void OnSkip(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
};
