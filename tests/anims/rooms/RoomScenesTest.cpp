// The room scenes and their lights: the places, the hook and the light
// picture that the hand-written rooms read, the endless still timeline of
// every room, and the flickering of the lights.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/rooms/RoomLights.h"
#include "anims/rooms/RoomScenes.h"
#include "tests/anims/rooms/OnScreenSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectPoseNear;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

// A room scene with the members its getters hand out.
struct Room {
    std::string name;
    THolder<Core::CAnimation> scene;
    std::vector<THolder<CPlace>> places;            // GetPlace1 .. GetPlace4, as far as the room has them
    std::vector<THolder<Core::CComponent>> others;  // the hook, the light picture
    // Expected counts for the room: its children, which also gives its animator count, and the
    // quads a render draws.
    std::size_t children;
    std::size_t lit;  // pictures drawn at an alpha above 0
};

// Builds a Room from a scene type. Place1 and Place2 are taken from every type. The
// requires-expressions add Place3, Place4, the hook and the light sprite only for types that
// declare those getters, so one template serves all twenty rooms in AllRooms.
template <class R>
Room Make(std::string name, std::size_t children, std::size_t lit) {
    THolder<R> scene = R::Create();
    Room room{std::move(name), scene, {scene->GetPlace1(), scene->GetPlace2()}, {}, children, lit};
    if constexpr (requires { scene->GetPlace3(); }) room.places.push_back(scene->GetPlace3());
    if constexpr (requires { scene->GetPlace4(); }) room.places.push_back(scene->GetPlace4());
    // The hook goes before the light sprite. The tests check only that each one is a child, so
    // this order is never relied on.
    if constexpr (requires { scene->GetHook(); }) room.others.push_back(scene->GetHook());
    if constexpr (requires { scene->GetLightSprite(); }) room.others.push_back(scene->GetLightSprite());
    return room;
}

// Expected counts per room. For example, the Basement has 4 children and draws 3, the Pergola has
// 5 and draws 1, and most rooms draw nothing.
std::vector<Room> AllRooms() {
    return {
        Make<CAtticAnim>("Attic", 4, 0),
        Make<CBackPorchAnim>("BackPorch", 2, 0),
        Make<CBalconyAnim>("Balcony", 3, 1),
        Make<CBasementAnim>("Basement", 4, 3),
        Make<CChildrensQuartersAnim>("ChildrensQuarters", 3, 0),
        Make<CDinningRoomAnim>("DinningRoom", 4, 0),
        Make<CEntrywayAnim>("Entryway", 4, 0),
        Make<CGalleryAnim>("Gallery", 4, 0),
        Make<CGarageAnim>("Garage", 3, 0),
        Make<CGardenShedAnim>("GardenShed", 4, 0),
        Make<CRuvudazeesBedroomAnim>("RuvudazeesBedroom", 4, 0),
        Make<CKitchenAnim>("Kitchen", 4, 0),
        Make<CLibraryAnim>("Library", 3, 0),
        Make<CLivingRoomAnim>("LivingRoom", 4, 0),
        Make<CMusicRoomAnim>("MusicRoom", 4, 0),
        Make<COfficeAnim>("Office", 4, 0),
        Make<CPergolaAnim>("Pergola", 5, 1),
        Make<CPlayRoomAnim>("PlayRoom", 3, 0),
        Make<CStairwayAnim>("Stairway", 4, 0),
        Make<CTreehouseAnim>("Treehouse", 4, 0),
    };
}

using RoomScenesTest = AnimsTest::OnScreenSceneTest;

// The index of a part among the room's children (the count when it is none).
std::size_t IndexOf(const Core::CContainer& room, const Core::CComponent* part) {
    // Subtracting begin from the find_if result gives the position. When nothing matches, find_if
    // returns end, so the result is children.size().
    const auto& children = room.GetChildren();
    return std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.Get() == part; }) -
           children.begin();
}

