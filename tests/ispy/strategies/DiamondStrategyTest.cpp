/*
 * Checks the diamond rule running with the collect rule: how many diamond objects a level keeps,
 * depending on the level type and the command line, and what a clicked diamond does afterwards.
 * Each case writes a fresh scene of diamonds and restarts the level through Start. It then
 * inspects the scene, the board's rule list, the money recorder's log and the animation pop-ups on
 * the overlay. Timings are checked with Run just before and just after each expected moment, so a
 * frame's delay still falls inside the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "anims/hud/BonusPopups.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/DiamondStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;

namespace {

// The point the diamond rule is built with: a clicked diamond ends its flight here, and the
// pop-up's place is derived from it.
const Core::Vector2 MoneyCounter(900, 40);

// Holds the diamond rule and the money recorder from the latest Start, so a test can ask whether
// the board still lists that rule and what the recorder heard.
class DiamondStrategyTest : public BoardTest {
protected:
    Core::THolder<CDiamondStrategy> diamonds;
    Core::THolder<IspyTest::RecordingStrategy> money;

    // Lays count diamonds in a row 20 pixels apart at height 100, each one clickable and marked
    // DiamondObject. A count of 0 writes an empty scene.
    void WriteDiamonds(int count) {
        std::vector<TestSupport::LevelLayer> layers;
        std::vector<TestSupport::LevelObject> objects;
        for (int i = 0; i < count; ++i) {
            const std::string name = "gem" + std::to_string(i);
            layers.push_back({name, 5, 20.0f * i, 100});
            objects.push_back({name, {"ClickableObject", "DiamondObject"}});
        }
        files.WriteScene(layers);
        files.WriteData(objects);
    }
    // Ends any running level before writing the new level type, so each loop case gets new rules.
    // The log is cleared last, so only events after the start are checked.
    void Start(const std::string& levelType = "LT_RegularLevel") {
        EndLevel();
        files.WriteLevel("LevelType=\"" + levelType + "\"");
        diamonds = Core::THolder<CDiamondStrategy>(new CDiamondStrategy(MoneyCounter));
        money = Recorder("R", {BE_AddMoney}, log);
        money->logUpdates = false;
        StartLevel({money, Core::THolder<CCollectItemStrategy>(new CCollectItemStrategy),
                    diamonds});
        log.clear();
    }
    // True while the board still lists this diamond rule. The table below expects it to be dropped
    // only when the scene has no diamonds.
    bool Kept() const {
        for (const auto& strategy : board->GetStrategies())
            if (strategy.Get() == diamonds.Get()) return true;
        return false;
    }
    // Collects the overlay's children that are animations; the pay-off pop-up appears among them.
    std::vector<Core::THolder<Core::CAnimation>> Popups() const {
        std::vector<Core::THolder<Core::CAnimation>> popups;
        for (const auto& child : board->GetOverlay()->GetChildren())
            if (auto popup = Core::HolderDynamicCast<Core::CAnimation>(child)) popups.push_back(popup);
        return popups;
    }
};

// Eight diamonds on a regular level leave five, and three leave all three. A special task level
// keeps none but still keeps the rule. Test_1_1 keeps all eight, and a scene with no diamonds
// drops the rule.
TEST_F(DiamondStrategyTest, ARegularLevelKeepsFiveDiamondsOthersNone) {
    struct Case {
        int diamonds;
        const char* levelType;
        const char* commandLine;
        std::size_t kept;
        bool ruleKept;
    } cases[] = {
        {8, "LT_RegularLevel", "", 5, true},
        {3, "LT_RegularLevel", "", 3, true},
        {3, "LT_SpecialTaskLevel", "", 0, true},
        {8, "LT_RegularLevel", "Test_1_1", 8, true},
        {0, "LT_RegularLevel", "", 0, false},
    };
    for (const auto& c : cases) {
        // The command line is shared state, so every case sets it, empty ones included, to clear
        // what the case before left behind.
        CProfileManager::Instance().GetCommandLine() = c.commandLine;
        WriteDiamonds(c.diamonds);
        Start(c.levelType);
        EXPECT_EQ(board->GetScene()->CollectObjectsWith("DiamondObject").size(), c.kept) << c.diamonds << c.levelType;
        // The scene holds only diamonds here, so its child count must also equal the kept count:
        // the dropped ones have left the scene.
        EXPECT_EQ(board->GetScene()->GetChildren().size(), c.kept);
        EXPECT_EQ(Kept(), c.ruleKept);
    }
}

// Twenty opened rooms pay out and nineteen do not. Both cases still show one pop-up at the
// counter, of a different animation type.
TEST_F(DiamondStrategyTest, AClickedDiamondFliesToTheMoneyCounterAndPaysOnceEveryRoomIsOpen) {
    struct Case {
        std::size_t rooms;
        bool pays;
    } cases[] = {{20, true}, {19, false}};
    for (const auto& c : cases) {
        // Each case starts from a reset game before its opened rooms are set.
        ResetGame();
        Player().OpenedRooms.assign(c.rooms, "Entryway");
        WriteDiamonds(2);
        Start();
        auto gem = Object("gem0");
        board->OnClick(gem->GetPosition());
        EXPECT_EQ(gem->GetLayer(), CDiamondStrategy::FlightLayer);
        // It arrives at 2 s (the arrival runs a frame after the flight's end).
        Run(1.9f);
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(Popups().empty());
        // Between 1.9 s and 2.1 s the diamond lands on the counter, and the payment and the pop-up
        // appear.
        Run(0.2f);
        EXPECT_EQ(gem->GetPosition(), MoneyCounter);
        EXPECT_EQ(log, c.pays ? Log{"R 18"} : Log{}) << c.rooms;
        if (c.pays) {
            // The amount the recorder heard is the rule's Money constant.
            EXPECT_FLOAT_EQ(money->values.at(0).number, CDiamondStrategy::Money);
        }
        const auto popups = Popups();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(Core::HolderDynamicCast<Anims::CdiamondMoneyBonusAnim>(popups[0]).IsValid(), c.pays);
        EXPECT_EQ(Core::HolderDynamicCast<Anims::CdiamondBonusAnim>(popups[0]).IsValid(), !c.pays);
        // The pop-up sits at the counter shifted by (512, 384): for (900, 40) that is (388, -344).
        EXPECT_EQ(popups[0]->GetPosition(), MoneyCounter - Core::Vector2(512, 384));
        EXPECT_TRUE(popups[0]->IsPlaying());

        // It fades there and leaves the scene 0.3 s later, before the fade ends.
        Run(0.2f);
        // At 0.2 s after arrival the gem is still in the scene and not yet fully transparent.
        EXPECT_EQ(gem->GetParent().Get(), board->GetScene().Get());
        EXPECT_GT(gem->GetAlpha(), 0.0f);
        Run(0.3f);
        // By 0.5 s after arrival it has left the scene.
        EXPECT_FALSE(gem->GetParent());
    }
}

}  // namespace
