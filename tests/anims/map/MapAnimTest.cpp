// The rooms map: the map picture under the twenty room buttons, the maps by
// stored name the rooms map screen looks the buttons up in, and the six
// buttons whose key positions differ from their build positions.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/map/MapAnim.h"
#include "tests/anims/map/MapSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::THolder;

using MapAnimTest = AnimsTest::MapSceneTest;

TEST_F(MapAnimTest, MapHoldsTwentyRoomsFiveBalloonsAndAnEmptySecondMap) {
    THolder<CMapAnim> map = CMapAnim::Create();
    const auto& children = map->GetChildren();
    // 26 children, each driven by its own animator in child order.
    ASSERT_EQ(children.size(), 26u);
    ASSERT_EQ(map->GetAnimators().size(), 26u);
    for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(AnimatorTarget(*map, i), children[i].Get());
    EXPECT_FALSE(map->IsPlaying());
    EXPECT_EQ(map->GetLength(), 1);
    EXPECT_EQ(map->GetRangeEnd(), 1);
    EXPECT_EQ(map->GetLoopCount(), 0);

    PartMap& rooms = map->GetRoomButtons();
    // The same map object comes back on every call.
    EXPECT_EQ(&rooms, &map->GetRoomButtons());  // the map itself, not a copy
    EXPECT_EQ(rooms.size(), 20u);
    EXPECT_EQ(map->GetBaloonPlaces().size(), 5u);
    EXPECT_TRUE(map->GetExtraParts().empty());

    // Keys match stored names exactly and by case, so other spellings are absent.
    EXPECT_TRUE(Core::HolderDynamicCast<CbtnTreeHouse>(rooms.at("Treehouse")));
    EXPECT_TRUE(Core::HolderDynamicCast<CbtnDiningRoom>(rooms.at("DinningRoom")));
    for (const char* absent : {"TreeHouse", "DiningRoom", "attic"}) EXPECT_EQ(rooms.count(absent), 0u) << absent;
    // Map entries point at the same objects as the children.
    EXPECT_EQ(rooms.at("Attic").Get(), children[6].Get());
    EXPECT_EQ(map->GetBaloonPlaces().at("Baloon3").Get(), children[2].Get());

    // The map picture, then every button and place as a child control.
    EXPECT_EQ(ImageOf(children[23].Get()), ".\\Images\\Map\\Map.dds");
    EXPECT_EQ(PoseOf(*children[23]), (std::vector<float>{0, 0, 1024, 768, 0, 1}));
    EXPECT_EQ(map->GetChildControls().size(), 25u);
    // The first five children are control places, all at (0, 280) on layer 50.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(Core::HolderDynamicCast<CControlPlace>(children[i]));
        EXPECT_EQ(children[i]->GetPosition(), Core::Vector2(0, 280));
        EXPECT_EQ(children[i]->GetLayer(), 50);
    }
    map->Destroy();
}

TEST_F(MapAnimTest, ProgressMovesExactlySixButtons) {
    THolder<CMapAnim> map = CMapAnim::Create();
    std::map<std::string, Core::Vector2> built;
    // Positions are recorded before any progress is set.
    for (const auto& [name, button] : map->GetRoomButtons()) built[name] = button->GetPosition();
    EXPECT_EQ(built["Treehouse"], Core::Vector2(-291, -281));

    // At half progress only six of the twenty buttons leave their build position.
    map->SetProgress(0.5f);
    std::set<std::string> moved;
    for (const auto& [name, button] : map->GetRoomButtons())
        if (button->GetPosition() != built[name]) moved.insert(name);
    EXPECT_EQ(moved, (std::set<std::string>{"Treehouse", "PlayRoom", "LivingRoom", "MusicRoom", "Office", "Gallery"}));
    // For example, Treehouse moves from (-291, -281) to (-305, -282).
    EXPECT_EQ(map->GetRoomButtons().at("Treehouse")->GetPosition(), Core::Vector2(-305, -282));
    EXPECT_EQ(map->GetRoomButtons().at("Gallery")->GetPosition(), Core::Vector2(-313, 236));
    map->Destroy();
}

TEST_F(MapAnimTest, MapPictureDrawsUnderEveryButton) {
    THolder<CMapAnim> map = CMapAnim::Create();
    screen->AddChild(map);
    const auto& drawables = scene->GetDrawables();
    ASSERT_FALSE(drawables.empty());
    // The map picture is the first drawable, and every button has a layer above 0.
    EXPECT_EQ(drawables.front().Get(), map->GetChildren()[23].Get());
    for (const auto& [name, button] : map->GetRoomButtons()) EXPECT_GT(button->GetLayer(), 0) << name;
}

}  // namespace
