/*
 * Holds, as constant data, the ambience steps of every room and finds them by room kind. Small
 * makers fill a CRoomStep with only the fields its kind reads and leave the rest at their
 * defaults. B1, B2 and Hook are shared step values that are copied into many rows. Each room's
 * steps live in a namespace-scope array, so the spans in kRecipes point at storage that lasts for
 * the whole program. RecipeOf picks a row by the enum's underlying value, so the table must stay
 * in RoomKind's order.
 */
#include "game/rooms/RoomSteps.h"

#include <array>

#include "anims/rooms/RoomLights.h"
#include "registry/TextureCatalogue.h"

namespace {

using Kind = CRoomStep::Kind;
using WavePlace = CRoomStep::WavePlace;
using Texture = Core::THolder<Core::CTextureResource>;

// A bubbles step holds the effect's name and the scene anchor it is placed at; its layer, texture
// and light maker stay unset.
CRoomStep Bubbles(const char* effect, RoomAnchor anchor) {
    CRoomStep step{Kind::Bubbles};
    step.effect = effect;
    step.anchor = anchor;
    return step;
}

const CRoomStep B1 = Bubbles("bubblesUp1", RoomAnchor::BubblesPlace1);
const CRoomStep B2 = Bubbles("bubblesUp2", RoomAnchor::BubblesPlace2);

// A dust step has no anchor, only the effect name and the layer it is given.
CRoomStep Dust(const char* effect, int layer) {
    CRoomStep step{Kind::Dust};
    step.effect = effect;
    step.layer = layer;
    return step;
}

// One copy exists per light class, so a step can hold a plain function pointer and create the
// light only when the step is run.
template <class Light>
Core::THolder<Core::CComponent> MakeLight() {
    return Light::Create();
}

template <class Light>
CRoomStep LightAtLightPlace() {
    CRoomStep step{Kind::Light};
    step.anchor = RoomAnchor::LightPlace;
    step.makeLight = &MakeLight<Light>;
    return step;
}

// This is the common wave maker. The step keeps the address of the catalogue holder, not a copy,
// so the texture must outlive the table. An empty layer means the back place's own layer is used.
CRoomStep Wave(const Texture& texture, WavePlace place, float amplitude, std::optional<int> layer) {
    CRoomStep step{Kind::Wave};
    step.texture = &texture;
    step.wavePlace = place;
    step.amplitude = amplitude;
    step.layer = layer;
    return step;
}

// At the back place, on the back place's layer.
CRoomStep WaveOnBackPlace(const Texture& texture) { return Wave(texture, WavePlace::BackPlace, 1.5f, std::nullopt); }
// The wave sits at the back place with its own amplitude and a fixed layer; for example, the play
// room uses 2.5 at layer 0.
CRoomStep WaveAtBackPlace(const Texture& texture, float amplitude, int layer) {
    return Wave(texture, WavePlace::BackPlace, amplitude, layer);
}
// A wave at the screen corner always uses amplitude 1.5; only the layer changes from room to room.
CRoomStep WaveAtScreenCorner(const Texture& texture, int layer) {
    return Wave(texture, WavePlace::ScreenCorner, 1.5f, layer);
}

// The hook step carries nothing but its kind; the swing's numbers come from RoomHook.
const CRoomStep Hook{Kind::Hook};

using namespace Textures;

// Within each array, the order is the order in which the room's constructor runs the steps and
// keeps its effects, so reordering entries changes which effect is made first.
const CRoomStep kAttic[] = {B1, B2, Dust("AtticDust", 220), LightAtLightPlace<Anims::CAtticLight3>(),
                            WaveOnBackPlace(Rooms_AnimatedObjects_AtticBack)};
const CRoomStep kBackPorch[] = {B1, B2, Dust("BackPorhDust", 187),
                                WaveAtScreenCorner(Rooms_AnimatedObjects_BackPorchBack, 1)};
const CRoomStep kBalcony[] = {Dust("BalconyDust", 200), B1, B2,
                              WaveAtScreenCorner(Rooms_AnimatedObjects_BalconyBack, 0)};
const CRoomStep kBasement[] = {Dust("BasementDust", 200), B1, Hook};
const CRoomStep kChildrensQuarters[] = {Dust("ChildQDust", 200), B1, B2,
                                        LightAtLightPlace<Anims::CChilderenQLight>()};
const CRoomStep kDinningRoom[] = {Dust("BalconyDust", 200), B1};
const CRoomStep kEntryway[] = {B1, B2, Dust("AtticDust", 100)};
const CRoomStep kGallery[] = {B1, Dust("GeneralRoomDust", 250)};
const CRoomStep kGarage[] = {Dust("GarageDust", 200), B1, LightAtLightPlace<Anims::CGarageLight>(),
                             WaveAtBackPlace(Rooms_AnimatedObjects_GarageBack, 1.5f, 1)};
const CRoomStep kGardenShed[] = {Dust("GardenShedDust", 200), B1, B2,
                                 WaveOnBackPlace(Rooms_AnimatedObjects_GardenShedBack)};
const CRoomStep kRuvudazeesBedroom[] = {Dust("GeneralRoomDust", 220), B1,
                                        WaveOnBackPlace(Rooms_AnimatedObjects_IsabeleBack)};
const CRoomStep kKitchen[] = {Dust("KitchenDust", 200), B1, B2, WaveOnBackPlace(Rooms_AnimatedObjects_KitchenBack2)};
const CRoomStep kLibrary[] = {Dust("LibraryDust", 200), B1, B2, LightAtLightPlace<Anims::CLibraryLight>()};
const CRoomStep kLivingRoom[] = {B1, B2, Dust("GeneralRoomDust", 250),
                                 WaveOnBackPlace(Rooms_AnimatedObjects_LivingRoomBack)};
const CRoomStep kMusicRoom[] = {B1, B2, Dust("GeneralRoomDust", 250),
                                WaveOnBackPlace(Rooms_AnimatedObjects_MusicRoomBack)};
const CRoomStep kOffice[] = {B1, Dust("GeneralRoomDust", 200)};
const CRoomStep kPergola[] = {Dust("GeneralRoomDust", 250), WaveAtBackPlace(Rooms_AnimatedObjects_PergolaBack, 1.5f, 1),
                              B1, B2};
const CRoomStep kPlayRoom[] = {Dust("PlayRoomDust", 200), B1, B2,
                               WaveAtBackPlace(Rooms_AnimatedObjects_PlayRoomBack, 2.5f, 0)};
const CRoomStep kStairway[] = {B1, WaveOnBackPlace(Rooms_AnimatedObjects_StairwayBack)};
const CRoomStep kTreehouse[] = {Dust("TreehouseDust", 200), B1, B2, LightAtLightPlace<Anims::CTreeHouseLight>(),
                                WaveAtBackPlace(Rooms_AnimatedObjects_TreeHouseSeaBack, 1.5f, 0)};

// In the order of RoomKind.
const std::array<CRoomRecipe, 20> kRecipes = {{
    {RoomKind::Attic, "CAttic", kAttic},
    {RoomKind::BackPorch, "CBackPorch", kBackPorch},
    {RoomKind::Balcony, "CBalcony", kBalcony},
    {RoomKind::Basement, "CBasement", kBasement},
    {RoomKind::ChildrensQuarters, "CChildrensQuarters", kChildrensQuarters},
    {RoomKind::DinningRoom, "CDinningRoom", kDinningRoom},
    {RoomKind::Entryway, "CEntryway", kEntryway},
    {RoomKind::Gallery, "CGallery", kGallery},
    {RoomKind::Garage, "CGarage", kGarage},
    {RoomKind::GardenShed, "CGardenShed", kGardenShed},
    {RoomKind::RuvudazeesBedroom, "CRuvudazeesBedroom", kRuvudazeesBedroom},
    {RoomKind::Kitchen, "CKitchen", kKitchen},
    {RoomKind::Library, "CLibrary", kLibrary},
    {RoomKind::LivingRoom, "CLivingRoom", kLivingRoom},
    {RoomKind::MusicRoom, "CMusicRoom", kMusicRoom},
    {RoomKind::Office, "COffice", kOffice},
    {RoomKind::Pergola, "CPergola", kPergola},
    {RoomKind::PlayRoom, "CPlayRoom", kPlayRoom},
    {RoomKind::Stairway, "CStairway", kStairway},
    {RoomKind::Treehouse, "CTreehouse", kTreehouse},
}};

}  // namespace

// RecipeOf indexes the table by the enum's value; for example, RoomKind::Garage, the ninth
// enumerator, gives row 8. at() throws std::out_of_range for a value of 20 or more, and a row out
// of enum order would return another room's steps.
const CRoomRecipe& RecipeOf(RoomKind room) { return kRecipes.at(static_cast<std::size_t>(room)); }
