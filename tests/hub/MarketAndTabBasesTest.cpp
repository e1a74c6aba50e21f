/*
 * Tests the base behaviour of the market window and the inventory items tab through hand-built
 * subclasses that supply their parts and write their looks into the fixture's log. The market
 * tests cover hover locking, the starting mode, the sold event, the window's own action queue,
 * customer names and chance rolls from chosen seeds. The tab test clicks the arrows and checks the
 * page, the label text and the arrow states. Each test that builds a window or tab destroys it at
 * its end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "anims/hud/Places.h"
#include "core/actions/WaitActions.h"
#include "core/UI/ButtonFixture.h"
#include "hub/InventoryItemsTabController.h"
#include "hub/MarketWindowParent.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

using namespace Core;
using CoreTest::Box;
using CoreTest::Log;

namespace {

// A market window made by hand: one bubble anchor, a stand point, a body
// to point at, and its two looks written into the log.
class TestMarket : public CoreTest::LookRecorder<CMarketWindowParent> {
public:
    // The anchor is both a child and the single bubble place, so GetBubblePlaces reports one
    // entry. The box is the body that At(50, 50) lands on and At(0, 0) misses.
    TestMarket() {
        auto anchor = Anims::CPlace::Create();
        AddChild(anchor);
        bubbles.push_back(anchor);
        stand = Anims::CPlace::Create();
        stand->SetPosition(-40, 10);
        AddChild(stand);
        AddChild(Box::Create(50, 50, 20, 20));
    }
    Anims::PartList& GetBubblePlaces() override { return bubbles; }
    THolder<CComponent> GetStandPoint() override { return stand; }
    void ShowOpen() override { Write("open"); }
    void ShowClosed() override { Write("closed"); }

    Anims::PartList bubbles;
    THolder<CComponent> stand;
};

// An inventory tab made by hand: page label, two arrows, list placeholder.
class TestTab : public CInventoryItemsTabController {
public:
    TestTab() {
        label = CLabel::CreateEmpty();
        prev = THolder<UI::CButton>(new UI::CButton);
        next = THolder<UI::CButton>(new UI::CButton);
        listPlace = Anims::CControlPlace::Create();
        // Muting keeps arrow clicks out of sound counts. A length and range end of 1 let the
        // paging test find a disabled arrow at progress 1.0.
        for (auto arrow : {prev, next}) {
            arrow->MuteSounds();
            arrow->SetLength(1);
            arrow->SetRangeEnd(1);
        }
        AddChild(label);
        AddChild(prev);
        AddChild(next);
        AddChild(listPlace);
    }
    THolder<CLabel> GetPageLabel() override { return label; }
    THolder<UI::CButton> GetPrevButton() override { return prev; }
    THolder<UI::CButton> GetNextButton() override { return next; }
    THolder<Anims::CControlPlace> GetListPlace() override { return listPlace; }

    THolder<CLabel> label;
    THolder<UI::CButton> prev, next;
    THolder<Anims::CControlPlace> listPlace;
};

class MarketAndTabTest : public CoreTest::ButtonTest {
public:
    void OnSold(int price) { sold.push_back(price); }

protected:
    std::vector<int> sold;
};

// A seed whose first draw is `value`.
std::uint32_t SeedDrawing(int value) {
    // Tries seeds from 0 upward and stops at the first whose first draw equals the value; the loop
    // has no other exit. The found seed has already been used for one draw, so callers seed again
    // before rolling.
    for (std::uint32_t seed = 0;; ++seed) {
        Platform::SeedRandom(seed);
        if (Platform::Rand() == value) return seed;
    }
}

TEST_F(MarketAndTabTest, AHoverLockedMarketIgnoresEnterAndLeave) {
    THolder<TestMarket> market(new TestMarket);
    // Looks go into the fixture's log as "look." entries, and Record adds the window's own events
    // under the "m" prefix.
    market->looks = &log;
    Record(market, "m");
    // While locked, frames still update the window, but it enters no hover, leaves none and plays
    // no over sound.
    market->SetHoverLocked(true);
    Frame(market, At(50, 50));
    Frame(market, At(0, 0));
    EXPECT_EQ(log, (Log{"m.update", "m.update"}));
    EXPECT_EQ(Plays("btnOver"), 0);

    market->SetHoverLocked(false);
    log.clear();
    Frame(market, At(50, 50));
    Frame(market, At(0, 0));
    // In each frame, the look changes before the enter or leave event, and the update comes last.
    EXPECT_EQ(log, (Log{"look.hoverIn", "m.enter", "m.update", "look.hoverOut", "m.leave", "m.update"}));
    market->Destroy();
}

TEST_F(MarketAndTabTest, ANewMarketIsRegularUntilClosedAndHandsOutItsParts) {
    THolder<TestMarket> market(new TestMarket);
    EXPECT_EQ(market->GetMode(), MM_Regular);
    EXPECT_FALSE(market->IsHoverLocked());
    market->CloseMarket();
    EXPECT_EQ(market->GetMode(), MM_Closed);
    EXPECT_EQ(market->GetBubblePlaces().size(), 1u);
    EXPECT_EQ(market->GetStandPoint()->GetPosition(), Vector2(-40, 10));
    market->GetSoldEvent().Add(MakeDelegate(this, &MarketAndTabTest::OnSold));
    market->GetSoldEvent().Invoke(120);
    EXPECT_EQ(sold, std::vector<int>{120});
    // The window's own worker runs in its update.
    market->QueueAction(CWaitAction::Create(0.1f));
    market->UpdateTree(0.1f);
    market->UpdateTree(0.1f);
    EXPECT_TRUE(market->GetActions().empty());
    market->Destroy();
}

TEST_F(MarketAndTabTest, CustomerNamesAndChanceRolls) {
    EXPECT_EQ(CMarketWindowParent::GetCustomerName(1), "marketCustomer1");
    EXPECT_EQ(CMarketWindowParent::GetCustomerName(7), "marketCustomer7");
    // The highest draw fails even a certain chance; the lowest passes any chance above 0.
    std::uint32_t highest = SeedDrawing(Platform::RandMax);
    std::uint32_t lowest = SeedDrawing(0);
    struct Case {
        std::uint32_t seed;
        int percent;
        bool passes;
    } cases[] = {{highest, 100, false}, {highest, 99, false}, {lowest, 1, true}, {lowest, 0, false}};
    for (const auto& c : cases) {
        Platform::SeedRandom(c.seed);
        // On failure, the seed and percent are printed to show which case broke.
        EXPECT_EQ(CMarketWindowParent::RollChance(c.percent), c.passes) << c.seed << " " << c.percent;
    }
    // One draw per roll: 60 % passes about 60 % of the time.
    Platform::SeedRandom(2024);
    int passes = 0;
    for (int i = 0; i < 1000; ++i) passes += CMarketWindowParent::RollChance(60);
    // A band of 50 either side of 600 passes in 1000 rolls.
    EXPECT_GT(passes, 550);
    EXPECT_LT(passes, 650);
}

TEST_F(MarketAndTabTest, TheTabsArrowsPageAndShowThePageNumber) {
    // Content lookups use the test content directory while this scope lives, which covers Init
    // below.
    TestSupport::ContentRootScope content(TestSupport::ContentDir());
    THolder<TestTab> tab(new TestTab);
    // RunOnCreate runs before Init, which sets up the first page and the arrows.
    tab->RunOnCreate();
    tab->Init();
    EXPECT_EQ(tab->GetCurrentPage(), 1);
    EXPECT_EQ(tab->GetPageCount(), 1);

    // The click event is invoked directly with the arrow as sender, so no pointer frames are
    // needed.
    tab->next->GetClickEvent().Invoke(tab->next, Vector2(0, 0), 1);
    EXPECT_EQ(tab->GetCurrentPage(), 2);
    EXPECT_EQ(tab->label->GetText(), L"Page 2 of 1");
    EXPECT_TRUE(tab->prev->IsEnabled());
    EXPECT_FALSE(tab->next->IsEnabled());
    // A disabled arrow rests on the last pose of its timeline.
    EXPECT_FALSE(tab->next->IsPlaying());
    EXPECT_FLOAT_EQ(tab->next->GetProgress(), 1.0f);

    tab->prev->GetClickEvent().Invoke(tab->prev, Vector2(0, 0), 1);
    EXPECT_EQ(tab->GetCurrentPage(), 1);
    EXPECT_EQ(tab->label->GetText(), L"Page 1 of 1");
    EXPECT_FALSE(tab->prev->IsEnabled());
    // Every page shown gets a list, an empty one without records.
    ASSERT_TRUE(tab->GetListCreator());
    EXPECT_TRUE(tab->GetListCreator()->GetListControl()->GetChildren().empty());
    tab->Destroy();
}

}  // namespace
