#pragma once
// placeholder class CConfirmScreen
// The yes/no dialog, standing in until the front-end screens are built: it
// answers yes at its first update, so that closing the window still ends
// the game. Its look is the generated layout's.

#include "anims/menus/Dialogs.h"

class CConfirmScreen : public Anims::CConfirmScreen {
public:
    void Update(const float& dt) override;

private:
    bool m_answered = false;
};
