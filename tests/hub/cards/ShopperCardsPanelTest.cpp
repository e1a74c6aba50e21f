// The card row of a regular level: queue, places, pay, trophies, highlight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Xml/XmlDocument.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/sound/GameSound.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "hub/cards/ShopperCardsPanel.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"
#include "support/Box.h"
#include "support/FakeSoundLibrary.h"
#include "support/FrameworkState.h"
#include "support/TestSupport.h"

namespace {

using Core::THolder;
using Core::Vector2;

// A 100 x 40 card view around its origin, with a plate to light, that
// counts its folds and unfolds.
class TestCardView : public CShopperCardBaseAnim {
public:
    // The view's children are the caption label, a 100 x 40 box centred on the origin, and a plate
    // sprite. The plate starts at alpha 0, so an unlit card reads 0.
    TestCardView() {
        label = Core::CLabel::CreateEmpty();
        AddChild(label);
        AddChild(TestSupport::Box::Create(0, 0, 100, 40));
        plate = Core::CSprite::Create({}, 2, 0xFFFFFFFF);
        plate->SetAlpha(0);
        AddChild(plate);
    }
    THolder<Core::CLabel> GetCaptionLabel() override { return label; }
    THolder<Core::CSprite> GetHighlight() override { return plate; }
    // Folds and unfolds are only counted here, so the tests can check how often the panel asks for
    // each.
    void PlayFold() override { ++folds; }
    void PlayUnfold() override { ++unfolds; }

    THolder<Core::CLabel> label;
    THolder<Core::CSprite> plate;
    int folds = 0;
    int unfolds = 0;
};

class TestCard : public CShopperCard {
public:
    using CShopperCard::CShopperCard;
    // CreateView puts a test view into the given parent. View() casts m_view and so is valid only
    // after CreateView has run.
    void CreateView(THolder<Core::CContainer> parent) override {
        m_view = new TestCardView;
        parent->AddChild(m_view);
    }
    TestCardView& View() { return static_cast<TestCardView&>(*m_view); }
};

// Place positions 1 to 5 lie in the slots 2, 0, 3, 1, 4.
constexpr int kSlotOfPosition[6] = {-1, 2, 0, 3, 1, 4};

class ShopperCardsPanelTest : public ::testing::Test {
protected:
    // The temporary directory is the content root, so the files written with dir.Write are what
    // the loads in SetUp and Data read.
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root{dir.Path()};
    TestSupport::FakeSoundScope sound;
    THolder<Core::CContainer> hud = Core::CContainer::Create();
    Anims::PartList places;

    // Framework state, game data, profiles and trophies are reset, and random draws are seeded
    // with 1 for cases that do not script them. LoadItemPrices runs after the price list is
    // written, which gives vase a price of 30.
    void SetUp() override {
        TestSupport::ResetFrameworkState();
        CGameData::Instance() = CGameData();
        CProfileManager::ResetForTests();
        CTrophies::ResetForTests();
        Platform::SeedRandom(1);
        dir.Write("Texts/itemsPrices.xml", "<Prices><I name=\"vase\" price=\"30\"/></Prices>");
        CProfileManager::Instance().LoadItemPrices();
        // Five places 200 px apart, left to right in slot order, layers 1200 + i.
        for (int i = 0; i < 5; ++i) {
            // Each place is a container in the hud. A card shown in a place takes that place's
            // position and layer.
            THolder<Core::CContainer> place = Core::CContainer::Create();
            place->SetPosition(-400.0f + 200.0f * i, 300.0f);
            place->SetLayer(1200 + i);
            hud->AddChild(place);
            places.push_back(place);
        }
    }
    // ScriptRandom({}) clears any scripted draws a case leaves unused.
    void TearDown() override {
        hud->Destroy();
        CTrophies::ResetForTests();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
        Platform::ScriptRandom({});
        TestSupport::ResetFrameworkState();
    }

    static CPlayerProfile& player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    // TrophyCounter returns a pointer to the player's count for trophy n.
    static int TrophyCount(int n) { return *player().TrophyCounter(n); }

    static THolder<CISpyGameObject> Item(const std::string& name) {
        THolder<CISpyGameObject> item = CISpyGameObject::Create();
        item->SetObjectName(name);
        return item;
    }

