// The twenty rooms on the sample content: what each makes, in which order
// and where; the basement's endless swing; stepping from the first frame,
// and standing still while hidden.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "anims/rooms/RoomLights.h"
#include "core/anim/PlayingAnimations.h"
#include "game/actions/DangleMoveAction.h"
#include "game/rooms/Rooms.h"
#include "tests/anims/SceneTest.h"

namespace {

using Core::THolder;

// One thing a room makes, as its table says: an effect (by name), a light
// (by class) or the wave (by amplitude), at a position and layer.
struct Made {
    // The test decides what a row is by checking, in order, a non-empty effect name, then a light,
    // and otherwise the wave.
    std::string effect;  // empty for a light or the wave
    // Compared against the child's dynamic type, so only the exact light class passes.
    const std::type_info* light = nullptr;
    float amplitude = 0;  // the wave's; 0 for the others
    // Expected position relative to the room, checked to within 1e-4.
    float x = 0, y = 0;
    int layer = 0;
};

// A named effect row at a place, with no light and no amplitude.
Made Effect(std::string name, float x, float y, int layer) { return {std::move(name), nullptr, 0, x, y, layer}; }
// A dust row: only its name and layer vary, and its position is expected at 0, 0.
Made Dust(std::string name, int layer) { return {std::move(name), nullptr, 0, 0, 0, layer}; }
template <class Light>
Made LightAt(float x, float y, int layer) {
    // The light is identified by its class alone; the name stays empty so the row is not taken for
    // an effect.
    return {"", &typeid(Light), 0, x, y, layer};
}
// A row with neither name nor light, which the test matches against the room's wave and its
// amplitude.
Made Wave(float amplitude, float x, float y, int layer) { return {"", nullptr, amplitude, x, y, layer}; }

// Maps a room class CRoom<Scene, Kind> to its Scene parameter. The primary template has no body,
// so any other type fails to compile.
template <class Room>
struct SceneOf;
template <class Scene, RoomKind Kind>
struct SceneOf<CRoom<Scene, Kind>> {
    using type = Scene;
};

// A room as made by its class, with its effects and wave.
struct Built {
    // Holds the room, which particles and wave point into.
    THolder<Core::CAnimation> room;
    const RoomParticles* particles;
    CWaveAnim* wave;
};

// One room's expectations: the room's children must be the bare scene's sceneChildren followed by
// the made rows, in that order.
struct RoomCase {
    std::string name;
    Built (*make)();
    std::size_t sceneChildren;  // what the bare scene builds
    std::vector<Made> made;
};

template <class Room>
RoomCase Case(std::string name, std::vector<Made> made) {
    // Builds and destroys a bare scene once, only to count its children. That count is the index
    // where the room's own additions start.
    THolder<Core::CAnimation> scene = SceneOf<Room>::type::Create();
    std::size_t children = scene->GetChildren().size();
    scene->Destroy();
    // The lambda captures nothing, so it converts to the plain function pointer stored in
    // RoomCase::make.
    auto make = [] {
        THolder<Room> room = Room::Create();
        // wave.Get() is null for rooms that add no wave, which the test checks for rooms without a
        // Wave row.
        return Built{room, &room->particles, room->wave.Get()};
    };
    return {std::move(name), make, children, std::move(made)};
}

// Positions and layers are those of the room scenes' places.
std::vector<RoomCase> AllRooms() {
    using namespace Anims;
    // Each list is in the order the room adds its children. For the attic, the children after the
    // scene's are two bubble effects, the dust, the light and then the wave.
    return {
        Case<CAttic>("CAttic", {Effect("bubblesUp1", 334, 243, 153), Effect("bubblesUp2", -405, 200, 153),
                                Dust("AtticDust", 220), LightAt<CAtticLight3>(-66, 36, 48),
                                Wave(1.5f, -359, -384, -1)}),
        Case<CBackPorch>("CBackPorch", {Effect("bubblesUp1", -407, -30, 8), Effect("bubblesUp2", 23, 39, 8),
                                        Dust("BackPorhDust", 187), Wave(1.5f, -512, -384, 1)}),
        Case<CBalcony>("CBalcony", {Dust("BalconyDust", 200), Effect("bubblesUp1", -424, 238, 10),
                                    Effect("bubblesUp2", 266, -83, 10), Wave(1.5f, -512, -384, 0)}),
        Case<CBasement>("CBasement", {Dust("BasementDust", 200), Effect("bubblesUp1", 405, 169, 60)}),
        Case<CChildrensQuarters>("CChildrensQuarters",
                                 {Dust("ChildQDust", 200), Effect("bubblesUp1", 421, 255, 200),
                                  Effect("bubblesUp2", -26, -19, 23), LightAt<CChilderenQLight>(209, -28, 73)}),
        Case<CDinningRoom>("CDinningRoom", {Dust("BalconyDust", 200), Effect("bubblesUp1", 477, -20, 1)}),
        Case<CEntryway>("CEntryway", {Effect("bubblesUp1", -209, -202, 1), Effect("bubblesUp2", 358, 284, 202),
                                      Dust("AtticDust", 100)}),
        Case<CGallery>("CGallery", {Effect("bubblesUp1", -466, 254, 200), Dust("GeneralRoomDust", 250)}),
        Case<CGarage>("CGarage", {Dust("GarageDust", 200), Effect("bubblesUp1", -404, 161, 190),
                                  LightAt<CGarageLight>(0, 0, 0), Wave(1.5f, -512, -198, 1)}),
        Case<CGardenShed>("CGardenShed", {Dust("GardenShedDust", 200), Effect("bubblesUp1", 403, -59, 1),
                                          Effect("bubblesUp2", 15, -92, 1), Wave(1.5f, -512, -384, 0)}),
        Case<CRuvudazeesBedroom>("CRuvudazeesBedroom", {Dust("GeneralRoomDust", 220),
                                                        Effect("bubblesUp1", 63, -23, 1), Wave(1.5f, -28, -337, 0)}),
        Case<CKitchen>("CKitchen", {Dust("KitchenDust", 200), Effect("bubblesUp1", -308, 104, 1),
                                    Effect("bubblesUp2", 166, -64, 2), Wave(1.5f, -373, -384, 0)}),
        Case<CLibrary>("CLibrary", {Dust("LibraryDust", 200), Effect("bubblesUp1", -422, 183, 170),
                                    Effect("bubblesUp2", 412, 64, 170), LightAt<CLibraryLight>(-21, -24, 161)}),
        Case<CLivingRoom>("CLivingRoom", {Effect("bubblesUp1", -33, -64, 1), Effect("bubblesUp2", 383, -62, 1),
                                          Dust("GeneralRoomDust", 250), Wave(1.5f, -151, -292, 0)}),
        Case<CMusicRoom>("CMusicRoom", {Effect("bubblesUp1", 354, -182, 1), Effect("bubblesUp2", -322, -134, 1),
                                        Dust("GeneralRoomDust", 250), Wave(1.5f, 190, -498, 0)}),
        Case<COffice>("COffice", {Effect("bubblesUp1", -139, -141, 1), Dust("GeneralRoomDust", 200)}),
        // The pergola's wave takes layer 1, not its place's 2.
        Case<CPergola>("CPergola", {Dust("GeneralRoomDust", 250), Wave(1.5f, -512, -384, 1),
                                    Effect("bubblesUp1", 125, 36, 1), Effect("bubblesUp2", 244, 42, 1)}),
        Case<CPlayRoom>("CPlayRoom", {Dust("PlayRoomDust", 200), Effect("bubblesUp1", 66, -20, 1),
                                      Effect("bubblesUp2", 442, 188, 172), Wave(2.5f, -6, -174, 0)}),
        Case<CStairway>("CStairway", {Effect("bubblesUp1", -155, 20, 1), Wave(1.5f, -210, -212, 0)}),
        Case<CTreehouse>("CTreehouse", {Dust("TreehouseDust", 200), Effect("bubblesUp1", -409, 97, 210),
                                        Effect("bubblesUp2", 197, -32, 1), LightAt<CTreeHouseLight>(90, -2, 142),
                                        Wave(1.5f, 115, -231, 0)}),
    };
}

// Fixture on the sample content, whose particle files the rooms load.
class RoomsTest : public AnimsTest::SceneTest {
protected:
    RoomsTest() : SceneTest(TestSupport::ContentDir()) {}
};

// Walks every room's table row by row against its children, tallying effects in step with the
// room's particles list.
TEST_F(RoomsTest, EachRoomMakesItsTableInOrderAtItsAnchors) {
    for (const RoomCase& c : AllRooms()) {
        SCOPED_TRACE(c.name);
        Built ambience = c.make();
        const THolder<Core::CAnimation>& room = ambience.room;
        const auto& children = room->GetChildren();
        // The room adds exactly the table's items: with N scene children the attic must have N +
        // 5.
        ASSERT_EQ(children.size(), c.sceneChildren + c.made.size());

        std::size_t effects = 0;
        bool hasWave = false;
        for (std::size_t i = 0; i < c.made.size(); ++i) {
            const Made& made = c.made[i];
            SCOPED_TRACE("step " + std::to_string(i));
            // Row i of the table is child sceneChildren + i.
            Core::CComponent* child = children[c.sceneChildren + i].Get();
            EXPECT_NEAR(child->GetPosition().x, made.x, 1e-4f);
            EXPECT_NEAR(child->GetPosition().y, made.y, 1e-4f);
            EXPECT_EQ(child->GetLayer(), made.layer);
            if (!made.effect.empty()) {
                auto* effect = dynamic_cast<Core::CParticle2*>(child);
                ASSERT_NE(effect, nullptr);
                // `effects` counts the effect rows so far, so the k-th effect row must be
                // particles[k]. The particles list keeps the order in which effects were added.
                ASSERT_LT(effects, ambience.particles->size());
                EXPECT_EQ((*ambience.particles)[effects++].Get(), effect);
                EXPECT_EQ(effect->GetName(), made.effect);
                EXPECT_TRUE(effect->IsEmitting());
                // The room's effects emit with no lifetime, so they keep running rather than
                // ending.
                EXPECT_FALSE(effect->HasLifeTime());
                // Live bubbles follow their emitter; dust stays where it rose.
                EXPECT_EQ(effect->IsFollowEmitter(), made.effect.starts_with("bubbles"));
            } else if (made.light) {
                // The light's dynamic class must be exactly the row's class.
                EXPECT_EQ(typeid(*child), *made.light);
            } else {
                hasWave = true;
                // A row with neither name nor light must be the room's wave child itself, not just
                // an equal one.
                ASSERT_EQ(ambience.wave, child);
                EXPECT_EQ(ambience.wave->amplitude, made.amplitude);
            }
        }
        // The particles list holds no effect beyond the table's effect rows.
        EXPECT_EQ(ambience.particles->size(), effects);
        if (!hasWave) {
            // A room whose table has no Wave row must leave its wave pointer null.
            EXPECT_EQ(ambience.wave, nullptr);
        }
        // Each room is destroyed before the next case builds its own.
        room->Destroy();
    }
    // Every particle file the rooms name is in the sample content.
    EXPECT_EQ(debug.Joined(), "");
}

TEST_F(RoomsTest, AnEffectWhoseFileIsMissingIsAddedAndUpdatedAll) {
    TestSupport::TempDir empty;
    // For the scope's lifetime, content is looked up in an empty folder, so the stairway's
    // particle file cannot be found.
    TestSupport::ContentRootScope root(empty.Path());
    THolder<CStairway> room = CStairway::Create();
    // Even without its file, the effect is created under its name and parented to the room.
    ASSERT_EQ(room->particles.size(), 1u);
    EXPECT_EQ(room->particles[0]->GetName(), "bubblesUp1");
    EXPECT_EQ(room->particles[0]->GetParent(), room.Get());
    room->Step(0.1f);
    // A single Step reaches the effect: the debug log names bubblesUp1 exactly once.
    EXPECT_EQ(debug.Count("bubblesUp1"), 1);
    room->Destroy();
}

TEST_F(RoomsTest, TheBasementHookSwingsForEverWithinItsAmplitude) {
    THolder<CBasement> room = CBasement::Create();
    THolder<Anims::CBasementHook2Anim> hook = room->GetHook();
    // The hook and its first child both sit on layer 250.
    EXPECT_EQ(hook->GetLayer(), 250);
    EXPECT_EQ(hook->GetChildren().at(0)->GetLayer(), 250);
    // The swing is the room's only action; the test later checks that it is still the only one.
    ASSERT_EQ(room->GetActions().size(), 1u);
    auto* swing = dynamic_cast<CDangleMoveAction*>(room->GetActions().front().Get());
    ASSERT_NE(swing, nullptr);

    // 0.05 s frames: one full swing (4 s) is 80 frames.
    constexpr float dt = 0.05f;
    float largest = 0;
    // 2400 frames of 0.05 s is 120 s, or 30 full swings, which gives the eased amplitude time to
    // settle.
    for (int frame = 0; frame < 2400; ++frame) {
        Core::UpdatePlayingAnimations(dt);
        largest = std::max(largest, std::fabs(hook->GetAngle()));
        // The bound is checked on every frame, easing included, so the angle may never pass 0.015
        // (with 1e-6 slack).
        ASSERT_LE(std::fabs(hook->GetAngle()), 0.015f + 1e-6f) << frame;
    }
    // Settled: the eased amplitude has reached 0.015, the swing repeats
    // every 4 s and the hook shows the swing, not the scene's rest pose.
    EXPECT_NEAR(largest, 0.015f, 1e-4f);
    // Records one full 80-frame period once settled.
    std::vector<float> swingAngles;
    for (int frame = 0; frame < 80; ++frame) {
        Core::UpdatePlayingAnimations(dt);
        swingAngles.push_back(hook->GetAngle());
        // The hook's angle equals the action's exactly, so the hook shows what the action
        // computes.
        EXPECT_EQ(hook->GetAngle(), swing->GetAngle());
    }
    for (int frame = 0; frame < 80; ++frame) {
        Core::UpdatePlayingAnimations(dt);
        // The next period repeats the recorded one frame by frame, to within 2e-5.
        EXPECT_NEAR(hook->GetAngle(), swingAngles[frame], 2e-5f) << frame;
    }
    // The swing never finishes and is never removed from the room's actions.
    EXPECT_FALSE(swing->IsFinished());
    EXPECT_EQ(room->GetActions().size(), 1u);
    room->Destroy();
}

// What moves in a room, to compare between frames.
struct Motion {
    float waveTime;
    // One live-particle count per effect, in particles order.
    std::vector<int> live;
    // The y of particle 0 of each effect, which moves while the effect is stepped.
    std::vector<float> firstParticleY;
    float hookAngle;
    // The defaulted == compares all four fields, floats exactly, so any movement makes two
    // snapshots differ.
    bool operator==(const Motion&) const = default;
};

Motion MotionOf(const RoomParticles& particles, const CWaveAnim* wave, const Core::CComponent* hook) {
    // A null wave or hook contributes 0, so the attic snapshot ignores the hook and the basement
    // snapshot ignores the wave.
    Motion m{wave ? wave->GetTime() : 0, {}, {}, hook ? hook->GetAngle() : 0};
    for (const auto& effect : particles) {
        m.live.push_back(effect->GetLiveCount());
        m.firstParticleY.push_back(effect->GetParticle(0).y);
    }
    return m;
}

TEST_F(RoomsTest, RoomsMoveFromTheFirstFrameAndStandStillWhileHidden) {
    THolder<CAttic> attic = CAttic::Create();
    THolder<CBasement> basement = CBasement::Create();
    THolder<Anims::CBasementHook2Anim> hook = basement->GetHook();
    auto atticMotion = [&] { return MotionOf(attic->particles, attic->wave.Get(), nullptr); };
    auto basementMotion = [&] { return MotionOf(basement->particles, nullptr, hook.Get()); };

    // Added to nothing, both are stepped by the framework.
    for (int frame = 0; frame < 20; ++frame) Core::UpdatePlayingAnimations(0.05f);
    // 20 frames of 0.05 s bring the wave's time to 1.0, so it advanced from the very first frame.
    EXPECT_NEAR(attic->wave->GetTime(), 1.0f, 1e-4f);
    for (const auto& effect : attic->particles) EXPECT_GT(effect->GetLiveCount(), 0) << effect->GetName();
    EXPECT_NE(hook->GetAngle(), 0);

    attic->SetVisible(false);
    basement->SetVisible(false);
    // Snapshots are taken right after hiding; 20 more frames must leave every field unchanged.
    const Motion atticHidden = atticMotion(), basementHidden = basementMotion();
    for (int frame = 0; frame < 20; ++frame) Core::UpdatePlayingAnimations(0.05f);
    EXPECT_EQ(atticMotion(), atticHidden);
    EXPECT_EQ(basementMotion(), basementHidden);

    attic->SetVisible(true);
    basement->SetVisible(true);
    Core::UpdatePlayingAnimations(0.05f);
    // One frame after showing, the time reads 1.05: the hidden frames added nothing and the shown
    // frame added 0.05.
    EXPECT_NEAR(attic->wave->GetTime(), 1.05f, 1e-4f);
    EXPECT_NE(atticMotion(), atticHidden);
    // For the basement, only the hook angle is required to change.
    EXPECT_NE(basementMotion().hookAngle, basementHidden.hookAngle);
    attic->Destroy();
    basement->Destroy();
}

}  // namespace
