/*
 * Tests CCatalogStrategy beside CCollectItemStrategy on a board with one item and three catalog
 * pages, with four upgrade items in the game data. Start ends any running level, writes the level
 * type and attaches a new catalog rule. The tests check when one random page is kept and the
 * others removed, the look of the kept page, what a click on it does, and when the player's
 * catalog fields change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "core/particles/Particle2.h"
#include "core/render/Sprite.h"
#include "ispy/GameScreen.h"
#include "ispy/strategies/CatalogStrategy.h"
#include "ispy/strategies/CollectItemStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;

namespace {

class CatalogStrategyTest : public BoardTest {
protected:
    Core::THolder<CCatalogStrategy> catalog;

    // Three catalog pages beside an item; four upgrade items, all locked.
    void SetUp() override {
        BoardTest::SetUp();
        // The three pages stand 20 apart, so each click lands on one page only.
        files.WriteScene({{"i_vase_a1_p1", 5, 0, 0}, {"page1", 5, 100, 100}, {"page2", 5, 120, 100}, {"page3", 5, 140, 100}});
        files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}},
                         {"page1", {"ClickableObject", "CatalogObject"}},
                         {"page2", {"ClickableObject", "CatalogObject"}},
                         {"page3", {"ClickableObject", "CatalogObject"}}});
        for (int i = 0; i < 4; ++i) {
            CUpgradeItemInfo item;
            item.Name = L"item" + std::to_wstring(i);
            item.Index = i;
            CGameData::Instance().UpgradeItems.push_back(item);
        }
        // Gives the player an upgrade state for each of the four items added above.
        Player().ExtendIndexedLists();
    }
    // Upgrade states by index: 0 locked, -1 open, above 0 bought.
    void SetStates(const std::vector<int16_t>& states) {
        // Writes through the pointer UpgradeState returns, one state per index in order.
        for (std::size_t i = 0; i < states.size(); ++i) *Player().UpgradeState(static_cast<int32_t>(i)) = states[i];
    }
    void Start(const std::string& levelType = "LT_RegularLevel") {
        // Ending first lets Start be called again within one test, as the loops below do.
        EndLevel();
        files.WriteLevel("LevelType=\"" + levelType + "\"");
        catalog = Core::THolder<CCatalogStrategy>(new CCatalogStrategy(nullptr));
        StartLevel({Core::THolder<CCollectItemStrategy>(new CCollectItemStrategy), catalog});
    }
    std::vector<std::string> PagesLeft() const {
        std::vector<std::string> names;
        // Pages the rule removed are no longer in the scene, so this lists only those it kept.
        for (const auto& page : board->GetScene()->CollectObjectsWith("CatalogObject"))
            names.push_back(page->GetObjectName());
        return names;
    }
    bool Attached() const {
        for (const auto& strategy : board->GetStrategies())
            if (strategy.Get() == catalog.Get()) return true;
        return false;
    }
};

// From the cases: a page is kept five levels after the last catalog when three upgrades are open
// but not five, or at once when none is open, on a shop level too; never on a special task level
// or when nothing is left locked.
TEST_F(CatalogStrategyTest, ALevelKeepsOneRandomPageOnlyWhenACatalogIsDue) {
    struct Case {
        const char* name;
        int played, lastCatalog;
        std::vector<int16_t> states;
        const char* levelType;
        std::size_t kept;
    } cases[] = {
        {"four levels since, three open", 9, 5, {-1, -1, -1, 0}, "LT_RegularLevel", 0},
        {"five levels since, three open", 10, 5, {-1, -1, -1, 0}, "LT_RegularLevel", 1},
        {"five levels since, five open", 10, 5, {-1, -1, -1, -1, -1, 0}, "LT_RegularLevel", 0},
        {"none open, just after a catalog", 5, 5, {0, 0, 1, 0}, "LT_RegularLevel", 1},
        {"none open, a shop level", 5, 5, {0, 0, 0, 0}, "LT_Shop", 1},
        {"due, but a special task", 10, 5, {-1, 0, 0, 0}, "LT_SpecialTaskLevel", 0},
        {"due, but nothing left locked", 10, 5, {-1, 2, 1, 3}, "LT_RegularLevel", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resizes the upgrade list to match the case and renumbers it, so each state lines up with
        // an item index.
        CGameData::Instance().UpgradeItems.resize(c.states.size());
        for (std::size_t i = 0; i < c.states.size(); ++i) CGameData::Instance().UpgradeItems[i].Index = static_cast<int32_t>(i);
        SetStates(c.states);
        Player().LevelsPlayed = c.played;
        Player().LastCatalogLevel = c.lastCatalog;
        Start(c.levelType);
        // The rule stays attached even when it keeps no page, as long as the scene has pages.
        EXPECT_TRUE(Attached());
        ASSERT_EQ(PagesLeft().size(), c.kept);
        // GetCatalogObject is set exactly when one page was kept.
        EXPECT_EQ(bool(catalog->GetCatalogObject()), c.kept == 1);
        if (c.kept) {
            EXPECT_FALSE(catalog->GetCatalogObject()->IsFound());  // a click counts
            // Sparkles in the page's own view, added on top of its picture.
            const auto view = catalog->GetCatalogObject()->GetView();
            EXPECT_TRUE(Core::HolderDynamicCast<Core::CParticle2>(view->GetChildren().back()));
            const auto picture = Core::HolderDynamicCast<Core::CSprite>(view->GetChildren().front());
            EXPECT_EQ(picture->GetSrcBlend(), 1);  // added: the pair (1, 1)
            EXPECT_EQ(picture->GetDstBlend(), 1);
            EXPECT_EQ(picture->GetColor(), 0u);
        }
        // Starting a level never marks the catalog as found; only a click does.
        EXPECT_FALSE(Player().CatalogFound);
    }

    // The page kept is a random one.
    SetStates({0, 0, 0, 0});
    std::set<std::string> kept;
    // Twelve seeds giving more than one distinct page shows that the choice depends on the random
    // generator.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Platform::SeedRandom(seed);
        Start();
        kept.insert(PagesLeft().at(0));
    }
    EXPECT_GT(kept.size(), 1u);
}

// With no pages in the scene the rule detaches, even with ten levels played, and neither catalog
// field changes.
TEST_F(CatalogStrategyTest, ALevelWithoutPagesDropsTheRuleAndChangesNothing) {
    files.WriteScene({{"i_vase_a1_p1", 5, 0, 0}});
    files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}}});
    Player().LevelsPlayed = 10;
    Start();
    EXPECT_FALSE(Attached());
    EXPECT_EQ(Player().LastCatalogLevel, 0);
    EXPECT_FALSE(Player().CatalogFound);
}

// Seven levels played against a last catalog at 0 make the catalog due.
TEST_F(CatalogStrategyTest, AClickedPageSwellsFadesAndLeavesAfterASecond) {
    Player().LevelsPlayed = 7;
    Start();
    const auto page = catalog->GetCatalogObject();
    ASSERT_TRUE(page);
    sound.ClearCalls();
    board->OnClick(page->GetPosition());
    EXPECT_TRUE(Player().CatalogFound);
    // The found flag and the cleared object take effect at the click, while the page itself stays
    // on view on FoundLayer.
    EXPECT_FALSE(catalog->GetCatalogObject());
    EXPECT_EQ(page->GetLayer(), CCatalogStrategy::FoundLayer);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"congrat_2"}));

    // A second click on it counts no more; level completion changes nothing.
    board->OnClick(page->GetPosition());
    board->SendEvent(BE_LevelComplete, CBoardValueData());

    // Half a second in, the page has grown to about 1.25 and faded to about 0.5, but is still in
    // the scene.
    Run(0.5f);
    EXPECT_NEAR(page->GetScale().x, 1.25f, 0.06f);
    EXPECT_NEAR(page->GetAlpha(), 0.5f, 0.06f);
    EXPECT_EQ(page->GetParent().Get(), board->GetScene().Get());
    // LastCatalogLevel is written only when the page leaves, not at the click or at level
    // completion.
    EXPECT_EQ(Player().LastCatalogLevel, 0);
    Run(0.7f);
    EXPECT_FALSE(page->GetParent());
    EXPECT_TRUE(PagesLeft().empty());
    // After 1.2 s the page is gone and the level count of 7 is stored as the last catalog level.
    EXPECT_EQ(Player().LastCatalogLevel, 7);
}

// The kept page sparkles from the start of the level for as long as it is
// played, endlessly, and its sparkles stop with the click that finds it.
// The page is large enough for a few sparkles a second (one per 64 × 64
// pixels), so a second of play shows some.
TEST_F(CatalogStrategyTest, TheKeptPageSparklesWhileTheLevelIsPlayedUntilItIsFound) {
    // At one sparkle per 64 × 64 pixels, the 256 × 128 picture gives 8 cells.
    std::filesystem::copy_file(TestSupport::FixturesDir() / "images" / "wide.png",
                               dir.Path() / "Scenes" / "Test" / "wide.png");  // 256 × 128, opaque
    files.WriteScene({{"i_vase_a1_p1", 5, 0, 0}, {"page1", 5, 100, 100, 256, 128, "wide.png"}});
    files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}}, {"page1", {"ClickableObject", "CatalogObject"}}});
    Player().LevelsPlayed = 7;
    Start();
    const auto page = catalog->GetCatalogObject();
    ASSERT_TRUE(page);
    const auto sparkles = Core::HolderDynamicCast<Core::CParticle2>(page->GetView()->GetChildren().back());
    ASSERT_TRUE(sparkles);

    Run(1.0f);
    EXPECT_GT(sparkles->GetLiveCount(), 0);
    // A further minute of play shows the emitter still running, so it does not run out.
    Run(60.0f);
    EXPECT_TRUE(sparkles->IsEmitting());
    EXPECT_GT(sparkles->GetLiveCount(), 0);

    board->OnClick(page->GetPosition());
    // The live count is taken at the click; it stays the same afterwards because the sparkles are
    // no longer updated.
    const int live = sparkles->GetLiveCount();
    Run(0.5f);
    EXPECT_EQ(sparkles->GetLiveCount(), live);  // no longer played
}

}  // namespace
