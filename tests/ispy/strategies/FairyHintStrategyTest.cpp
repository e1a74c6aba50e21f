/*
 * Checks the fairy hint rule running after the collect rule: how many fairies a level keeps, and
 * what a clicked fairy does. A clicked fairy takes the first wanted item and marks it found at
 * once. Later it reports the find as a click would, then flies to the rule's exit point and leaves
 * the scene. SetUp only writes the files. Each test calls Start, which ends any level and builds
 * new rules, so the command line and the random seed set before Start decide which fairies stay.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "game/trophies/TrophyNumbers.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/FairyHintStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;

namespace {

class FairyHintStrategyTest : public BoardTest {
protected:
    // Replaced on every Start; tests read the fairy now in flight through GetFairy.
    Core::THolder<CFairyHintStrategy> fairies;

    // Three fairies beside two items; the cup is the first one wanted.
    void SetUp() override {
        BoardTest::SetUp();
        files.WriteScene({{"i_vase_a1_p1", 5, 0, 0},
                          {"i_cup_a1_p1", 5, 20, 0},
                          {"fairy1", 5, 100, 100},
                          {"fairy2", 5, 120, 100},
                          {"fairy3", 5, 140, 100}});
        files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}},
                         {"i_cup_a1_p1", {"ClickableObject", "GameObject"}},
                         {"fairy1", {"ClickableObject", "FairyHintObject"}},
                         {"fairy2", {"ClickableObject", "FairyHintObject"}},
                         {"fairy3", {"ClickableObject", "FairyHintObject"}}});
    }
    // Ending the previous level first lets one test start several levels in a loop, each with a
    // fresh rule. The recorder logs item clicks and clicks on items already found.
    void Start(const std::string& levelType = "LT_RegularLevel") {
        EndLevel();
        files.WriteLevel("LevelType=\"" + levelType + "\"");
        fairies = Core::THolder<CFairyHintStrategy>(new CFairyHintStrategy);
        auto recorder = Recorder("R", {BE_ItemClicked, BE_FoundItemClicked}, log);
        recorder->logUpdates = false;
        StartLevel({recorder,
                    Core::THolder<CCollectItemStrategy>(new CCollectItemStrategy), fairies});
        log.clear();
    }
    // Names of the scene's direct children that are still marked FairyHintObject, in child order.
    std::vector<std::string> FairiesLeft() const {
        std::vector<std::string> names;
        for (const auto& child : board->GetScene()->GetChildren())
            if (auto object = Core::HolderDynamicCast<CISpyGameObject>(child))
                if (object->HasAttribute("FairyHintObject")) names.push_back(object->GetObjectName());
        return names;
    }
    void ClickOn(const std::string& name) { board->OnClick(Object(name)->GetPosition()); }
};

// A regular level keeps one fairy, and special task and shop levels keep none. With Test_1_1, all
// three stay whatever the level type.
TEST_F(FairyHintStrategyTest, ARegularLevelKeepsOneFairyOthersNoneATestStartAll) {
    struct Case {
        const char* levelType;
        const char* commandLine;
        std::size_t kept;
    } cases[] = {
        {"LT_RegularLevel", "", 1},
        {"LT_SpecialTaskLevel", "", 0},
        {"LT_Shop", "", 0},
        {"LT_RegularLevel", "Test_1_1", 3},
        {"LT_Shop", "Test_1_1", 3},
    };
    for (const auto& c : cases) {
        CProfileManager::Instance().GetCommandLine() = c.commandLine;
        Start(c.levelType);
        EXPECT_EQ(FairiesLeft().size(), c.kept) << c.levelType << " '" << c.commandLine << "'";
        EXPECT_EQ(board->GetScene()->CollectObjectsWith("FairyHintObject").size(), c.kept);
    }

    // The fairy kept is a random one.
    CProfileManager::Instance().GetCommandLine().clear();
    std::set<std::string> kept;
    // Seeds 1 to 12 each start a level. More than one distinct kept name shows that the choice
    // follows the random seed.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Platform::SeedRandom(seed);
        Start();
        kept.insert(FairiesLeft().at(0));
    }
    EXPECT_GT(kept.size(), 1u);
}

TEST_F(FairyHintStrategyTest, AClickedFairyFindsTheFirstWantedItemThenLeaves) {
    // With all three fairies kept, fairy1 can be clicked by name.
    CProfileManager::Instance().GetCommandLine() = "Test_1_1";  // all three stay
    Start();
    // Both items are made wanted after Start. The vase comes before the cup in the scene and is
    // the one the fairy takes.
    Object("i_vase_a1_p1")->SetFound(false);
    Object("i_cup_a1_p1")->SetFound(false);
    auto fairy = Object("fairy1");
    auto vase = Object("i_vase_a1_p1");
    ClickOn("fairy1");
    EXPECT_EQ(fairy->GetLayer(), CFairyHintStrategy::FlightLayer);
    EXPECT_EQ(fairies->GetFairy().Get(), fairy.Get());
    EXPECT_TRUE(vase->IsFound());  // taken at once

    // A click on the target meanwhile is a click on a found item.
    Run(1.0f);
    // The vase was marked found when the fairy was clicked, so clicking it at 1 s is logged as a
    // click on a found item, not as a find.
    ClickOn("i_vase_a1_p1");
    EXPECT_EQ(log, (Log{"R 11 i_vase_a1_p1"}));
    log.clear();

    // Found at 3 s (each chained step begins a frame after the one before).
    Run(1.9f);
    // Nothing is logged up to 2.9 s; the find comes by 3.4 s.
    EXPECT_TRUE(log.empty());
    Run(0.5f);
    EXPECT_EQ(log, (Log{"R 4 i_vase_a1_p1"}));
    EXPECT_EQ(TrophyCount(Trophy::ObjectCollected), 1);  // found as if clicked

    // Gone at 6 s.
    Run(2.6f);
    // At 6.0 s of run time the fairy is still in the scene. By 6.6 s it has left, at the exit
    // point, and the rule no longer holds a fairy in flight.
    EXPECT_EQ(fairy->GetParent().Get(), board->GetScene().Get());
    Run(0.6f);
    EXPECT_FALSE(fairy->GetParent());
    EXPECT_EQ(fairy->GetPosition(), CFairyHintStrategy::ExitPoint);
    EXPECT_FALSE(fairies->GetFairy());
    // Leaving adds nothing to the log; the only entry is the earlier find.
    EXPECT_EQ(log, (Log{"R 4 i_vase_a1_p1"}));
}

// fairy2 is clicked 1 s after fairy1. The first has taken the vase, so the second takes the cup,
// found 1 s later. Each fairy then leaves on its own clock, the first by 6.7 s and the second by
// 7.7 s.
TEST_F(FairyHintStrategyTest, TwoFairiesInFlightEachLeaveOnTheirOwn) {
    CProfileManager::Instance().GetCommandLine() = "Test_1_1";
    Start();
    Object("i_vase_a1_p1")->SetFound(false);
    Object("i_cup_a1_p1")->SetFound(false);
    auto first = Object("fairy1");
    auto second = Object("fairy2");
    ClickOn("fairy1");
    Run(1.0f);
    ClickOn("fairy2");
    Run(2.5f);
    EXPECT_EQ(log, (Log{"R 4 i_vase_a1_p1"}));
    Run(1.0f);
    EXPECT_EQ(log, (Log{"R 4 i_vase_a1_p1", "R 4 i_cup_a1_p1"}));
    Run(2.2f);
    EXPECT_FALSE(first->GetParent());
    EXPECT_EQ(second->GetParent().Get(), board->GetScene().Get());
    Run(1.0f);
    EXPECT_FALSE(second->GetParent());
}

// With no item wanted, the clicked fairy only moves to the flight layer. After 7 s it is still in
// place, visible and in the scene, and nothing is logged.
TEST_F(FairyHintStrategyTest, WithNothingLeftToFindTheFairyStays) {
    Start();
    auto fairy = Object(FairiesLeft().at(0));
    const Core::Vector2 at = fairy->GetPosition();
    ClickOn(fairy->GetObjectName());
    Run(7.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fairy->GetPosition(), at);
    EXPECT_EQ(fairy->GetParent().Get(), board->GetScene().Get());
    EXPECT_TRUE(fairy->IsVisible());
    EXPECT_EQ(fairy->GetLayer(), CFairyHintStrategy::FlightLayer);
}

}  // namespace
