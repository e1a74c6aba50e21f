#pragma once
// The ambience of the twenty mansion rooms as data: for each room, the steps
// its constructor carries out, in order. A step makes one thing and puts it
// into the room: a bubbles effect at an anchor of the room's scene, a dust
// effect over the whole room, a flickering light at an anchor, the waving
// back picture, or (the basement) the endless swing of the hanging hook.

#include <optional>
#include <span>

#include "core/render/TextureResource.h"
#include "core/tree/Component.h"
#include "core/tree/Holder.h"

// The twenty rooms, in the order of their table.
enum class RoomKind {
    Attic,
    BackPorch,
    Balcony,
    Basement,
    ChildrensQuarters,
    DinningRoom,
    Entryway,
    Gallery,
    Garage,
    GardenShed,
    RuvudazeesBedroom,
    Kitchen,
    Library,
    LivingRoom,
    MusicRoom,
    Office,
    Pergola,
    PlayRoom,
    Stairway,
    Treehouse,
};

// The parts of a room scene that steps read, each by its getter of the
// same name.
enum class RoomAnchor { BubblesPlace1, BubblesPlace2, LightPlace, BackPlace, Hook };

struct CRoomStep {
    enum class Kind { Bubbles, Dust, Light, Wave, Hook };
    // Where the waving picture stands: at the back place, or with its
    // top-left corner on the screen's top-left corner.
    enum class WavePlace { BackPlace, ScreenCorner };

    Kind kind;
    const char* effect = nullptr;  // bubbles and dust: the particle effect's name
    RoomAnchor anchor = RoomAnchor::BubblesPlace1;  // bubbles and lights: where it goes
    std::optional<int> layer = std::nullopt;  // dust: its layer; wave: a fixed layer, else the back place's
    Core::THolder<Core::CComponent> (*makeLight)() = nullptr;
    const Core::THolder<Core::CTextureResource>* texture = nullptr;  // wave: a catalogue holder
    WavePlace wavePlace = WavePlace::BackPlace;
    float amplitude = 0;  // wave
};

struct CRoomRecipe {
    RoomKind room;
    const char* className;  // for reports
    std::span<const CRoomStep> steps;
};

// The steps of one room, in construction order.
const CRoomRecipe& RecipeOf(RoomKind room);

// The hook's swing: amplitude in radians, quarter period in seconds, scale
// and decay (1: the swing never dies down), and the layer the hook is
// raised to.
namespace RoomHook {
constexpr float Amplitude = 0.015f;
constexpr float QuarterPeriod = 1.0f;
constexpr int Scale = 1;
constexpr float Decay = 1.0f;
constexpr int Layer = 250;
}  // namespace RoomHook
