// The rooms folder: filled by its first lookup, the twenty rooms in their
// order, each name making the hand-written room, exact names only.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "game/rooms/ImagesRooms.h"
#include "game/rooms/Rooms.h"
#include "tests/anims/SceneTest.h"

namespace {

using Core::THolder;

// Fixture on the sample content that empties the ImagesRooms folder around each test, so every
// test sees s_filled false and an empty s_containerMap whatever order the tests run in.
class ImagesRoomsTest : public AnimsTest::SceneTest {
protected:
    ImagesRoomsTest() : SceneTest(TestSupport::ContentDir()) {}
    void SetUp() override {
        SceneTest::SetUp();
        // The reset follows the base SetUp. The first test relies on it to find s_filled still
        // false before its lookup.
        ImagesRooms::ResetForTests();
    }
    void TearDown() override {
        // The reset comes before the base TearDown, so no filled folder from this test reaches the
        // next one.
        ImagesRooms::ResetForTests();
        SceneTest::TearDown();
    }
};

// Pairs a lookup name with the most-derived class that the factory found under that name must
// create.
struct Entry {
    std::string name;
    const std::type_info* room;
};

// The order At(i) must follow: index 0 is AtticAnim and index 19 is GardenShedAnim, so Count()
// must be 20.
const std::vector<Entry> kOrder = {
    {"AtticAnim", &typeid(CAttic)},
    {"BackPorchAnim", &typeid(CBackPorch)},
    {"ChildrensQuartersAnim", &typeid(CChildrensQuarters)},
    {"GarageAnim", &typeid(CGarage)},
    {"LibraryAnim", &typeid(CLibrary)},
    {"TreehouseAnim", &typeid(CTreehouse)},
    {"BalconyAnim", &typeid(CBalcony)},
    {"PlayRoomAnim", &typeid(CPlayRoom)},
    {"BasementAnim", &typeid(CBasement)},
    {"KitchenAnim", &typeid(CKitchen)},
    {"DinningRoomAnim", &typeid(CDinningRoom)},
    {"StairwayAnim", &typeid(CStairway)},
    {"PergolaAnim", &typeid(CPergola)},
    {"MusicRoomAnim", &typeid(CMusicRoom)},
    {"GalleryAnim", &typeid(CGallery)},
    {"LivingRoomAnim", &typeid(CLivingRoom)},
    {"RuvudazeesBedroomAnim", &typeid(CRuvudazeesBedroom)},
    {"EntrywayAnim", &typeid(CEntryway)},
    {"OfficeAnim", &typeid(COffice)},
    {"GardenShedAnim", &typeid(CGardenShed)},
};

TEST_F(ImagesRoomsTest, TheFirstLookupFillsTheFolderAndMakesTheRoom) {
    EXPECT_FALSE(ImagesRooms::s_filled);
    // Get on an unfilled folder fills it as a side effect, which is what turns s_filled true
    // below.
    THolder<Core::IContainerR> factory = ImagesRooms::Get("AtticAnim");
    ASSERT_TRUE(factory);
    EXPECT_TRUE(ImagesRooms::s_filled);

    THolder<Core::CContainer> first = factory->Create();
    THolder<Core::CContainer> second = factory->Create();
    auto* attic = dynamic_cast<CAttic*>(first.Get());
    ASSERT_NE(attic, nullptr);
    // Two Create calls give two distinct rooms, not one shared instance.
    EXPECT_NE(first.Get(), second.Get());
    // Complete without a creation hook: its ambience is made and it plays.
    EXPECT_FALSE(attic->HasRunOnCreate());
    // Three effects match the attic's row in RoomsTest: two bubble effects and one dust effect.
    EXPECT_EQ(attic->particles.size(), 3u);
    EXPECT_TRUE(attic->IsPlaying());
    // A created room has no parent; whoever calls Create must attach it.
    EXPECT_EQ(first->GetParent(), nullptr);
    first->Destroy();
    second->Destroy();
}

TEST_F(ImagesRoomsTest, TwentyRoomsInTheirOrder) {
    ASSERT_EQ(ImagesRooms::Count(), kOrder.size());
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        SCOPED_TRACE(kOrder[i].name);
        // At(i) and Get(name) must return the very same factory object, compared by pointer.
        EXPECT_EQ(ImagesRooms::At(i).Get(), ImagesRooms::Get(kOrder[i].name).Get());
        THolder<Core::CContainer> room = ImagesRooms::At(i)->Create();
        ASSERT_TRUE(room);
        // typeid of the dereferenced room yields its dynamic class, so a base class or a
        // neighbouring room fails here.
        EXPECT_EQ(typeid(*room), *kOrder[i].room);
        room->Destroy();
    }
    // Filling adds exactly one map entry per room, with no duplicates or extras.
    EXPECT_EQ(ImagesRooms::s_containerMap.size(), kOrder.size());
}

TEST_F(ImagesRoomsTest, OnlyTheExactNamesFindARoom) {
    // A one-letter misspelling, the wrong case, a missing suffix, the class name, a trailing space
    // and the empty string must all miss.
    for (const std::string name : {"DiningRoomAnim", "atticanim", "Attic", "CAttic", "AtticAnim ", ""}) {
        EXPECT_FALSE(ImagesRooms::Get(name)) << name;
    }
    // Lookups add nothing.
    EXPECT_EQ(ImagesRooms::s_containerMap.size(), kOrder.size());
    EXPECT_EQ(ImagesRooms::Count(), kOrder.size());
}

}  // namespace
