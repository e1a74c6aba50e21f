/*
 * Checks the placement group rule, which removes items, with their shadows, whose group suffix the
 * chosen layout lacks, and which keeps or drops additional items depending on the level type. Its
 * quest adjustment, which turns layout entries into other groups, is checked too. The layout
 * depends on how often the level was won. WriteItems writes each item with its shadow as separate
 * layers and data entries. Start sets the level type and starts a level whose only rule is the
 * placement rule for Test_1_1. Left returns the survivors and checks that the scene tree holds as
 * many children.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "ispy/ObjectKinds.h"
#include "ispy/strategies/PlacementGroupStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;

namespace {

using Strings = std::vector<std::string>;

class PlacementGroupStrategyTest : public BoardTest {
protected:
    // The level the rule is built for; Won counts wins as entries of this name in the played list.
    static constexpr const char* Level = "Test_1_1";

    // Items with their shadows, plus whatever else is given.
    void WriteItems(const Strings& items, const std::vector<TestSupport::LevelObject>& more = {}) {
        std::vector<TestSupport::LevelLayer> layers;
        std::vector<TestSupport::LevelObject> objects;
        for (const std::string& item : items) {
            objects.push_back({item, {"ClickableObject", "GameObject"}});
            // Each item gets the shadow name the rule itself derives, so removal must take both.
            objects.push_back({ShadowNameOf(item), {"ShadowObject"}});
        }
        objects.insert(objects.end(), more.begin(), more.end());
        for (const auto& object : objects) layers.push_back({object.name});
        files.WriteScene(layers);
        files.WriteData(objects);
    }
    void Start(const std::string& levelType = "LT_RegularLevel") {
        EndLevel();
        files.WriteLevel("LevelType=\"" + levelType + "\"");
        StartLevel({Core::THolder<CBoardStrategyBase>(new CPlacementGroupStrategy(Level))});
    }
    // The names left in the scene's list, and the tree agrees with it.
    Strings Left() const {
        Strings names;
        for (const auto& object : board->GetScene()->GetObjects()) names.push_back(object->GetObjectName());
        // A removed item still attached to the tree, or left in the list, fails this count.
        EXPECT_EQ(board->GetScene()->GetChildren().size(), names.size());
        return names;
    }
    static void Won(int times) {
        Player().PlayedScenes.assign(static_cast<std::size_t>(times), Level);
        // A scene of another level goes in too, so only Test_1_1 entries count as wins.
        Player().PlayedScenes.push_back("Test_1_2");
    }
};

// The a and b groups with several numbers, so layouts keep some and drop others.
const Strings Groups = {"i_x_a1", "i_x_a2", "i_x_a3", "i_x_a8", "i_x_a9", "i_x_a10",
                        "i_x_b1", "i_x_b2", "i_x_b3", "i_x_b4"};

TEST_F(PlacementGroupStrategyTest, TheLayoutFollowsTheWinsOfTheLevel) {
    struct Case {
        int wins;
        int drawn;  // scripted draw, -1 none
        Strings kept;
    } cases[] = {
        // a1 keeps a10 by containment; a9 and every b go.
        {0, -1, {"i_x_a1", "i_x_a2", "i_x_a3", "i_x_a8", "i_x_a10"}},
        {1, -1, {"i_x_a1", "i_x_a2", "i_x_a3", "i_x_a8", "i_x_a9", "i_x_a10"}},
        {8, -1, {"i_x_a1", "i_x_a3", "i_x_a8", "i_x_a9", "i_x_a10", "i_x_b2", "i_x_b4"}},
        // From 9 wins a layout of 2 to 7: 3 % 6 + 2 is layout 5.
        {9, 3, {"i_x_a8", "i_x_a9", "i_x_a10", "i_x_b1", "i_x_b2", "i_x_b3", "i_x_b4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins);
        Won(c.wins);
        // With 9 or more wins the layout is drawn at random, so the draw is scripted; the other
        // cases draw nothing.
        if (c.drawn >= 0) Platform::ScriptRandom({c.drawn});
        WriteItems(Groups);
        Start();
        Strings expected;
        for (const std::string& item : c.kept) {
            expected.push_back(item);
            expected.push_back(ShadowNameOf(item));
        }
        Strings left = Left();
        // Only which names survive is checked, not their order.
        std::sort(left.begin(), left.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(left, expected);
    }
}

TEST_F(PlacementGroupStrategyTest, QuestGroupsTakeTheirSlotsFromTheLayout) {
    using Scene = std::vector<Core::THolder<CISpyGameObject>>;
    auto item = [](const std::string& name) {
        Core::THolder<CISpyGameObject> object(new CISpyGameObject);
        object->SetObjectName(name);
        return object;
    };
    // The cases show layout 0 to be a1 to a8: a quest group replaces the entry with its own number
    // and is appended last.
    const Strings layout0 = CPlacementGroupStrategy::Layout(0);
    struct Case {
        const char* what;
        Scene scene;
        std::vector<std::wstring> quests;
        Strings entries;
    } cases[] = {
        {"b3 takes slot 3", {item("i_vase_b3")}, {L"vase"}, {"a1", "a2", "a4", "a5", "a6", "a7", "a8", "b3"}},
        {"names match ignoring case", {item("i_vase_b2")}, {L"VASE"}, {"a1", "a3", "a4", "a5", "a6", "a7", "a8", "b2"}},
        {"more items win the slot",
         {item("i_cup_a4"), item("i_jug_b4"), item("i_jug_b4")},
         {L"cup", L"jug"},
         {"a1", "a2", "a3", "a5", "a6", "a7", "a8", "b4"}},
        {"equal counts: first met wins",
         {item("i_cup_b4"), item("i_jug_a4")},
         {L"cup", L"jug"},
         {"a1", "a2", "a3", "a5", "a6", "a7", "a8", "b4"}},
        {"a group of the layout stays once", {item("i_vase_a2")}, {L"vase"}, {"a1", "a3", "a4", "a5", "a6", "a7", "a8", "a2"}},
        {"a new slot pushes the last entry out", {item("i_vase_b12")}, {L"vase"}, {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "b12"}},
        {"short names are skipped", {item("i_vase"), item("vase_b3")}, {L"vase"}, layout0},
    };
    // The result is compared in order, so where the new group lands is checked too.
    for (const auto& c : cases)
        EXPECT_EQ(CPlacementGroupStrategy::AdjustForQuests(layout0, c.scene, c.quests), c.entries) << c.what;
}

TEST_F(PlacementGroupStrategyTest, SpecialTasksTakeLayoutTwoAndKeepAdditionalItems) {
    // With no wins, a special task keeps b1, a9 and the additional item and drops a1; a shop does
    // the reverse and drops the additional item.
    Won(0);
    const std::vector<TestSupport::LevelObject> additional = {
        {"ai_lamp_x", {"ClickableObject", "GameObject", "AdditionalItem"}}};
    for (const char* type : {"LT_SpecialTaskLevel", "LT_Shop"}) {
        SCOPED_TRACE(type);
        // Files are rewritten for each type because the previous start removed objects.
        WriteItems({"i_x_a1", "i_x_b1", "i_x_a9"}, additional);
        Start(type);
        const Strings left = Left();
        const bool special = std::string(type) == "LT_SpecialTaskLevel";
        EXPECT_EQ(std::count(left.begin(), left.end(), "i_x_b1"), special ? 1 : 0);
        EXPECT_EQ(std::count(left.begin(), left.end(), "i_x_a9"), special ? 1 : 0);
        EXPECT_EQ(std::count(left.begin(), left.end(), "i_x_a1"), special ? 0 : 1);
        EXPECT_EQ(std::count(left.begin(), left.end(), "ai_lamp_x"), special ? 1 : 0);
    }
}

TEST_F(PlacementGroupStrategyTest, ARemovedItemTakesOnlyItsOwnShadow) {
    // Every "i_" leaves the shadow's name: i_taxi_b2 casts sh_taxb2.
    WriteItems({"i_taxi_a2"}, {{"i_taxi_b2", {"GameObject"}},
                               {"sh_taxb2", {"ShadowObject"}},
                               {"sh_taxi_b2", {"ShadowObject"}}});
    Start();
    EXPECT_EQ(Left(), (Strings{"i_taxi_a2", "sh_taxa2", "sh_taxi_b2"}));
}

}  // namespace
