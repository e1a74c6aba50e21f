#pragma once
// The twenty mansion rooms: each is its generated room scene (first base)
// brought to life by the steps of its row in the room table (RoomSteps.cpp):
// rising bubbles, dust, a light, a softly waving back picture, and in the
// basement a hook that swings without end. The level makes a room through
// the folder ImagesRooms and adds it to its screen as the background.
//
// The scene starts its own endless timeline when it is built, so the room is
// stepped by the framework from the next frame on, added anywhere or not.
// Everything it made moves only in its Step: a hidden room or a paused game
// stands still and carries on from there.

#include <vector>

#include "anims/rooms/RoomScenes.h"
#include "core/actions/ActionWorker.h"
#include "core/particles/Particle2.h"
#include "core/tree/Holder.h"
#include "game/effects/WaveAnim.h"
#include "game/rooms/RoomAmbience.h"
#include "game/rooms/RoomSteps.h"

template <class Scene, RoomKind Kind>
class CRoom : public Scene, public Core::CActionWorker {
public:
    // Constructs the room; there is no creation hook to run.
    static Core::THolder<CRoom> Create() { return Core::THolder<CRoom>(new CRoom()); }

    CRoom() { BuildRoomAmbience(*this, *this, &AnchorOf, RecipeOf(Kind), particles, wave); }
    // Members go first (the wave, then the effects), then the action worker
    // with the hook's swing, then the scene.
    ~CRoom() override = default;

    // The scene's own timeline (which poses its parts), then the ambience.
    void Step(const float& dt) override {
        Scene::Step(dt);
        StepRoomAmbience(*this, wave.Get(), particles, dt);
    }

    // The effects in the order they were made; each is also a child.
    RoomParticles particles;
    // The waving back picture, in the rooms that have one; also a child.
    Core::THolder<CWaveAnim> wave;

private:
    static Core::THolder<Core::CComponent> AnchorOf(Core::CAnimation& room, RoomAnchor anchor) {
        const Scene& scene = static_cast<const Scene&>(room);
        switch (anchor) {
            case RoomAnchor::BubblesPlace1:
                if constexpr (requires { scene.GetBubblesPlace1(); }) return scene.GetBubblesPlace1();
                break;
            case RoomAnchor::BubblesPlace2:
                if constexpr (requires { scene.GetBubblesPlace2(); }) return scene.GetBubblesPlace2();
                break;
            case RoomAnchor::LightPlace:
                if constexpr (requires { scene.GetLightPlace(); }) return scene.GetLightPlace();
                break;
            case RoomAnchor::BackPlace:
                if constexpr (requires { scene.GetBackPlace(); }) return scene.GetBackPlace();
                break;
            case RoomAnchor::Hook:
                if constexpr (requires { scene.GetHook(); }) return scene.GetHook();
                break;
        }
        return Core::THolder<Core::CComponent>();
    }
};

using CAttic = CRoom<Anims::CAtticAnim, RoomKind::Attic>;
using CBackPorch = CRoom<Anims::CBackPorchAnim, RoomKind::BackPorch>;
using CBalcony = CRoom<Anims::CBalconyAnim, RoomKind::Balcony>;
using CBasement = CRoom<Anims::CBasementAnim, RoomKind::Basement>;
using CChildrensQuarters = CRoom<Anims::CChildrensQuartersAnim, RoomKind::ChildrensQuarters>;
using CDinningRoom = CRoom<Anims::CDinningRoomAnim, RoomKind::DinningRoom>;
using CEntryway = CRoom<Anims::CEntrywayAnim, RoomKind::Entryway>;
using CGallery = CRoom<Anims::CGalleryAnim, RoomKind::Gallery>;
using CGarage = CRoom<Anims::CGarageAnim, RoomKind::Garage>;
using CGardenShed = CRoom<Anims::CGardenShedAnim, RoomKind::GardenShed>;
using CRuvudazeesBedroom = CRoom<Anims::CRuvudazeesBedroomAnim, RoomKind::RuvudazeesBedroom>;
using CKitchen = CRoom<Anims::CKitchenAnim, RoomKind::Kitchen>;
using CLibrary = CRoom<Anims::CLibraryAnim, RoomKind::Library>;
using CLivingRoom = CRoom<Anims::CLivingRoomAnim, RoomKind::LivingRoom>;
using CMusicRoom = CRoom<Anims::CMusicRoomAnim, RoomKind::MusicRoom>;
using COffice = CRoom<Anims::COfficeAnim, RoomKind::Office>;
using CPergola = CRoom<Anims::CPergolaAnim, RoomKind::Pergola>;
using CPlayRoom = CRoom<Anims::CPlayRoomAnim, RoomKind::PlayRoom>;
using CStairway = CRoom<Anims::CStairwayAnim, RoomKind::Stairway>;
using CTreehouse = CRoom<Anims::CTreehouseAnim, RoomKind::Treehouse>;