    // Card.xml is rewritten on every call, and a new data object is loaded from it. Every card
    // therefore has price 10, icon 1 and the two captions.
    THolder<CShopperCardData> Data() {
        dir.Write("Card.xml",
                  "<Card Price=\"10\" IconID=\"1\"><Captions><C>one left</C><C>two left</C></Captions>"
                  "<Items><I>x</I></Items></Card>");
        return THolder<CShopperCardData>(new CShopperCardData(Core::Xml::CDocument::Load("Card.xml").Root()));
    }

    // A card wanting the named objects, its view made in the panel's root.
    THolder<TestCard> Card(CShopperCardsPanel& panel, const std::vector<std::string>& items) {
        // The view is made in the panel's root container before AddCard. The card then waits,
        // unseen, until an Update gives it a slot.
        THolder<TestCard> card(new TestCard(Data()));
        card->CreateView(panel.GetRootContainer());
        for (const std::string& name : items) card->AddItem(Item(name));
        panel.AddCard(card);
        return card;
    }

    // A panel whose first update shows one card per name list.
    THolder<CShopperCardsPanel> Deal(const std::vector<std::vector<std::string>>& cards,
                                     std::vector<THolder<TestCard>>* made = nullptr) {
        THolder<CShopperCardsPanel> panel(new CShopperCardsPanel(places));
        for (const auto& items : cards) {
            THolder<TestCard> card = Card(*panel, items);
            if (made) made->push_back(card);
        }
        // Update(0) places the cards without letting any time pass.
        panel->Update(0);
        return panel;
    }

    // The defaults -1 and "untouched" show which outputs CollectItem left unwritten.
    struct Pay {
        bool taken = false;
        float money = -1;
        float bonus = -1;
        std::wstring caption = L"untouched";
    };
    static Pay Collect(CShopperCardsPanel& panel, const std::string& name) {
        Pay pay;
        // taken is CollectItem's return value. money, bonus and caption are passed for CollectItem
        // to fill.
        pay.taken = panel.CollectItem(Item(name), pay.money, pay.bonus, pay.caption);
        return pay;
    }
    // Completes the card shown at place position n and lets the next
    // waiting card take its place.
    static void CompleteAt(CShopperCardsPanel& panel, int position) {
        // The position is mapped to its slot, so position 1 reads slot 2 and position 2 reads slot
        // 0.
        THolder<CShopperCard> card = panel.GetSlots()[kSlotOfPosition[position]]->GetCard();
        ASSERT_TRUE(card);
        ASSERT_TRUE(Collect(panel, card->GetItems()[0]->GetObjectName()).taken);
        // One Update of 1.0 s must end the card's wait and bring the next waiting card in, since
        // the next call reads a card at a place.
        panel.Update(1.0f);
    }
    int Plays(const std::string& name) {
        // This counts the sound channels playing under that name.
        return static_cast<int>(Core::CGameSound::Instance().GetChannels(name).size());
    }
};

TEST_F(ShopperCardsPanelTest, SixCardsFillFivePlacesAndTheSixthTakesTheFirstFreedPlace) {
    std::vector<THolder<TestCard>> cards;
    THolder<CShopperCardsPanel> panel(new CShopperCardsPanel(places));
    // Cards are named x_i0_x_p1 to x_i5_x_p1, and each wants one object of its own.
    for (int i = 0; i < 6; ++i) cards.push_back(Card(*panel, {"x_i" + std::to_string(i) + "_x_p1"}));
    // Before any update every slot is empty, and all six cards count as left.
    EXPECT_TRUE(panel->AllSlotsEmpty());
    EXPECT_EQ(panel->GetCardsLeft(), 6);
    EXPECT_EQ(panel->GetRootContainer()->GetParent().Get(), hud.Get());
    // A waiting card draws nothing until it has a place.
    for (const auto& card : cards) EXPECT_FALSE(card->View().IsVisible());

    // One update fills slots 0 to 4 with cards 0 to 4 in order. Each view moves to its place's
    // position and layer, shows its label and unfolds once.
    panel->Update(0.25f);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->GetSlots()[i]->GetCard().Get(), cards[i].Get());
        TestCardView& view = cards[i]->View();
        EXPECT_EQ(view.GetPosition(), Vector2(-400.0f + 200.0f * i, 300.0f));
        EXPECT_EQ(view.GetLayer(), 1200 + i);
        EXPECT_FLOAT_EQ(view.GetAlpha(), 1.0f);
        EXPECT_TRUE(view.IsVisible());
        EXPECT_TRUE(view.label->IsVisible());
        EXPECT_EQ(view.unfolds, 1);
        EXPECT_FALSE(cards[i]->GetItems()[0]->IsFound());
        // Placed in this update: no time counted yet.
        EXPECT_FLOAT_EQ(cards[i]->GetElapsedTime(), 0.0f);
    }
    // Card 6 gets no slot. Its item already reads as found while the shown cards' items do not,
    // and its view stays hidden.
    EXPECT_TRUE(cards[5]->GetItems()[0]->IsFound());
    EXPECT_FALSE(cards[5]->View().IsVisible());
    EXPECT_EQ(panel->GetCardsLeft(), 6);
    panel->Update(0.5f);
    EXPECT_FLOAT_EQ(cards[0]->GetElapsedTime(), 0.5f);

    // Slot 3 completes first, slot 1 a little later.
    Pay pay = Collect(*panel, "x_i3_x_p1");
    EXPECT_TRUE(pay.taken);
    EXPECT_EQ(pay.caption, L"one left");
    EXPECT_EQ(cards[3]->View().folds, 1);
    EXPECT_EQ(Plays("new task"), 1);
    panel->Update(0.3f);
    ASSERT_TRUE(Collect(*panel, "x_i1_x_p1").taken);
    panel->Update(0.3f);
    EXPECT_EQ(panel->GetSlots()[3]->GetCard().Get(), cards[3].Get());
    // The wait ends at 0.7 s; the update after it frees and refills the place.
    panel->Update(0.1f);
    EXPECT_EQ(panel->GetSlots()[3]->GetCard().Get(), cards[3].Get());
    panel->Update(0.0f);
    EXPECT_EQ(panel->GetSlots()[3]->GetCard().Get(), cards[5].Get());
    EXPECT_TRUE(cards[5]->View().IsVisible());
    EXPECT_FALSE(cards[3]->View().GetParent());
    EXPECT_EQ(panel->GetSlots()[1]->GetCard().Get(), cards[1].Get());
    // Card 1 reaches 0.7 s with this 0.3 s update. The next update frees it, and with no card
    // waiting, slot 1 stays empty.
    panel->Update(0.3f);
    panel->Update(0.0f);
    EXPECT_TRUE(panel->GetSlots()[1]->IsEmpty());
    // After two cards finish and are freed, 4 of the 6 are left.
    EXPECT_EQ(panel->GetCardsLeft(), 4);
}