TEST_F(RoomScenesTest, EveryRoomIsAStillScaffoldThatPlaysWithoutEnd) {
    std::vector<Room> rooms = AllRooms();
    for (Room& room : rooms) {  // before any of them steps
        SCOPED_TRACE(room.name);
        // Every room plays from creation and loops without end (-1) over a range of 0 to 1 on a
        // length of 1.
        EXPECT_TRUE(room.scene->IsPlaying());
        EXPECT_EQ(room.scene->GetLoopCount(), -1);
        EXPECT_EQ(room.scene->GetLength(), 1);
        EXPECT_EQ(room.scene->GetRangeStart(), 0);
        EXPECT_EQ(room.scene->GetRangeEnd(), 1);
    }
    for (Room& room : rooms) {
        SCOPED_TRACE(room.name);
        Core::CAnimation& scene = *room.scene;
        // There is one animator per child, and each one is aimed at the child with its own index.
        ASSERT_EQ(scene.GetChildren().size(), room.children);
        ASSERT_EQ(scene.GetAnimators().size(), room.children);
        for (std::size_t i = 0; i < room.children; ++i) EXPECT_EQ(AnimatorTarget(scene, i), scene.GetChildren()[i].Get());

        // Members are children of the room; places keep their number's order.
        std::size_t previous = 0;
        // Each place must be a child, and place n+1 must have a higher index than place n, so
        // Place1 to Place4 follow child order. Positions differ per room, so only the pose from
        // its third entry on is compared: unit scale, angle 0 and alpha 1.
        for (std::size_t n = 0; n < room.places.size(); ++n) {
            const std::size_t index = IndexOf(scene, room.places[n].Get());
            ASSERT_LT(index, room.children) << "place " << n + 1;
            if (n > 0) {
                EXPECT_GT(index, previous);
            }
            previous = index;
            const std::vector<float> pose = PoseOf(*room.places[n]);
            EXPECT_EQ(std::vector<float>(pose.begin() + 2, pose.end()), (std::vector<float>{1, 1, 0, 1}));
        }
        // The hook and the light sprite only need to be children of the room.
        for (const auto& other : room.others) EXPECT_LT(IndexOf(scene, other.Get()), room.children);

        // Whatever other code does to the children, the next steps put them back.
        std::vector<std::vector<float>> built;
        for (const auto& child : scene.GetChildren()) {
            built.push_back(PoseOf(*child));
            // Every child is moved by +13, -7, turned to 0.3 and dimmed to 0.25, so the next check
            // can tell whether the timeline rewrites them.
            child->SetPosition(child->GetPosition().x + 13, child->GetPosition().y - 7);
            child->SetAngle(0.3f);
            child->SetAlpha(0.25f);
        }
        // The room goes on the fixture's screen so the render below draws it. Play(3.7f) steps
        // through several ends of the length-1 timeline, and the room is still playing afterwards.
        screen->AddChild(room.scene);
        Play(3.7f);
        EXPECT_TRUE(scene.IsPlaying());
        for (std::size_t i = 0; i < room.children; ++i) ExpectPoseNear(PoseOf(*scene.GetChildren()[i]), built[i]);

        // Only the lights and the hook that a room makes itself are drawn.
        EXPECT_EQ(LitQuads().size(), room.lit);
        // The room is taken off the screen before it is destroyed, so the next room's render draws
        // that room alone.
        screen->RemoveChild(room.scene);
        room.scene->Destroy();
    }
}

TEST_F(RoomScenesTest, AtticHandsOutItsFirstTwoPlacesAsAList) {
    THolder<CAtticAnim> attic = CAtticAnim::Create();
    const std::vector<THolder<CPlace>> places{attic->GetPlace1(), attic->GetPlace2(), attic->GetPlace3(),
                                              attic->GetPlace4()};
    const std::vector<std::vector<float>> positions{{-405, 200}, {334, 243}, {-359, -384}, {-66, 36}};
    // Place1 and Place2 share layer 153, while Place3 is on -1 and Place4 on 48.
    const std::vector<int> layers{153, 153, -1, 48};
    for (std::size_t n = 0; n < places.size(); ++n) {
        EXPECT_EQ((std::vector<float>{places[n]->GetPosition().x, places[n]->GetPosition().y}), positions[n]);
        EXPECT_EQ(places[n]->GetLayer(), layers[n]);
    }
    EXPECT_EQ(attic->GetPlace1(), places[0]);  // a second call: the same place

    // GetPlaces returns one stored list holding only Place1 and Place2, although the attic has
    // four places.
    const PartList& list = attic->GetPlaces();
    EXPECT_EQ(&list, &attic->GetPlaces());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), places[0].Get());
    EXPECT_EQ(list[1].Get(), places[1].Get());
    attic->Destroy();
}

