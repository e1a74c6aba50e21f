/*
 * Tests the regular and special shopper-card strategies on a board built from level files that the
 * test writes itself. The fixture puts five HUD places and a centre place into a container.
 * WriteLevel writes the scene, data and level files from an item list and card XML. StartRegular
 * or StartSpecial then starts the strategy next to a recorder that logs card, hint, win and money
 * events, and clears the log so each test sees only its own events. The tests check how many cards
 * are dealt, that bad data is refused, the pay for a card, HUD clicks and when each level is won.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "anims/gamehud/Gauges.h"
#include "anims/gamehud/ShopperCards.h"
#include "anims/hud/Places.h"
#include "core/render/TextureResource.h"
#include "core/Xml/XmlException.h"
#include "registry/TextureCatalogue.h"
#include "ispy/strategies/ShopperCardsStrategy.h"
#include "ispy/strategies/SpecialShopperCardsStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Recorder;

namespace {

using Strings = std::vector<std::string>;

// A card of one item each, priced as given.
std::string Cards(const char* list, const Strings& items, const std::string& price = "30") {
    // For example, Cards("L", {"a", "b"}) gives <L> followed by two Card elements, each holding
    // one item, with the same price and icon 0, then </L>. An empty item list gives only the open
    // and close tags.
    std::string xml = std::string("<") + list + ">";
    for (const std::string& item : items)
        xml += "<Card Price=\"" + price + "\" IconID=\"0\"><Captions><C>c</C></Captions><Items><I>" + item +
               "</I></Items></Card>";
    return xml + "</" + list + ">";
}

// Its members are built once per test, and the strategies are built afresh each time StartRegular
// or StartSpecial runs.
class CardStrategyTest : public BoardTest {
protected:
    Core::THolder<Core::CContainer> hud = Core::CContainer::Create();
    // These are the five HUD places that the regular strategy fills with cards, left to right.
    Anims::PartList places;
    Core::THolder<Anims::CitemsCountAnim> counter = Anims::CitemsCountAnim::Create();
    // This is the place under which the special strategy shows its single card.
    Core::THolder<Anims::CPlace> centre = Anims::CPlace::Create();
    Core::THolder<CShopperCardsStrategy> cards;
    Core::THolder<CSpecialShopperCardsStrategy> special;
    Core::THolder<IspyTest::RecordingStrategy> events;

    void SetUp() override {
        BoardTest::SetUp();
        // The card plates take clicks.
        Textures::Ui_ISpyScreen_CopperPlate =
            Core::CTextureResource::Create(8, 8, Core::Rect(), Core::CTextureResource::HitRect);
        // This lays the places at x = -400, -200, 0, 200, 400 and y = 300.
        for (int i = 0; i < 5; ++i) {
            auto place = Anims::CPlace::Create();
            place->SetPosition(-400.0f + 200.0f * i, 300);
            hud->AddChild(place);
            places.push_back(place);
        }
        hud->AddChild(centre);
    }
    // This clears the plate texture that SetUp installed and destroys the container holding the
    // places and centre, along with the counter.
    void TearDown() override {
        BoardTest::TearDown();
        Textures::Ui_ISpyScreen_CopperPlate = nullptr;
        hud->Destroy();
        counter->Destroy();
    }
    // Items(3) gives i_item0_a1_p1, i_item1_a1_p1 and i_item2_a1_p1.
    static Strings Items(int count, const std::string& prefix = "i_item") {
        Strings items;
        for (int i = 0; i < count; ++i) items.push_back(prefix + std::to_string(i) + "_a1_p1");
        return items;
    }
    // Each item becomes a scene layer spaced 10 apart by index and a clickable game object.
    // cardLists goes into the data file, and levelAttributes follows LevelType in the level file.
    void WriteLevel(const Strings& items, const std::string& cardLists, const std::string& levelAttributes = "",
                    const char* levelType = "LT_RegularLevel") {
        std::vector<TestSupport::LevelLayer> layers;
        std::vector<TestSupport::LevelObject> objects;
        for (std::size_t i = 0; i < items.size(); ++i) {
            layers.push_back({items[i], 5, 10.0f * static_cast<float>(i), 20});
            objects.push_back({items[i], {"ClickableObject", "GameObject"}});
        }
        files.WriteScene(layers);
        files.WriteData(objects, "", cardLists);
        files.WriteLevel("LevelType=\"" + std::string(levelType) + "\" " + levelAttributes);
    }
    // The recorder named R logs only the five listed events, without update entries. The log is
    // cleared after the start, so events raised while starting are never compared.
    void StartRegular() {
        cards = Core::THolder<CShopperCardsStrategy>(new CShopperCardsStrategy(places, counter));
        events = Recorder("R", {BE_CardItemFound, BE_Code15, BE_Code21, BE_LevelComplete, BE_AddMoney}, log);
        events->logUpdates = false;
        StartLevel({cards, events});
        log.clear();
    }
    void StartSpecial() {
        special = Core::THolder<CSpecialShopperCardsStrategy>(new CSpecialShopperCardsStrategy(centre));
        events = Recorder("R", {BE_CardItemFound, BE_Code15, BE_Code21, BE_LevelComplete, BE_AddMoney}, log);
        events->logUpdates = false;
        StartLevel({special, events});
        log.clear();
    }
    // This clicks the scene object of that name, as the player would.
    void Find(const std::string& name) { board->SendEvent(BE_ItemClicked, CBoardValueData(Object(name))); }
    // This is the count of finds the profile's level request holds; it also counts finds that no
    // card wanted.
    static int32_t Found() { return CProfileManager::Instance().GetLevelRequest().FirstValue; }
};

// By completed regular levels: 0 deals 10 cards, 39 deals 15 and 40 deals 20. The Test_1_1 command
// line deals all 25, and 3 items deal only 3.
TEST_F(CardStrategyTest, ARegularLevelDealsTenFifteenOrTwentyCardsByProgress) {
    struct Case {
        int completed;
        const char* commandLine;
        int ordinary;
        int dealt;
    } cases[] = {
        {0, "", 25, 10}, {39, "", 25, 15}, {40, "", 25, 20},
        {40, "Test_1_1", 25, 25},  // a test run deals every card
        {0, "", 3, 3},             // fewer than wanted: those there are
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.completed);
        // This ends the previous case's level before writing new files. The command line is set in
        // every case, so Test_1_1 does not carry into later ones.
        EndLevel();
        Player().RegularLevelsCompleted = c.completed;
        CProfileManager::Instance().GetCommandLine() = c.commandLine;
        const Strings items = Items(c.ordinary);
        WriteLevel(items, Cards("ShopperCards", items));
        StartRegular();
        EXPECT_EQ(cards->GetTotal(), c.dealt);
        EXPECT_EQ(cards->GetRemaining(), c.dealt);
        EXPECT_EQ(Found(), 0);
        EXPECT_EQ(cards->GetRecordBudget(), CShopperCardsStrategy::RecordBudget);
        // The first update fills the five places; the panel joins the board.
        board->Update(0.1f);
        // The panel only joins the board's root on the first update, not at the start.
        EXPECT_EQ(cards->GetPanel()->GetRootContainer()->GetParent(), board->GetRoot());
        EXPECT_EQ(board->GetState(), BS_Playing);
    }
}

// An absent list and a card naming an item the level lacks both throw a CXmlException whose file
// is the level's data file.
TEST_F(CardStrategyTest, BadCardDataRefusesTheLevelNamingTheDataFile) {
    const Strings items = Items(2);
    const std::string cases[] = {
        "",                                          // no "ShopperCards"
        Cards("ShopperCards", {"i_missing_a1_p1"}),  // no card of an item of the level
    };
    for (const std::string& lists : cases) {
        EndLevel();
        WriteLevel(items, lists);
        try {
            StartRegular();
            // This is reached only when StartRegular did not throw.
            ADD_FAILURE() << "accepted: " << lists;
        } catch (const Core::Xml::CXmlException& error) {
            EXPECT_EQ(error.File(), TestSupport::LevelFiles::DataFile);
        }
    }
}

TEST_F(CardStrategyTest, CompletingACardReportsItsPayAndRecordsTheFind) {
    // The price file sets item0 to 12, and that value is expected both in the pay and in the level
    // stats.
    dir.Write("Texts/itemsPrices.xml", "<Prices><I name=\"item0\" price=\"12\"/></Prices>");
    CProfileManager::Instance().LoadItemPrices();
    const Strings items = Items(3);
    WriteLevel(items, Cards("ShopperCards", items));
    StartRegular();
    board->Update(0.1f);
    // The object's position is read before the find, for comparison with the point of the reported
    // value.
    const Core::Vector2 where = Object("i_item0_a1_p1")->GetPosition();

    Find("i_item0_a1_p1");
    ASSERT_EQ(events->values.size(), 1u);
    // Log entries are the recorder's name followed by the event's number.
    EXPECT_EQ(log, (IspyTest::Log{"R 19"}));
    const CBoardValueData& paid = events->values[0];
    EXPECT_EQ(paid.point, where);
    ASSERT_EQ(paid.extras.size(), 2u);
    EXPECT_EQ(paid.extras[0]->number, 12.0f);
    const auto& found = board->GetLevelStats();
    ASSERT_EQ(found.size(), 1u);
    // The stats name item0 comes from the object name i_item0_a1_p1.
    EXPECT_EQ(found[0].Name, L"item0");
    EXPECT_EQ(found[0].Value, 12);
    // One recorded find uses one unit of the record budget.
    EXPECT_EQ(cards->GetRecordBudget(), CShopperCardsStrategy::RecordBudget - 1);
    EXPECT_EQ(Found(), 1);

    // A find no shown card wants pays nothing but still counts.
    log.clear();
    // The same object clicked again: the card that wanted it is done, so no event is logged, yet
    // Found still rises to 2.
    board->SendEvent(BE_ItemClicked, CBoardValueData(Object("i_item0_a1_p1")));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Found(), 2);
}

TEST_F(CardStrategyTest, AHudClickOnACardNamesItsFirstItemElsewhereNothing) {
    const Strings items = Items(2);
    WriteLevel(items, Cards("ShopperCards", items));
    StartRegular();
    // A second of frames lets the shown cards unfold, so their views sit at their final places.
    RunFrames(1.0f);  // the shown cards unfold
    const auto& slots = cards->GetPanel()->GetSlots();
    Core::THolder<CShopperCard> shown;
    for (const auto& slot : slots)
        if (slot->GetCard()) shown = slot->GetCard();
    ASSERT_TRUE(shown);
    const Core::Vector2 onCard = shown->GetView()->LocalToWorld({0, 0});

    // A click on the card's view logs event 15 naming its first item, with the view's position as
    // an extra. A click far off at (3000, 3000) logs event 21.
    board->SendEvent(BE_HudClicked, CBoardValueData(onCard));
    board->SendEvent(BE_HudClicked, CBoardValueData(Core::Vector2(3000, 3000)));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "R 15 " + shown->GetItems().front()->GetObjectName());
    ASSERT_EQ(events->values[0].extras.size(), 1u);
    EXPECT_EQ(events->values[0].extras[0]->point, shown->GetView()->GetPosition());
    EXPECT_EQ(log[1], "R 21");
}

// There are 14 items in 7 cards of two items each.
TEST_F(CardStrategyTest, ARegularLevelIsWonOnceItsLastCardPlaceEmpties) {
    // Seven cards of two items: more than the five places, so cards wait
    // for a place and move up as others leave.
    const Strings items = Items(14);
    std::string lists = "<ShopperCards>";
    for (std::size_t c = 0; c < items.size(); c += 2)
        lists += "<Card Price=\"30\" IconID=\"0\"><Captions><C>c</C></Captions><Items><I>" + items[c] + "</I><I>" +
                 items[c + 1] + "</I></Items></Card>";
    WriteLevel(items, lists + "</ShopperCards>");
    StartRegular();
    RunFrames(1.0f);
    // This counts the "R 16" entries, which mark the win.
    auto wonEvents = [&] { return std::count(log.begin(), log.end(), "R 16"); };

    // One card at a time: the level goes on while any card is left.
    for (int completed = 1; completed <= 7; ++completed) {
        Core::THolder<CShopperCard> card;
        for (const auto& slot : cards->GetPanel()->GetSlots())
            if (!card && slot->GetCard() && !slot->GetCard()->IsCompleted()) card = slot->GetCard();
        ASSERT_TRUE(card) << "no card shown after " << completed - 1;
        while (!card->GetItems().empty()) Find(card->GetItems().front()->GetObjectName());
        // A completed card folds away first: its place is still taken.
        board->Update(0.1f);
        EXPECT_EQ(board->GetState(), BS_Playing) << completed;
        EXPECT_EQ(wonEvents(), 0);
        RunFrames(1.0f);
        // After the seventh card, the state is checked only after the loop, since the level is won
        // then.
        if (completed < 7) { EXPECT_EQ(board->GetState(), BS_Playing) << completed; }
    }
    EXPECT_TRUE(cards->GetPanel()->AllSlotsEmpty());
    EXPECT_EQ(board->GetState(), BS_Won);
    EXPECT_EQ(wonEvents(), 1);
    // All 14 items were found, one per find, across the 7 cards.
    EXPECT_EQ(Found(), 14);
    // A won level's rules are no longer updated: the win is reported once.
    RunFrames(1.0f);
    EXPECT_EQ(wonEvents(), 1);
}

TEST_F(CardStrategyTest, TheSpecialCardPaysEachFindAndWinsWhenDone) {
    // This reward, covering First 1 to Last 5, pays 7.5 for each find of the special card.
    CSpecialCardReward reward;
    reward.First = 1;
    reward.Last = 5;
    reward.Money = 7.5f;
    CGameData::Instance().Gameplay.SpecialCardRewards.push_back(reward);
    const Strings items = {"i_a_a1_p1", "i_b_a1_p1", "i_c_a1_p1"};
    // i_c_a1_p1 is excluded, so its object is never made. The unknown name nothing does not make
    // the level refused.
    WriteLevel(items,
               "<SpecialShopperCards><Card Price=\"0\" IconID=\"0\"><Captions><C>c</C></Captions><Items>"
               "<I>i_a_a1_p1</I><I>i_b_a1_p1</I></Items></Card></SpecialShopperCards>",
               "ExcludedItems=\"i_c_a1_p1;nothing\"", "LT_SpecialTaskLevel");
    StartSpecial();
    EXPECT_FALSE(Object("i_c_a1_p1"));
    EXPECT_EQ(special->GetCard()->GetView()->GetParent(), Core::THolder<Core::CContainer>(centre));

    // A hint names the card's first remaining item, i_a_a1_p1.
    board->SendEvent(BE_HintRequested, CBoardValueData());
    EXPECT_EQ(log, (IspyTest::Log{"R 15 i_a_a1_p1"}));
    log.clear();
    Find("i_a_a1_p1");
    // values keeps the hint's value at index 0, so the find's two events sit at indices 1 (number
    // 7.5) and 2 (point, then extras 7.5 and 0).
    EXPECT_EQ(log, (IspyTest::Log{"R 18", "R 19"}));
    ASSERT_EQ(events->values.size(), 3u);
    EXPECT_EQ(events->values[1].number, 7.5f);
    EXPECT_EQ(events->values[2].point, Object("i_a_a1_p1")->GetPosition());
    EXPECT_EQ(events->values[2].extras[0]->number, 7.5f);
    EXPECT_EQ(events->values[2].extras[1]->number, 0.0f);
    EXPECT_EQ(Found(), 1);
    // With one item left, the update keeps the level playing.
    board->Update(0.1f);
    EXPECT_EQ(board->GetState(), BS_Playing);

    log.clear();
    Find("i_b_a1_p1");
    board->Update(0.1f);
    // The last find, then an update, adds the win event 16.
    EXPECT_EQ(log, (IspyTest::Log{"R 18", "R 19", "R 16"}));
    EXPECT_EQ(board->GetState(), BS_Won);
    // The won card's view is a scroll animation that is playing.
    auto scroll = Core::HolderDynamicCast<Anims::CSpecialShoperCardAnim>(special->GetCard()->GetView());
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->IsPlaying());
    // Nothing left: a hint request names nothing.
    log.clear();
    board->SendEvent(BE_HintRequested, CBoardValueData());
    EXPECT_TRUE(log.empty());
}

// The cases are no list, an empty list, and a card whose only item the level lacks; each one
// throws.
TEST_F(CardStrategyTest, ASpecialLevelWithoutACardToPlayIsRefused) {
    const std::string cases[] = {
        "",
        "<SpecialShopperCards/>",
        "<SpecialShopperCards><Card Price=\"0\" IconID=\"0\"><Captions><C>c</C></Captions><Items><I>gone</I>"
        "</Items></Card></SpecialShopperCards>",
    };
    for (const std::string& lists : cases) {
        EndLevel();
        WriteLevel({"i_a_a1_p1"}, lists, "", "LT_SpecialTaskLevel");
        EXPECT_THROW(StartSpecial(), Core::Xml::CXmlException) << lists;
    }
}

}  // namespace