TEST_F(ShopperCardsPanelTest, OnlyTheFirstShownCardThatWantsAnItemTakesIt) {
    std::vector<THolder<TestCard>> cards;
    // Both cards want the lamp, and the first also wants b.
    THolder<CShopperCardsPanel> panel = Deal({{"a_lamp_x_p1", "b"}, {"a_lamp_x_p1"}}, &cards);
    THolder<CISpyGameObject> lamp = Item("a_lamp_x_p1");
    EXPECT_TRUE(panel->AimItemAtCard(lamp));
    // The first card is centred at (-400, 300) and is 100 x 40, so its top-left corner is (-450,
    // 280).
    EXPECT_EQ(lamp->GetTargetPoint(), Vector2(-450, 280));  // first card's top-left corner
    EXPECT_EQ(cards[0]->GetItems().size(), 2u);

    Pay pay = Collect(*panel, "a_lamp_x_p1");
    EXPECT_TRUE(pay.taken);  // taken, but its card is not complete: outputs untouched
    EXPECT_EQ(pay.money, -1);
    EXPECT_EQ(pay.caption, L"untouched");
    // Only the first card takes the lamp, going from 2 items to 1, while the second keeps its 1.
    // The first card is not complete, so the outputs stay untouched and no "new task" sound plays.
    EXPECT_EQ(cards[0]->GetItems().size(), 1u);
    EXPECT_EQ(cards[1]->GetItems().size(), 1u);

    // An object that no card wants is neither aimed nor taken.
    EXPECT_FALSE(panel->AimItemAtCard(Item("nobody")));
    EXPECT_FALSE(Collect(*panel, "nobody").taken);
    EXPECT_EQ(Plays("new task"), 0);
}