TEST_F(RoomScenesTest, BasementHookHangsFromItsUpperEdgeWithoutATimeline) {
    THolder<CBasementAnim> basement = CBasementAnim::Create();
    THolder<CBasementHook2Anim> hook = basement->GetHook();
    EXPECT_EQ(hook->GetPosition().x, -250);
    EXPECT_EQ(hook->GetPosition().y, -395);
    // The hook is a plain container rather than a CAnimation, and it has one sprite child.
    EXPECT_EQ(dynamic_cast<Core::CAnimation*>(hook.Get()), nullptr);
    ASSERT_EQ(hook->GetChildren().size(), 1u);
    ASSERT_TRUE(Child<CSprite>(hook, 0));

    const Core::Rect bounds = hook->GetBounds();  // the basement sits at the origin
    // Subtracting the hook's position gives local bounds of -27 to 11 across and 0 to 382 in y.
    // The origin therefore lies on the sprite's upper edge.
    EXPECT_FLOAT_EQ(bounds.minX + 250, -27);
    EXPECT_FLOAT_EQ(bounds.maxX + 250, 11);
    EXPECT_FLOAT_EQ(bounds.minY + 395, 0);
    EXPECT_FLOAT_EQ(bounds.maxY + 395, 382);

    // Turned, it swings about its origin on the upper edge.
    hook->SetAngle(0.2f);
    // After the turn the origin still maps to -250,-395, so the hook pivots there. The far point
    // (-8, 382) sits at x -258 when unturned and moves more than 50 sideways: for an angle in
    // radians, 382 x sin 0.2 is about 76.
    const Core::Vector2 origin = hook->LocalToWorld({0, 0});
    EXPECT_FLOAT_EQ(origin.x, -250);
    EXPECT_FLOAT_EQ(origin.y, -395);
    EXPECT_GT(std::abs(hook->LocalToWorld({-8, 382}).x + 258), 50);
    basement->Destroy();
}

TEST_F(RoomScenesTest, BalconyAndBasementLeaveTheirLightsAtTheirBuildAlphas) {
    THolder<CBalconyAnim> balcony = CBalconyAnim::Create();
    THolder<CBasementAnim> basement = CBasementAnim::Create();
    // The balcony's light is its child 2, and the basement's light is its child 1.
    auto balconyLight = Child<CBalconyLight>(balcony, 2);
    auto basementLight = Child<CBasementLight>(basement, 1);
    ASSERT_TRUE(balconyLight && basementLight);
    screen->AddChild(balcony);
    screen->AddChild(basement);
    // After 2.3 s of play, both lights are still stopped. Their sprites keep the build alphas: 1
    // for each first sprite and 0.7 for the basement's second.
    Play(2.3f);
    EXPECT_FALSE(balconyLight->IsPlaying());
    EXPECT_FALSE(basementLight->IsPlaying());
    EXPECT_EQ(balconyLight->GetLength(), 1);
    EXPECT_EQ(balconyLight->GetLoopCount(), 0);
    EXPECT_EQ(Child<CSprite>(balconyLight, 0)->GetAlpha(), 1);
    EXPECT_EQ(Child<CSprite>(basementLight, 0)->GetAlpha(), 1);
    EXPECT_EQ(Child<CSprite>(basementLight, 1)->GetAlpha(), 0.7f);
}

TEST_F(RoomScenesTest, AtticLightFlickersBetweenItsKeys) {
    // This light plays from creation. Its alpha falls by 0.225 every 0.55 s, 1 to 0.775 to 0.55.
    // After 3.9 s more, 5 s in all, it is back at 1 and still playing.
    THolder<CAtticLight3> light = CAtticLight3::Create();
    auto sprite = Child<CSprite>(light, 0);
    EXPECT_TRUE(light->IsPlaying());
    EXPECT_EQ(sprite->GetAlpha(), 1);
    Core::UpdatePlayingAnimations(0.55f);
    EXPECT_NEAR(sprite->GetAlpha(), 0.775f, 1e-5f);
    Core::UpdatePlayingAnimations(0.55f);
    EXPECT_NEAR(sprite->GetAlpha(), 0.55f, 1e-5f);
    Core::UpdatePlayingAnimations(3.9f);
    EXPECT_NEAR(sprite->GetAlpha(), 1, 1e-5f);
    EXPECT_TRUE(light->IsPlaying());
    light->Destroy();
}

