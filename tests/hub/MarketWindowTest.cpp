// The market stall: goods, modes, customers and the queue of a sale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/panels/Inventory.h"
#include "core/UI/ButtonFixture.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "hub/MarketWindowParent.h"
#include "hub/quests/QuestsData.h"
#include "platform/Random.h"
#include "support/TestSupport.h"

namespace {

using namespace Core;
using CoreTest::Log;

// A stall made by hand: bubble anchors, a stand point at (-40, 10) and its
// two looks written into a log. Bubbles draw random numbers as they emit,
// so the stalls of scripted sales have none.
class TestMarket : public CoreTest::LookRecorder<CMarketWindowParent> {
public:
    explicit TestMarket(int anchors) {
        for (int i = 0; i < anchors; ++i) {
            THolder<CComponent> anchor = Anims::CPlace::Create();
            AddChild(anchor);
            bubbles.push_back(anchor);
        }
        stand = Anims::CPlace::Create();
        stand->SetPosition(-40, 10);
        AddChild(stand);
    }
    Anims::PartList& GetBubblePlaces() override { return bubbles; }
    THolder<CComponent> GetStandPoint() override { return stand; }
    void ShowOpen() override { shown.push_back("open"); }
    void ShowClosed() override { shown.push_back("closed"); }

    Anims::PartList bubbles;
    THolder<CComponent> stand;
    Log shown;
};

class MarketWindowTest : public CoreTest::ButtonTest {
public:
    void OnSold(int price) { sold.push_back(price); }

protected:
    MarketWindowTest() : content(TestSupport::ContentDir()) {}

    void SetUp() override {
        ButtonTest::SetUp();
        CGameData::Instance() = CGameData();
        CProfileManager::ResetForTests();
        CTrophies::ResetForTests();
        Platform::SeedRandom(1);
        // Customers walk from (300, 0) to the stand and on to (-300, 0) in 1 s each.
        for (int n = 1; n <= 7; ++n) {
            CRainbowFishInfo customer;
            customer.Name = CMarketWindowParent::GetCustomerName(n);
            customer.Animation = "Images\\NoSuchCustomer\\c_";
            customer.Start = {true, 300, 0};
            customer.End = {true, -300, 0};
            customer.Scale = -0.5f;
            customer.FlightTime = 1.0f;
            customer.Interval = 1000;  // passers-by: none in a group, so they draw nothing
            CGameData::Instance().RainbowFish[customer.Name] = customer;
        }
        CUpgradeItemInfo first;
        first.Price = 100;
        CGameData::Instance().UpgradeItems.push_back(first);
        player().RegularLevelsCompleted = 2;
    }
    void TearDown() override {
        if (market) market->Destroy();
        market = nullptr;
        Platform::ScriptRandom({});
        CTrophies::ResetForTests();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
        ButtonTest::TearDown();
    }

    static CPlayerProfile& player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    static int TrophyCount(int n) { return *player().TrophyCounter(n); }
    static std::vector<std::wstring> Found() {
        std::vector<std::wstring> names;
        for (const CInventoryItem& item : player().Inventory) names.push_back(item.Name);
        return names;
    }
    static std::vector<std::wstring> Goods(const CMarketWindowParent& market) {
        std::vector<std::wstring> names;
        for (const CInventoryItem& item : market.GetGoods()) names.push_back(item.Name);
        return names;
    }

    // A stall in a parent control (as the HUD holds it), initialised.
    void Open(std::vector<CInventoryItem> found, int anchors = 0) {
        player().Inventory = std::move(found);
        market = new TestMarket(anchors);
        market->GetSoldEvent().Add(MakeDelegate(this, &MarketWindowTest::OnSold));
        host->AddChild(market);
        host->AddControl(market);
    }
    void Step(float dt) { market->Update(dt); }
    // Steps of 0.01 s until the condition holds (at most 10 s); the time taken.
    template <class Condition>
    float Until(Condition condition) {
        int steps = 0;
        while (!condition() && steps < 1000) {
            Step(0.01f);
            ++steps;
        }
        EXPECT_LT(steps, 1000);
        return steps * 0.01f;
    }
    // The notices of sales on the stall.
    std::vector<THolder<Anims::CbuyItemAnim>> Notices() {
        std::vector<THolder<Anims::CbuyItemAnim>> notices;
        for (const auto& child : market->GetChildren())
            if (auto notice = HolderDynamicCast<Anims::CbuyItemAnim>(child)) notices.push_back(notice);
        return notices;
    }