TEST_F(ShopperCardsPanelTest, ACompletedCardPaysByThePriceListOrItsClass) {
    struct Case {
        const char* name;
        std::vector<int> draws;
        float money;
        const char* statistic;  // raised by one; empty for none
    };
    // The class is the fourth underscore-separated part, so o_vase_x_p4_extra is p4 and o_vase_x
    // has no class. A listed name pays the list price of 30. An unlisted p2 pays 5 plus the draw
    // (0 gives 5, 14 gives 19) and p4 pays 100 plus the draw, while p3 pays a fixed 50.
    const std::vector<Case> cases = {
        {"o_vase_x_p1", {}, 30, "p1"},        // listed: the list's price, whatever the class
        {"o_vase_x_p4_extra", {}, 30, "p4"},
        {"o_lamp_x_p2", {0}, 5, "p2"},        // unlisted p2: 5 to 19
        {"o_lamp_x_p2", {14}, 19, "p2"},
        {"o_lamp_x_p3", {}, 50, "p3"},
        {"o_lamp_x_p4", {0}, 100, "p4"},      // unlisted p4: 100 to 149
        {"o_lamp_x_p4", {49}, 149, "p4"},
        {"o_lamp_x_p1", {}, 0, "p1"},         // unlisted p1 or an unknown class: 0
        {"o_lamp_x_gold", {}, 0, "gold"},
        {"o_vase_x", {}, 0, ""},              // fewer than four parts: no class
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.money));
        player().Statistics.clear();
        THolder<CShopperCardsPanel> panel = Deal({{c.name}});
        // The debug capture counts messages only within this case. ScriptedDrawsLeft being 0 shows
        // that each case used exactly its scripted draws, and none where the list is empty.
        Platform::DebugCapture debug;
        Platform::ScriptRandom(c.draws);
        Pay pay = Collect(*panel, c.name);
        EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
        EXPECT_TRUE(pay.taken);
        EXPECT_EQ(pay.money, c.money);
        EXPECT_EQ(pay.bonus, 0);
        std::vector<std::string> raised;
        for (const auto& [key, stat] : player().Statistics)
            if (stat.Value != 0) raised.push_back(key + "=" + std::to_string(static_cast<int>(stat.Value)));
        // Each case raises its class statistic by one, even for the unknown gold class. A name
        // with no class raises none and reports "no price class" once.
        EXPECT_EQ(raised, std::string(c.statistic).empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{std::string(c.statistic) + "=1"});
        EXPECT_EQ(debug.Count("no price class"), std::string(c.statistic).empty() ? 1 : 0);
    }
}

TEST_F(ShopperCardsPanelTest, TheTimeBonusFollowsTheTableAndFiveInARowCountTrophyTwo) {
    // Traced through the cases, up to 15 s pays 20 percent of 30, which is 6, and 16 to 45 s pays
    // 10 percent, which is 3. 15.5 s falls in neither range and pays 0.
    CGameData::Instance().Gameplay.CardTips = {{15, 20, 0}, {45, 10, 16}};
    struct Case {
        float seconds;
        float bonus;  // of a 30 money card
        int fastTrophy;
    };
    // Four fast cards, a slow one (streak restarts), then five fast ones.
    const std::vector<Case> cases = {{0, 6, 0},  {15, 6, 0},  {16, 3, 0}, {45, 3, 0}, {15.5f, 0, 0},
                                     {30, 3, 0}, {2, 6, 0},   {3, 6, 0},  {4, 6, 0},  {5, 6, 1},
                                     {6, 6, 1}};
    THolder<CShopperCardsPanel> panel(new CShopperCardsPanel(places));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        THolder<TestCard> card = Card(*panel, {"o_vase_x_p1"});
        panel->Update(1.0f);  // clears the last card and shows this one
        // AddTime gives the card its elapsed time directly, after the Update that showed it.
        card->AddTime(c.seconds);
        Pay pay = Collect(*panel, "o_vase_x_p1");
        EXPECT_EQ(pay.money, 30);
        EXPECT_FLOAT_EQ(pay.bonus, c.bonus);
        EXPECT_EQ(TrophyCount(Trophy::BonusCardsInARow), c.fastTrophy);
    }
}

