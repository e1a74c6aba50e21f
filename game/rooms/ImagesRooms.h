#pragma once
// ImagesRooms: the folder of the twenty rooms, by the name a level's
// "Background" gives (its scene's name without "Anims::C", such as
// "AtticAnim"); each name makes the hand-written room, not the bare scene.
// Names match exactly, case included ("DinningRoomAnim"); a name that no
// room has finds an empty factory, and the level builds no room.

#include "registry/ResourceFolder.h"

class ImagesRooms : public Core::CResourceFolder<ImagesRooms> {
public:
    static constexpr const char* kName = "ImagesRooms";
    void RegisterAll() override;
};