    TestSupport::ContentRootScope content;
    THolder<UI::CControlBase> host{new UI::CControlBase};
    THolder<TestMarket> market;
    std::vector<int> sold;
};

TEST_F(MarketWindowTest, InitClosesTheStallAfterOneLevelOrWithoutGoods) {
    struct Case {
        int levels;
        std::vector<CInventoryItem> found;
        MarketMode mode;
        const char* look;
    };
    const std::vector<Case> cases = {{2, {{L"vase", 10}}, MM_Regular, "open"},
                                     {1, {{L"vase", 10}}, MM_Closed, "open"},
                                     {0, {}, MM_Closed, "closed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        player().RegularLevelsCompleted = c.levels;
        Open(c.found, 2);
        EXPECT_EQ(market->GetMode(), c.mode);
        EXPECT_EQ(market->shown, Log{c.look});
        ASSERT_EQ(market->GetBubbles().size(), 2u);
        EXPECT_EQ(market->GetBubbles()[1]->GetParent(), market->bubbles[1]);
        EXPECT_EQ(market->GetBubbles()[1]->GetName(), "marketBubblesUp");
        EXPECT_TRUE(market->GetBubbles()[1]->IsFollowEmitter());
        EXPECT_EQ(market->GetCustomerPlayer()->GetEntries().size(), 7u);
        EXPECT_EQ(market->GetCustomerPlayer()->GetParent().Get(), static_cast<CContainer*>(market.Get()));
        market->Destroy();
        market = nullptr;
    }
}

TEST_F(MarketWindowTest, AClosedStallGetsNoCustomerByItselfUntilTheFirstSale) {
    player().RegularLevelsCompleted = 1;
    player().Money = 50;
    Open({{L"vase", 10}});
    for (int i = 0; i < 50; ++i) Step(0.2f);
    EXPECT_FALSE(market->GetCustomer());

    // The first sale's customer is the first kind whatever the draw, stands
    // at the stand point within 0.5 s and buys the one item at 1.3 x 100 - 50.
    Platform::ScriptRandom({4, 3, 99, 0});  // kind, r (k is the one good), chance, item
    market->StartFirstSale();
    ASSERT_TRUE(market->GetCustomer());
    EXPECT_EQ(market->GetCustomer()->GetPosition(), Vector2(300, 0));
    EXPECT_EQ(market->GetCustomer()->GetScale(), Vector2(-0.5f, 0.5f));
    EXPECT_EQ(market->GetCustomer()->GetLayer(), market->GetLayer() + CMarketWindowParent::CustomerLayer);
    Step(0.01f);
    EXPECT_EQ(market->GetCustomer()->GetPosition(), Vector2(-40, 10));
    EXPECT_NEAR(Until([&] { return market->GetMode() == MM_Regular; }), 0.5f, 0.03f);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
    Until([&] { return !sold.empty(); });
    EXPECT_EQ(sold, std::vector<int>{80});
}

TEST_F(MarketWindowTest, AFirstSalePaysAtLeastWhatTheFirstUpgradeNeeds) {
    struct Case {
        float money;
        int itemPrice;
        int paid;
    };
    // 1.3 x 100 - money, truncated; an item worth more keeps its price.
    const std::vector<Case> cases = {{0, 10, 130}, {50.5f, 10, 79}, {200, 10, 10}, {0, 500, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        sold.clear();
        player().Money = c.money;
        Open({{L"vase", c.itemPrice}});
        Platform::ScriptRandom({0, 0, 0, 0, 0});
        market->StartFirstSale();
        Until([&] { return !sold.empty(); });
        EXPECT_EQ(sold, std::vector<int>{c.paid});
        market->Destroy();
        market = nullptr;
    }
}

TEST_F(MarketWindowTest, LoadGoodsLeavesOutWhatAnAcceptedQuestNeedsInAnyCase) {
    CQuestInfo quest;
    quest.Item = L"Clock";
    CGameData::Instance().Quests.push_back(quest);
    CQuestsData::Instance().EnsureQuestState(0, player());
    player().QuestStates.back().Status = QuestAccepted;
    Open({{L"vase", 10}, {L"clock", 20}, {L"CLOCK", 20}, {L"lamp", 5}});
    EXPECT_EQ(Goods(*market), (std::vector<std::wstring>{L"vase", L"lamp"}));

    player().Inventory = {{L"clock", 20}};
    market->shown.clear();
    market->LoadGoods();
    EXPECT_TRUE(market->GetGoods().empty());
    EXPECT_EQ(market->shown, Log{"closed"});
    EXPECT_EQ(market->GetMode(), MM_Regular);
}

TEST_F(MarketWindowTest, ACustomerComesAfterTheDelayAndHisSalesRunOneAfterAnother) {
    Open({{L"vase", 10}, {L"lamp", 20}, {L"vase", 30}});
    Step(0.5f);
    EXPECT_FALSE(market->GetCustomer());
    Platform::ScriptRandom({2, 2});  // next delay 2 s, customer kind 3
    Step(0.5f);
    ASSERT_TRUE(market->GetCustomer());
    EXPECT_FLOAT_EQ(market->GetSpawnDelay(), 2.0f);

    // Arrival after the 1 s walk: r 0 < 3 goods, k 2, chance 60 passes, items 1 then 0.
    Platform::ScriptRandom({0, 2, 0, 1, 0});
    EXPECT_NEAR(Until([&] { return Platform::ScriptedDrawsLeft() == 0; }), 1.0f, 0.03f);
    EXPECT_EQ(market->GetCustomer()->GetPosition(), Vector2(-40, 10));
    // At once: the items leave the goods and the found items, the trophies count.
    EXPECT_EQ(Goods(*market), std::vector<std::wstring>{L"vase"});
    EXPECT_EQ(Found(), std::vector<std::wstring>{L"vase"});
    EXPECT_EQ(player().Inventory[0].Value, 30);  // the first "vase" left
    EXPECT_EQ(TrophyCount(Trophy::ItemSold), 2);
    EXPECT_EQ(TrophyCount(Trophy::SalesEarnings), 30);
    EXPECT_EQ(TrophyCount(Trophy::MoneyEarned), 30);
    EXPECT_EQ(market->shown, Log{"open"});

    // The first sale is shown and paid with its sound, rises 2 s, stands
    // 2 s, fades 0.5 s and goes; then the second; then the walk away.
    EXPECT_NEAR(Until([&] { return !sold.empty(); }), 0, 0.03f);
    auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->GetItemNameLabel()->GetText(), L"lamp");
    EXPECT_EQ(notices[0]->GetPriceLabel()->GetText(), L"20");
    EXPECT_EQ(notices[0]->GetLayer(), market->GetLayer() + CMarketWindowParent::SaleLayer);
    EXPECT_EQ(sold, std::vector<int>{20});
    EXPECT_EQ(Plays("new_goodsold"), 1);
    EXPECT_NEAR(Until([&] { return notices[0]->GetPosition() == Vector2(0, 0); }), 2.0f, 0.03f);
    EXPECT_NEAR(Until([&] { return notices[0]->GetAlpha() < 1.0f; }), 2.0f, 0.03f);
    EXPECT_NEAR(Until([&] { return notices[0]->GetAlpha() == 0.0f; }), 0.5f, 0.03f);
    EXPECT_EQ(sold, std::vector<int>{20});
    EXPECT_NEAR(Until([&] { return !notices[0]->GetParent(); }), 0, 0.03f);
    EXPECT_NEAR(Until([&] { return sold.size() == 2; }), 0, 0.03f);
    EXPECT_EQ(sold, (std::vector<int>{20, 10}));
    EXPECT_EQ(Notices().size(), 1u);
    EXPECT_NEAR(Until([&] { return Notices().empty(); }), 4.5f, 0.05f);
    EXPECT_NEAR(Until([&] { return !market->GetCustomer(); }), 1.0f, 0.05f);
}

TEST_F(MarketWindowTest, SellingTheLastItemShowsTheClosedLookAtOnce) {
    Open({{L"vase", 10}});
    Platform::ScriptRandom({0, 0});
    Step(1.0f);
    // r 3 >= 1 good: k 1; chance 80 passes; item 0.
    Platform::ScriptRandom({3, 0, 0});
    Until([&] { return Platform::ScriptedDrawsLeft() == 0; });
    EXPECT_EQ(market->shown, (Log{"open", "closed"}));
    EXPECT_EQ(market->GetMode(), MM_Regular);
    Until([&] { return !sold.empty(); });
    EXPECT_EQ(sold, std::vector<int>{10});
}

TEST_F(MarketWindowTest, ACustomerWhoBuysNothingStandsOneSecond) {
    struct Case {
        std::vector<CInventoryItem> found;
        std::vector<int> draws;  // on arrival
    };
    // The chance roll fails (100 still fails on the highest draw), or the
    // goods ran out, which leaves the stall open to customers.
    const std::vector<Case> cases = {{{{L"vase", 10}}, {3, 32767}}, {{{L"a", 1}, {L"b", 2}}, {0, 0, 32767}},
                                     {{}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws.size());
        Open({{L"vase", 10}});
        player().Inventory = c.found;
        market->LoadGoods();
        Platform::ScriptRandom({1, 0});  // the next customer 1 s after this one
        Step(1.0f);
        ASSERT_TRUE(market->GetCustomer());
        Platform::ScriptRandom(c.draws);
        Until([&] { return Platform::ScriptedDrawsLeft() == 0; });
        EXPECT_EQ(market->GetGoods().size(), c.found.size());
        EXPECT_NEAR(Until([&] { return market->GetCustomer()->GetPosition() != Vector2(-40, 10); }), 1.0f, 0.03f);
        EXPECT_NEAR(Until([&] { return !market->GetCustomer(); }), 1.0f, 0.03f);
        EXPECT_TRUE(sold.empty());
        market->Destroy();
        market = nullptr;
    }
}

TEST_F(MarketWindowTest, SalesStillQueuedWhenTheStallGoesArePaidThen) {
    Open({{L"vase", 10}, {L"lamp", 20}});
    Platform::ScriptRandom({0, 0});
    Step(1.0f);
    Platform::ScriptRandom({0, 2, 0, 0, 0});  // two sales: vase, lamp
    Until([&] { return !sold.empty(); });
    EXPECT_EQ(sold, std::vector<int>{10});
    market->Destroy();
    EXPECT_EQ(sold, (std::vector<int>{10, 20}));
    EXPECT_EQ(Plays("new_goodsold"), 1);
    EXPECT_TRUE(player().Inventory.empty());
    market->Destroy();
    EXPECT_EQ(sold.size(), 2u);
    market = nullptr;
}

TEST_F(MarketWindowTest, AnUnknownCustomerNameBringsNoCustomer) {
    CGameData::Instance().RainbowFish.erase(CMarketWindowParent::GetCustomerName(5));
    Open({{L"vase", 10}});
    Platform::ScriptRandom({0, 4});
    Step(1.0f);
    EXPECT_FALSE(market->GetCustomer());
    Platform::ScriptRandom({0, 3});  // the next delay is 0: tried on the next frame
    Step(0.01f);
    EXPECT_TRUE(market->GetCustomer());
}

}  // namespace
