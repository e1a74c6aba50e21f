#pragma once
// placeholder class CChangePlayerScreen
// The player list, standing in until the player selection is built: the
// dialog's look, centred over its owner, that only closes. Like every
// hand-written screen, its Create only constructs; opening it runs the rest.

#include "anims/menus/PlayerList.h"
#include "core/tree/Holder.h"
#include "screens/DialogRules.h"

class CChangePlayerScreen : public Anims::CChangePlayerScreen {
public:
    static Core::THolder<CChangePlayerScreen> Create() {
        return Core::THolder<CChangePlayerScreen>(new CChangePlayerScreen());
    }
    void Init() override {
        Anims::CChangePlayerScreen::Init();
        PlaceDialog(*this, DialogLayerStep);
    }
};
