#pragma once
// CCatalogUnlockScreen: the catalog page found in a level. Opening it
// unlocks the first locked upgrade item of the game data's list for the
// current player, shows that item's icon and name, and makes it the one
// item the mansion reports as newly unlocked. With nothing left locked it
// shows its title, text and OK only. OK pops it back out to its owner.

#include <cstdint>

#include "anims/gamehud/CatalogFoundDialog.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"

class CCatalogUnlockScreen : public Anims::CCatalogFoundDialog {
public:
    static constexpr int16_t UnlockedState = -1;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CCatalogUnlockScreen> Create();

    // Centres the dialog 10000 layers above its owner, binds and captions
    // OK, then unlocks the next item.
    void Init() override;
    void Update(const float& dt) override;
    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);

private:
    void UnlockNextItem();
};