TEST_F(ShopperCardsPanelTest, CardsCompletedInPlaceOrderCountTrophyThirty) {
    // GetSlotPosition inverts kSlotOfPosition for all five slots.
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(kSlotOfPosition[CShopperCardsPanel::GetSlotPosition(slot)], slot);
    std::vector<std::vector<std::string>> cards;
    for (int i = 0; i < 12; ++i) cards.push_back({"c_" + std::to_string(i) + "_x_p1"});
    THolder<CShopperCardsPanel> panel = Deal(cards);
    // 2, 3, 1 restart the count; 1, 2, 3, 4, 5 then reach four steps.
    for (int position : {2, 3, 1, 2, 3, 4}) CompleteAt(*panel, position);
    // Positions 2 and 3, then a drop back to 1, restart the count. 1, 2, 3, 4 have not yet reached
    // the trophy.
    EXPECT_EQ(TrophyCount(Trophy::CardsInPlaceOrder), 0);
    CompleteAt(*panel, 5);
    EXPECT_EQ(TrophyCount(Trophy::CardsInPlaceOrder), 1);
    CompleteAt(*panel, 1);
    // Going from 5 back to 1 adds nothing more.
    EXPECT_EQ(TrophyCount(Trophy::CardsInPlaceOrder), 1);
}

TEST_F(ShopperCardsPanelTest, EveryCompletionCountsTrophy29OncePerClassPastTwenty) {
    // p2 starts at 25, already past twenty, and p4 starts one short.
    player().Statistic("p2").Value = 25;
    player().Statistic("p4").Value = 19;
    THolder<CShopperCardsPanel> panel = Deal({{"o_vase_x_p1"}, {"o_vase_x_p4"}, {"o_vase_x_p1"}});
    Collect(*panel, "o_vase_x_p1");
    EXPECT_EQ(TrophyCount(Trophy::TwentyCardsOfAPriceClass), 1);
    Collect(*panel, "o_vase_x_p4");  // p4 reaches 20
    // Each completion adds one for every class at 20 or above, counted after its own raise. The
    // first p1 gives 1 for p2, p4 reaching 20 gives 2 more for 3, and the last p1 adds 2 for 5.
    EXPECT_EQ(TrophyCount(Trophy::TwentyCardsOfAPriceClass), 3);
    Collect(*panel, "o_vase_x_p1");
    EXPECT_EQ(TrophyCount(Trophy::TwentyCardsOfAPriceClass), 5);
}

TEST_F(ShopperCardsPanelTest, TheCardUnderThePointIsTheOnlyOneLit) {
    std::vector<THolder<TestCard>> cards;
    THolder<CShopperCardsPanel> panel = Deal({{"a"}, {"b"}, {"c"}}, &cards);
    EXPECT_EQ(panel->GetCardAtPos(Vector2(-200, 300)).Get(), cards[1].Get());
    // Card 1 spans x -250 to -150 and card 0 spans -450 to -350, so x -300 lies in the gap and
    // finds no card.
    EXPECT_FALSE(panel->GetCardAtPos(Vector2(-300, 300)));

    panel->HighlightCardAt(Vector2(-200, 300));
    // The card under the point has its plate raised to 0.5.
    EXPECT_FLOAT_EQ(cards[1]->View().plate->GetAlpha(), 0.5f);
    // (0, 310) lies within card 3's 40 px height, so card 3 lights and card 2's plate returns to
    // 0.
    panel->HighlightCardAt(Vector2(0, 310));
    EXPECT_FLOAT_EQ(cards[1]->View().plate->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(cards[2]->View().plate->GetAlpha(), 0.5f);
    panel->HighlightCardAt(Vector2(-300, 300));
    panel->HighlightCardAt(Vector2(0, 310));
    // After a point over nothing and another lit card, ClearHighlights sets every plate back to 0.
    panel->ClearHighlights();
    for (const auto& card : cards) EXPECT_FLOAT_EQ(card->View().plate->GetAlpha(), 0.0f);
}

TEST_F(ShopperCardsPanelTest, FewerThanFivePlacesGiveThatManySlotsAndAReport) {
    Platform::DebugCapture debug;
    // Only three places are passed, so the panel makes three slots and writes one debug report.
    places.resize(3);
    std::vector<THolder<TestCard>> cards;
    THolder<CShopperCardsPanel> panel = Deal({{"a"}, {"b"}, {"c"}, {"d"}}, &cards);
    EXPECT_EQ(panel->GetSlots().size(), 3u);
    EXPECT_EQ(debug.Count("3 card places given"), 1);
    // The fourth card has no slot, and like an unplaced card in the first test, its item reads as
    // found.
    EXPECT_TRUE(cards[3]->GetItems()[0]->IsFound());
    EXPECT_EQ(panel->GetCardsLeft(), 4);
}

}  // namespace
