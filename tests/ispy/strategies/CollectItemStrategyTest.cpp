#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "core/paths/PathConstants.h"
#include "core/particles/Particle2.h"
#include "game/trophies/TrophyNumbers.h"
#include "ispy/strategies/CollectItemStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;

namespace {

class CollectItemStrategyTest : public BoardTest {
protected:
    Core::THolder<IspyTest::RecordingStrategy> before;  // hears its codes before the strategy
    Core::THolder<CCollectItemStrategy> collect{new CCollectItemStrategy};
    std::vector<bool> foundWhenHeard;                   // the found flag of each object before heard

    // 8 × 8 objects in a row, 20 pixels apart; "i_cup_a1_p1" below the vase.
    void SetUp() override {
        BoardTest::SetUp();
        files.WriteScene({{"i_vase_a1_p1", 5, 0, 0},
                          {"sh_vase_a1_p1", 1, 20, 0},
                          {"wand", 5, 40, 0},
                          {"fairy", 5, 60, 0},
                          {"gem", 5, 80, 0},
                          {"deco", 5, 100, 0},
                          {"page", 5, 120, 0},
                          {"plain", 5, 140, 0},
                          {"place_anchor", 5, 160, 0},
                          {"i_jug_a1_p1", 5, 180, 0, 8, 8, "holed.png", 0},
                          {"i_cup_a1_p1", 5, 0, 20}});
        files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}},
                         {"sh_vase_a1_p1", {"ShadowObject"}},
                         {"wand", {"ClickableObject", "HintObject"}},
                         {"fairy", {"ClickableObject", "FairyHintObject"}},
                         {"gem", {"ClickableObject", "DiamondObject"}},
                         {"deco", {"ClickableObject", "EffectItem"}},
                         {"page", {"ClickableObject", "CatalogObject"}},
                         {"plain", {"ClickableObject"}},
                         {"place_anchor", {"ClickableObject"}},
                         {"i_jug_a1_p1", {"ClickableObject", "GameObject"}},
                         {"i_cup_a1_p1", {"ClickableObject", "GameObject"}}});
        before = Recorder("R", {BE_ItemClicked, BE_ItemCollected, BE_HintFound, BE_HintCollected, BE_FairyFound,
                                BE_WrongClick, BE_DiamondFound, BE_FoundItemClicked, BE_CatalogFound},
                          log);
        before->logUpdates = false;
        before->react = [this](int code, const CBoardValueData& value) {
            if (code == BE_ItemClicked) foundWhenHeard.push_back(value.object->IsFound());
        };
        StartLevel({before, collect});
        log.clear();
        TakeSounds();
    }

    // A click on the object's centre (each is 8 × 8 at its row place).
    void ClickOn(const std::string& name) { board->OnClick(Object(name)->GetPosition()); }
    bool Listed(const Core::THolder<CISpyGameObject>& object) const {
        for (const auto& listed : board->GetScene()->GetObjects())
            if (listed.Get() == object.Get()) return true;
        return false;
    }
};

