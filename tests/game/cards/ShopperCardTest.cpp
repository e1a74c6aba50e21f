/*
 * Checks shopper cards built from one card element of a level file: price, icon number, captions
 * and item names, with read errors raised as XML exceptions that carry the file and the bad or
 * missing field. A card in play gets a view inside a parent container, has item objects added and
 * then has its caption updated. Finding an item by name removes the first item with that name and
 * moves the shown caption toward the first one, and the card completes when no items remain. The
 * fixture resets framework state, game data and profiles both before and after each test, so that
 * players and rewards set in one test do not leak into the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Xml/XmlDocument.h"
#include "core/fonts/Label.h"
#include "game/cards/ShopperCard.h"
#include "game/cards/ShopperCardData.h"
#include "game/cards/SpecialShopperCard.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "support/Box.h"
#include "support/FrameworkState.h"
#include "support/TestSupport.h"

namespace {

using Core::THolder;
using Core::Xml::CDocument;
using Core::Xml::CXmlException;

// A card view with a caption label and a 100 × 40 plate whose top-left
// corner is at (200, 300).
class TestCardView : public CShopperCardBaseAnim {
public:
    // The label is a child of the view, so the caption can be read back. The plate's top-left
    // corner works out as 250 − 100/2 = 200 and 320 − 40/2 = 300, the point ClaimItem later aims
    // items at.
    TestCardView() {
        label = Core::CLabel::CreateEmpty();
        AddChild(label);
        AddChild(TestSupport::Box::Create(250, 320, 100, 40));
    }
    THolder<Core::CLabel> GetCaptionLabel() override { return label; }
    THolder<Core::CLabel> label;
};

class TestCard : public CShopperCard {
public:
    using CShopperCard::CShopperCard;
    // Installs the test view in place of the regular one, so Shown and the target-point checks see
    // a known label and plate.
    void CreateView(THolder<Core::CContainer> parent) override {
        m_view = new TestCardView;
        parent->AddChild(m_view);
    }
    // Reads the caption from the view's label, so it needs CreateView to have run.
    std::wstring Shown() { return m_view->GetCaptionLabel()->GetText(); }
};

class ShopperCardTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root{dir.Path()};

    void SetUp() override {
        TestSupport::ResetFrameworkState();
        CGameData::Instance() = CGameData();
        CProfileManager::ResetForTests();
    }
    void TearDown() override {
        // Destroys the parent, which takes with it the card views the test created, before the
        // state is reset.
        parent->Destroy();
        TestSupport::ResetFrameworkState();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
    }

    // The data of the one card element of a level file.
    THolder<CShopperCardData> ReadCard(const std::string& card) {
        dir.Write("Level.xml", "<Data><ShopperCards>" + card + "</ShopperCards></Data>");
        CDocument doc = CDocument::Load("Level.xml");
        // Wraps the element in a ShopperCards list and reads its first child. The file is written
        // and loaded under the same name that the error cases expect back from File().
        return THolder<CShopperCardData>(new CShopperCardData(doc.Root().FirstChild("ShopperCards").FirstChild()));
    }

    // Cards match items by object name only, so two objects with one name count as the same item.
    static THolder<CISpyGameObject> Item(const std::string& name) {
        THolder<CISpyGameObject> item = CISpyGameObject::Create();
        item->SetObjectName(name);
        return item;
    }

    // A card in play: its view in a parent, its items added, its caption shown.
    THolder<TestCard> MakeCard(const std::string& captions, const std::vector<THolder<CISpyGameObject>>& items) {
        // The price and the "unused" item only satisfy the reader, which rejects a card without
        // items. The items the card tracks are the objects passed to AddItem.
        THolder<TestCard> card(new TestCard(ReadCard("<Card Price=\"12.5\" IconID=\"3\"><Captions>" + captions +
                                                     "</Captions><Items><I>unused</I></Items></Card>")));
        card->CreateView(parent);
        for (const auto& item : items) card->AddItem(item);
        // The caption depends on how many items remain, so it is updated after all items are
        // added. With n items left, the caption shown is number min(n, count), counted from 1, and
        // the first caption when none remain. For example, three items and three captions show
        // "three".
        card->UpdateCaption();
        return card;
    }

    THolder<Core::CContainer> parent = Core::CContainer::Create();
};

TEST_F(ShopperCardTest, ReadsACardOrRejectsItWithTheWrappersError) {
    struct Case {
        const char* name;
        std::string card;
        const char* reason;  // a word of the error, or null for a card
    };
    const std::string items = "<Items><I>i_vase_a1_p1</I><Item>i_cup_a2_p2</Item></Items>";
    const std::string captions = "<Captions><C>Caf\xC3\xA9</C><C>Two</C></Captions>";
    // The valid card mixes <I> and <Item> tags, and both are read as items. Its UTF-8 caption
    // "Café" must come back as the wide string L"Café". Each error case expects its field's name
    // in the reason, and an empty Captions element reports a missing "caption".
    const Case cases[] = {
        {"valid", "<Card Price=\"30.5\" IconID=\"7\">" + captions + items + "</Card>", nullptr},
        {"no price", "<Card IconID=\"7\">" + captions + items + "</Card>", "Price"},
        {"no icon", "<Card Price=\"30\">" + captions + items + "</Card>", "IconID"},
        {"no captions", "<Card Price=\"30\" IconID=\"7\">" + items + "</Card>", "Captions"},
        {"no items", "<Card Price=\"30\" IconID=\"7\">" + captions + "</Card>", "Items"},
        {"price not a number", "<Card Price=\"cheap\" IconID=\"7\">" + captions + items + "</Card>", "Price"},
        {"icon not a number", "<Card Price=\"30\" IconID=\"x\">" + captions + items + "</Card>", "IconID"},
        {"item without text", "<Card Price=\"30\" IconID=\"7\">" + captions + "<Items><I>a</I><I/></Items></Card>",
         "Items"},
        {"caption without text", "<Card Price=\"30\" IconID=\"7\"><Captions><C></C></Captions>" + items + "</Card>",
         "Captions"},
        {"no caption", "<Card Price=\"30\" IconID=\"7\"><Captions/>" + items + "</Card>", "caption"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.reason) {
            THolder<CShopperCardData> data = ReadCard(c.card);
            EXPECT_EQ(data->GetPrice(), 30.5f);
            EXPECT_EQ(data->GetIconNumber(), 7);
            EXPECT_EQ(data->GetCaptions(), (std::vector<std::wstring>{L"Caf\u00E9", L"Two"}));
            EXPECT_EQ(data->GetItems(), (std::vector<std::string>{"i_vase_a1_p1", "i_cup_a2_p2"}));
            continue;
        }
        try {
            ReadCard(c.card);
            // Reached only when the read did not throw.
            ADD_FAILURE() << "no error";
        } catch (const CXmlException& e) {
            EXPECT_EQ(e.File(), "Level.xml");
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
        }
    }
}

TEST_F(ShopperCardTest, TheRegularViewStartsFoldedAndTransparentTheSpecialOneShowsAtOnce) {
    const std::string element = "<Card Price=\"1\" IconID=\"0\"><Captions><C>one</C><C>two</C></Captions>"
                                "<Items><I>a</I></Items></Card>";
    parent->SetLayer(10);

    THolder<CShopperCard> regular(new CShopperCard(ReadCard(element)));
    // A card has no view until CreateView runs.
    EXPECT_FALSE(regular->GetView());
    regular->CreateView(parent);
    THolder<CShopperCardBaseAnim> view = regular->GetView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetParent(), parent);
    // The regular view sits 4 layers above the parent (10 → 14) and starts fully transparent. It
    // plays the timeline range 0 to 0.45 once, with a loop count of 0.
    EXPECT_EQ(view->GetLayer(), 14);
    EXPECT_EQ(view->GetAlpha(), 0.0f);
    EXPECT_TRUE(view->IsPlaying());  // folding: the first segment of its timeline
    EXPECT_EQ(view->GetRangeStart(), 0.0f);
    EXPECT_EQ(view->GetRangeEnd(), 0.45f);
    EXPECT_EQ(view->GetLoopCount(), 0);
    regular->AddItem(Item("a"));
    regular->UpdateCaption();
    EXPECT_EQ(view->GetCaptionLabel()->GetText(), L"one");

    THolder<CShopperCard> special(new CSpecialShopperCard(ReadCard(element)));
    special->CreateView(parent);
    view = special->GetView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetParent(), parent);
    // The special view takes the parent's own layer and starts opaque, visible and still.
    EXPECT_EQ(view->GetLayer(), 10);
    EXPECT_EQ(view->GetAlpha(), 1.0f);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FALSE(view->IsPlaying());
    special->UpdateCaption();
    // With no items added and two captions, the rule above gives the first caption.
    EXPECT_EQ(view->GetCaptionLabel()->GetText(), L"one");
}

TEST_F(ShopperCardTest, ShowsOneCaptionLessPerFindUntilComplete) {
    auto vase = Item("vase"), cup = Item("cup"), lamp = Item("lamp");
    THolder<TestCard> card = MakeCard("<C>one</C><C>two</C><C>three</C>", {vase, cup, lamp});
    EXPECT_EQ(card->Shown(), L"three");

    EXPECT_TRUE(card->CollectItem(Item("cup")));  // matched by name, not by object
    EXPECT_EQ(card->Shown(), L"two");
    EXPECT_FALSE(card->IsCompleted());
    EXPECT_TRUE(card->CollectItem(lamp));
    EXPECT_EQ(card->Shown(), L"one");
    EXPECT_TRUE(card->CollectItem(vase));
    EXPECT_EQ(card->Shown(), L"one");
    EXPECT_EQ(card->GetCaption(), L"one");
    EXPECT_TRUE(card->IsCompleted());
    // A find after completion returns false, and the card stays completed.
    EXPECT_FALSE(card->CollectItem(vase));
    EXPECT_TRUE(card->IsCompleted());
}

TEST_F(ShopperCardTest, ANameListedTwiceNeedsTwoFinds) {
    auto vase = Item("vase");
    // The vase object is listed twice, so the card holds three items. Each find removes only the
    // first entry whose name matches.
    THolder<TestCard> card = MakeCard("<C>one</C><C>two</C>", {vase, Item("cup"), vase});
    EXPECT_FALSE(card->CollectItem(Item("lamp")));
    EXPECT_EQ(card->GetItems().size(), 3u);

    EXPECT_TRUE(card->CollectItem(vase));
    ASSERT_EQ(card->GetItems().size(), 2u);
    EXPECT_EQ(card->GetItems()[0]->GetObjectName(), "cup");  // the first "vase" went
    EXPECT_TRUE(card->CollectItem(Item("cup")));
    EXPECT_FALSE(card->IsCompleted());
    EXPECT_TRUE(card->CollectItem(vase));
    EXPECT_TRUE(card->IsCompleted());
}

TEST_F(ShopperCardTest, TheCaptionIndexStopsAtTheLastCaption) {
    THolder<TestCard> card = MakeCard("<C>one</C><C>two</C>", {Item("a"), Item("b"), Item("c")});
    EXPECT_EQ(card->Shown(), L"two");
    card->CollectItem(Item("a"));
    EXPECT_EQ(card->Shown(), L"two");
    card->CollectItem(Item("b"));
    EXPECT_EQ(card->Shown(), L"one");
}

TEST_F(ShopperCardTest, ClaimPointsTheFoundItemAtTheViewAndRemovesNothing) {
    auto vase = Item("vase");
    THolder<TestCard> card = MakeCard("<C>one</C><C>two</C>", {vase, Item("cup")});
    auto found = Item("vase");
    // Claiming only aims the found object at the plate corner. The card's own vase, its item list
    // and its caption stay unchanged.
    EXPECT_TRUE(card->ClaimItem(found));
    EXPECT_EQ(found->GetTargetPoint(), Core::Vector2(200, 300));
    EXPECT_EQ(vase->GetTargetPoint(), Core::Vector2(0, 0));
    EXPECT_EQ(card->GetItems().size(), 2u);
    EXPECT_EQ(card->Shown(), L"two");

    auto stranger = Item("lamp");
    EXPECT_FALSE(card->ClaimItem(stranger));
    EXPECT_EQ(stranger->GetTargetPoint(), Core::Vector2(0, 0));
}

TEST_F(ShopperCardTest, ACardWithoutItemsIsNeverCompletedByAFind) {
    // Zero remaining items alone does not complete a card: only a successful find can.
    THolder<TestCard> card = MakeCard("<C>one</C><C>two</C>", {});
    EXPECT_EQ(card->Shown(), L"one");
    EXPECT_FALSE(card->CollectItem(Item("vase")));
    EXPECT_FALSE(card->ClaimItem(Item("vase")));
    EXPECT_FALSE(card->IsCompleted());
}

TEST_F(ShopperCardTest, ActivatesAndAimsItsItems) {
    auto vase = Item("vase"), cup = Item("cup"), other = Item("lamp");
    THolder<TestCard> card = MakeCard("<C>one</C><C>two</C>", {vase, cup});
    // Activation marks every card item as not found, while an item outside the card keeps the
    // found state a new item starts with. The target is then set on each card item.
    card->ActivateItems();
    card->SetItemsTarget(7, -3);
    for (const auto& item : {vase, cup}) {
        EXPECT_FALSE(item->IsFound());
        EXPECT_EQ(item->GetTargetPoint(), Core::Vector2(7, -3));
    }
    EXPECT_TRUE(other->IsFound());
}

TEST_F(ShopperCardTest, KeepsItsNumberTimeAndPrice) {
    THolder<TestCard> card = MakeCard("<C>one</C>", {Item("a")});
    // The number starts at 0 and the elapsed time sums every AddTime. The price is the element's
    // 12.5.
    EXPECT_EQ(card->GetNumber(), 0);
    EXPECT_EQ(card->GetElapsedTime(), 0.0f);
    card->SetNumber(4);
    card->AddTime(0.5f);
    card->AddTime(0.25f);
    EXPECT_EQ(card->GetNumber(), 4);
    EXPECT_EQ(card->GetElapsedTime(), 0.75f);
    EXPECT_EQ(card->GetPrice(), 12.5f);
}

TEST_F(ShopperCardTest, AFindEarnsTheRewardOfThePlayersLevel) {
    // Each row reads {Last, First, reward}, and every case fits a player level of completed + 1.
    // So 0 and 2 map to levels 1 and 3 and get 10, while 3 and 5 map to 4 and 6 and get 20. Level
    // 6 also lies in the 99 row, yet 20 is returned, so the earlier row wins. Levels 7 and 0 are
    // in no row and give 0.
    CGameData::Instance().Gameplay.SpecialCardRewards = {{/*Last*/ 3, /*First*/ 1, 10.0f}, {6, 4, 20.0f},
                                                          {6, 5, 99.0f}};
    CSaveData& saved = CGameData::Instance().SaveData;
    // A current player name is set before the profile's current player is used.
    saved.CurrentPlayerName = L"Ann";
    THolder<TestCard> card = MakeCard("<C>one</C>", {Item("a")});
    const std::pair<int, float> cases[] = {{0, 10.0f}, {2, 10.0f}, {3, 20.0f}, {5, 20.0f}, {6, 0.0f}, {-1, 0.0f}};
    for (auto [completed, reward] : cases) {
        CProfileManager::Instance().GetCurrentPlayer().RegularLevelsCompleted = completed;
        EXPECT_EQ(card->GetItemReward(), reward) << completed << " levels completed";
    }
}

}  // namespace