TEST_F(RoomScenesTest, LightsRepeatWithoutAJumpAndKeepTheirOwnPose) {
    struct Case {
        const char* name;
        THolder<Core::CAnimation> light;
        std::size_t sprites;
    };
    // Each light with its sprite count; the garage has five sprites and the basement two.
    const Case cases[] = {
        {"Attic", CAtticLight3::Create(), 1},        {"Balcony", CBalconyLight::Create(), 1},
        {"Basement", CBasementLight::Create(), 2},   {"ChildrensQuarters", CChilderenQLight::Create(), 1},
        {"Garage", CGarageLight::Create(), 5},       {"Library", CLibraryLight::Create(), 1},
        {"Pergola", CPergolaLight::Create(), 1},     {"Treehouse", CTreeHouseLight::Create(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Core::CAnimation& light = *c.light;
        // The light container itself stays at the identity pose, and only its sprites animate.
        EXPECT_EQ(PoseOf(light), (std::vector<float>{0, 0, 1, 1, 0, 1}));
        EXPECT_EQ(light.GetRangeStart(), 0);
        EXPECT_EQ(light.GetRangeEnd(), light.GetLength());
        // Only the self-starting lights repeat; the others would play once.
        EXPECT_EQ(light.GetLoopCount(), light.IsPlaying() ? -1 : 0);
        ASSERT_EQ(light.GetChildren().size(), c.sprites);
        ASSERT_EQ(light.GetAnimators().size(), c.sprites);
        for (std::size_t i = 0; i < c.sprites; ++i) {
            auto sprite = Child<CSprite>(c.light, i);
            ASSERT_TRUE(sprite);
            EXPECT_EQ(AnimatorTarget(light, i), sprite.Get());
            const std::vector<float> built = PoseOf(*sprite);
            // Progress 0 and 1 must give the same pose, so a looping light wraps from its end to
            // its start without a jump.
            light.SetProgress(0);
            const std::vector<float> first = PoseOf(*sprite);
            light.SetProgress(0.37f);
            const std::vector<float> middle = PoseOf(*sprite);
            light.SetProgress(1);
            ExpectPoseNear(PoseOf(*sprite), first);
            // Only the alpha moves.
            ExpectPoseNear(middle, built, 5);
            // The alpha at 0.37 must differ from the alpha at 0, so the keys really move it.
            EXPECT_NE(middle.back(), first.back());
        }
        c.light->Destroy();
    }
    // The library light starts a hair below full alpha; its keys bring it to 1.
    THolder<CLibraryLight> library = CLibraryLight::Create();
    // The sprite is built at 0.9949495 and reads exactly 1 once progress 0 is applied.
    EXPECT_EQ(Child<CSprite>(library, 0)->GetAlpha(), 0.9949495f);
    library->SetProgress(0);
    EXPECT_EQ(Child<CSprite>(library, 0)->GetAlpha(), 1);
    library->Destroy();
}

TEST_F(RoomScenesTest, GarageLampsDimAndBrightenTogether) {
    THolder<CGarageLight> garage = CGarageLight::Create();
    // Sets the progress and collects every lamp's alpha in child order, so each sample is one pose
    // of the whole light.
    auto alphasAt = [&](float progress) {
        garage->SetProgress(progress);
        std::vector<float> alphas;
        for (const auto& child : garage->GetChildren()) alphas.push_back(child->GetAlpha());
        return alphas;
    };
    // The alphas at 0.74 and 0.48 serve as each lamp's low and high marks.
    const std::vector<float> lowest = alphasAt(0.74f), highest = alphasAt(0.48f);
    // Steps by 0.02 up to 1.0001 so float rounding in the running sum does not skip the sample at
    // 1. Every lamp stays at or above its 0.74 value throughout. Strictly between 0.22 and 0.74,
    // every lamp also stays at or below its 0.48 value, so all lamps reach their low point at the
    // same progress.
    for (float p = 0; p <= 1.0001f; p += 0.02f) {
        const std::vector<float> alphas = alphasAt(p);
        for (std::size_t i = 0; i < alphas.size(); ++i) {
            EXPECT_GE(alphas[i], lowest[i] - 1e-6f) << p;
            if (p > 0.22f && p < 0.74f) {
                EXPECT_LE(alphas[i], highest[i] + 1e-6f) << p;
            }
        }
    }
    garage->Destroy();
}

TEST_F(RoomScenesTest, KitchenAndPlayRoomLightsHoldNothing) {
    // Neither of these lights has children or a timeline.
    for (const THolder<Core::CContainer>& light : {THolder<Core::CContainer>(CKitchenLight::Create()),
                                                   THolder<Core::CContainer>(CPlayRoomLight::Create())}) {
        EXPECT_TRUE(light->GetChildren().empty());
        EXPECT_EQ(dynamic_cast<Core::CAnimation*>(light.Get()), nullptr);
    }
}

}  // namespace