TEST_F(CollectItemStrategyTest, AClickOnAWantedItemFindsItThenItFadesAndLeavesTheScene) {
    auto vase = Object("i_vase_a1_p1");
    auto shadow = Object("sh_vase_a1_p1");
    vase->SetFound(false);  // a shown card wants it
    ClickOn("i_vase_a1_p1");

    EXPECT_EQ(log, (Log{"R 4 i_vase_a1_p1"}));
    EXPECT_EQ(foundWhenHeard, (std::vector<bool>{false}));  // heard before the strategy found it
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Item_found"}));
    EXPECT_EQ(TrophyCount(Trophy::ObjectCollected), 1);
    EXPECT_TRUE(vase->IsFound());
    EXPECT_EQ(vase->GetLayer(), CCollectItemStrategy::FoundLayer);
    EXPECT_FALSE(Listed(vase));  // no longer clickable, in the frame of the find
    EXPECT_FALSE(Listed(shadow));
    ASSERT_EQ(collect->GetBubbles().size(), 1u);
    EXPECT_EQ(collect->GetBubbles()[0]->GetParent().Get(), vase.Get());

    // A second click falls through to what lies below: nothing.
    log.clear();
    board->OnClick({4, 4});
    EXPECT_EQ(log, (Log{"R 9"}));

    // The shadow shrinks to nothing in half a second and leaves the list at once.
    log.clear();
    Run(0.4f);
    EXPECT_GT(shadow->GetScale().x, 0.0f);
    Run(0.1f);
    EXPECT_EQ(shadow->GetScale(), Core::Vector2(0, 0));
    EXPECT_EQ(shadow->GetParent().Get(), board->GetScene().Get());

    // The item fades over a second; then it is collected and detached.
    Run(0.4f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(vase->GetParent().Get(), board->GetScene().Get());
    Run(0.2f);
    EXPECT_EQ(log, (Log{"R 5 i_vase_a1_p1"}));
    EXPECT_FLOAT_EQ(vase->GetAlpha(), 0.0f);
    EXPECT_FALSE(vase->GetParent());
}

TEST_F(CollectItemStrategyTest, EachKindOfObjectHasItsOwnAnswerToAClick) {
    Player().RegularLevelsCompleted = 7;
    auto fairy = Object("fairy");
    auto gem = Object("gem");
    struct Case {
        const char* name;  // null: a click on nothing
        Log events;
        std::vector<std::string> sounds;
    } cases[] = {
        {"i_cup_a1_p1", {"R 11 i_cup_a1_p1"}, {}},  // no shown card wants it: found already
        {nullptr, {"R 9"}, {}},
        {"plain", {"R 9 plain"}, {}},                // clickable, but of no kind
        {"deco", {}, {}},
        {"page", {}, {}},                            // no catalog wants it yet
        {"fairy", {"R 8 fairy"}, {"Fairy_found"}},
        {"gem", {"R 10 gem"}, {"Diamond_found"}},
        {"place_anchor", {"R 9"}, {}},               // an anchor has no picture to hit
    };
    for (const auto& c : cases) {
        log.clear();
        if (c.name)
            ClickOn(c.name);
        else
            board->OnClick({300, 300});
        EXPECT_EQ(log, c.events) << (c.name ? c.name : "nothing");
        EXPECT_EQ(TakeSounds(), c.sounds) << (c.name ? c.name : "nothing");
    }
    // The fairy and the diamond stay in the picture but can no longer be clicked.
    EXPECT_FALSE(Listed(fairy));
    EXPECT_FALSE(Listed(gem));
    EXPECT_EQ(gem->GetParent().Get(), board->GetScene().Get());
    EXPECT_EQ(Player().LastDiamondLevel, 7);
    EXPECT_EQ(gem->GetChildren().size(), 2u);  // its picture and the sparkle
    EXPECT_EQ(TrophyCount(Trophy::ObjectCollected), 0);

    // A catalog page a catalog wants is taken once.
    Object("page")->SetFound(false);
    log.clear();
    ClickOn("page");
    ClickOn("page");
    EXPECT_EQ(log, (Log{"R 33 page"}));
    EXPECT_TRUE(Object("page")->IsFound());
}

TEST_F(CollectItemStrategyTest, ClickableObjectsAreHitOnlyWhereTheirPictureIsOpaque) {
    // The jug's layer has opacity 0, which would hit its whole rectangle.
    auto jug = Object("i_jug_a1_p1");
    jug->SetFound(false);
    board->OnClick({186, 4});  // the transparent right half
    board->OnClick({181, 4});
    EXPECT_EQ(log, (Log{"R 9", "R 4 i_jug_a1_p1"}));
}

TEST_F(CollectItemStrategyTest, AHintObjectSwellsSpinsAndFliesOffBeforeItIsCollected) {
    auto wand = Object("wand");
    ClickOn("wand");
    EXPECT_EQ(log, (Log{"R 6 wand"}));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Wand_found"}));
    EXPECT_FALSE(Listed(wand));
    EXPECT_EQ(wand->GetLayer(), CCollectItemStrategy::FoundLayer);
    // The two sparkles go into the scene below it.
    int sparkles = 0;
    for (const auto& child : board->GetScene()->GetChildren())
        if (auto effect = Core::HolderDynamicCast<Core::CParticle2>(child)) {
            ++sparkles;
            EXPECT_EQ(effect->GetLayer(), CCollectItemStrategy::FoundLayer - 1);
            EXPECT_EQ(effect->GetPosition(), Core::Vector2(44, 4));
        }
    EXPECT_EQ(sparkles, 2);

    Run(0.5f);
    EXPECT_EQ(wand->GetScale(), Core::Vector2(1.5f, 1.5f));
    Run(1.0f);
    EXPECT_EQ(log, (Log{"R 6 wand"}));
    EXPECT_EQ(wand->GetPosition(), Core::Vector2(0, 0));  // its target point: nothing set one
    EXPECT_EQ(wand->GetScale(), Core::Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(wand->GetAngle(), Core::kTwoPi);
    Run(0.1f);
    EXPECT_EQ(log, (Log{"R 6 wand", "R 7 wand"}));
    EXPECT_FALSE(wand->GetParent());
}

TEST_F(CollectItemStrategyTest, TheRandomFindTakesTheWantedVisibleItemsInSceneOrder) {
    board->SendEvent(BE_FindRandomItem, CBoardValueData());
    EXPECT_TRUE(log.empty());  // no card wants anything

    Object("i_vase_a1_p1")->SetFound(false);
    Object("i_vase_a1_p1")->SetVisible(false);
    Object("i_cup_a1_p1")->SetFound(false);
    Object("i_jug_a1_p1")->SetFound(false);
    board->SendEvent(BE_FindRandomItem, CBoardValueData());
    board->SendEvent(BE_FindRandomItem, CBoardValueData());
    EXPECT_EQ(log, (Log{"R 4 i_jug_a1_p1", "R 4 i_cup_a1_p1"}));
    EXPECT_EQ(TrophyCount(Trophy::ObjectCollected), 2);
}

TEST_F(CollectItemStrategyTest, DetachingDropsTheBubbles) {
    Object("i_vase_a1_p1")->SetFound(false);
    ClickOn("i_vase_a1_p1");
    ASSERT_EQ(collect->GetBubbles().size(), 1u);
    board->DetachStrategies();
    EXPECT_TRUE(collect->GetBubbles().empty());
}

}  // namespace
