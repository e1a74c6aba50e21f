#pragma once
// CRoomButtonBase: a room of the rooms map as a button. The twenty room
// buttons are generated scene classes (anims/map/RoomButtons.scene); the
// rooms map screen reaches them only through this base: it writes the
// room's name into the name label, shows its own things at the place and
// puts the room's lock over the picture.

#include "core/tree/Holder.h"
#include "core/UI/Button.h"

class CRoomButtonBase : public Core::UI::CButton {
public:
    // The label that shows the room's name (a Core::CLabel).
    virtual Core::THolder<Core::CComponent> GetNameLabel() { return {}; }
    // The invisible anchor where the map screen shows its control for the room.
    virtual Core::THolder<Core::CComponent> GetPlace() { return {}; }
    // The sprite of the room's picture, where the room's lock goes.
    virtual Core::THolder<Core::CComponent> GetPicture() { return {}; }
};
