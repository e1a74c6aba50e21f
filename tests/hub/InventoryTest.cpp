// The inventory: its item rows, the paged tabs with the quest pop-up, and
// the dialog that builds the tabs from the player's found items and hands
// quest items in.

#include <string>
#include <vector>

#include "anims/hud/PopUps.h"
#include "core/actions/ActionWorker.h"
#include "core/fonts/Label.h"
#include "core/sound/GameSound.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/ScreenManager.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "hub/ForSaleItemCellControl.h"
#include "hub/InventoryItemsListCreator.h"
#include "hub/InventoryScreen.h"
#include "hub/MainScreen.h"
#include "hub/QuestItemCellControl.h"
#include "hub/quests/QuestsData.h"
#include "tests/hub/quests/AcceptedQuest.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using Core::HolderDynamicCast;
using Core::THolder;
using Core::Vector2;
using Control = THolder<Core::UI::CControlBase>;

// ForSale leaves the quest flag, done flag and both counts at false and zero. QuestRow sets the
// quest flag and marks the row done once count reaches required: (1, 3) is not done, while (3, 3)
// and (0, 0) are.
CItemCellInfo ForSale(const std::wstring& name, int price) { return {name, price, false, false, 0, 0}; }
CItemCellInfo QuestRow(const std::wstring& name, int reward, int count, int required) {
    return {name, reward, true, count >= required, count, required};
}

class InventoryTest : public AnimsTest::MenuSceneTest {
protected:
    void SetUp() override {
        // The base setup runs first, then the game data, profiles and trophies are reset, so each
        // test starts with no accepted quests and an empty inventory.
        MenuSceneTest::SetUp();
        CGameData::Instance() = CGameData();
        CProfileManager::ResetForTests();
        CTrophies::ResetForTests();
    }
    void TearDown() override {
        // Pending transitions and open screens are dropped first, then the singletons are reset in
        // the reverse order of SetUp, and the base fixture is torn down last.
        CTransitionQueue::Instance().Clear();
        Core::UI::CScreenManager::Instance().CloseAll();
        CTrophies::ResetForTests();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
        MenuSceneTest::TearDown();
    }

    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }

    // Returns the quest index from the shared fixture. The reward text defaults to "250", which
    // the rows and pop-up show.
    static int Accept(const std::wstring& item, int collected, int required, const std::wstring& reward = L"250") {
        return QuestFixtures::AcceptQuest(item, collected, required, reward);
    }
    // Appends to the current player's inventory in call order. That order decides the order of the
    // rows on the tabs.
    static void Found(const std::wstring& name, int price = 10) { Player().Inventory.push_back({name, price}); }

    // Returns the status of the first state with that index, or -1 when the player has no state
    // for it.
    static int StatusOf(int questIndex) {
        for (const CQuestState& state : Player().QuestStates)
            if (state.QuestIndex == questIndex) return state.Status;
        return -1;
    }

    template <class Row>
    static THolder<Row> RowAt(const THolder<CInventoryItemsListCreator>& builder, std::size_t n) {
        // at() throws when the list is shorter than n. The cast gives an empty holder when the
        // child is not a Row, which the tests check with ASSERT_TRUE.
        return HolderDynamicCast<Row>(builder->GetListControl()->GetChildren().at(n));
    }
    // The midpoint of the rect: for x 0 to 100 and y 0 to 20, this gives (50, 10).
    static Vector2 CentreOf(const Core::Rect& r) { return Vector2((r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2); }
    static Vector2 ButtonCentre(const THolder<CQuestItemCellControl>& row) {
        return CentreOf(row->GetCompleteButton()->GetBounds());
    }
    // The mouse moves to the point and stands there 0.2 seconds.
    void RestAt(const Vector2& at) {
        MouseAt(at.x, at.y, 0.1f);
        MouseAt(at.x, at.y, 0.1f);
        MouseAt(at.x, at.y, 0.1f);
    }

public:
    // Delegate targets that record each call in order; a test checks both the count and the
    // arguments.
    void OnRest(Control row) { rests.push_back(row); }
    void OnHandIn(Control button, int questIndex) { handIns.emplace_back(button, questIndex); }
    void OnMoney(int amount) { paid.push_back(amount); }

protected:
    // Counts the live channels for a sound name, so a sound played once reads 1.
    static int Plays(const std::string& name) {
        return static_cast<int>(Core::CGameSound::Instance().GetChannels(name).size());
    }
    // The event is invoked directly at (0, 0), with no hit test or enabled check here. When a
    // second click adds no second hand-in, that refusal comes from the handler.
    static void Click(const Control& button) { button->GetClickEvent().Invoke(button, Vector2(0, 0), 1); }

    std::vector<Control> rests;
    std::vector<std::pair<Control, int>> handIns;
    std::vector<int> paid;
};

TEST_F(InventoryTest, ForSaleRowsStackInRecordOrderAndShowRareItemsAfterTheName) {
    auto builder = CInventoryItemsListCreator::Create({ForSale(L"Cup", 99), ForSale(L"Vase", 100), ForSale(L"Cup", 99)},
                                                      false);
    auto list = builder->GetListControl();
    ASSERT_EQ(list->GetChildren().size(), 3u);
    ASSERT_EQ(list->GetChildControls().size(), 3u);
    // Rows sit 20 apart in record order, so y is 0, 20 and 40; the duplicate Cup gets a row of its
    // own.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(list->GetChildren()[i]->GetPosition(), Vector2(0, 20.0f * i)) << i;
    EXPECT_EQ(list->GetPosition(), Vector2(0, 0));

    auto cheap = RowAt<CForSaleItemCellControl>(builder, 0);
    auto rare = RowAt<CForSaleItemCellControl>(builder, 1);
    ASSERT_TRUE(cheap && rare);
    EXPECT_EQ(cheap->GetNameLabel()->GetText(), L"Cup");
    EXPECT_EQ(cheap->GetPriceLabel()->GetText(), L"99");
    EXPECT_EQ(rare->GetPriceLabel()->GetText(), L"100");
    EXPECT_EQ(RowAt<CForSaleItemCellControl>(builder, 2)->GetNameLabel()->GetText(), L"Cup");

    const float cheapEnd = cheap->GetNameLabel()->GetPosition().x + cheap->GetNameLabel()->GetBounds().GetWidth();
    EXPECT_EQ(cheap->GetRareItemLabel()->GetAlpha(), 0);
    // With no rare label, the dots start 10 past the name's end.
    EXPECT_FLOAT_EQ(cheap->GetDotsLabel()->GetPosition().x, cheapEnd + 10);

    const float rareEnd = rare->GetNameLabel()->GetPosition().x + rare->GetNameLabel()->GetBounds().GetWidth();
    auto rareLabel = rare->GetRareItemLabel();
    EXPECT_EQ(rareLabel->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(rareLabel->GetPosition().x, rareEnd + 10);
    // With the rare label, the dots start at the name's end + 10 + the label's width + 5.
    EXPECT_FLOAT_EQ(rare->GetDotsLabel()->GetPosition().x, rareEnd + 10 + rareLabel->GetBounds().GetWidth() + 5);
    EXPECT_FALSE(builder->GetFirstCompleteButton());

    // An empty record list builds a list with no children.
    auto empty = CInventoryItemsListCreator::Create({}, false);
    EXPECT_TRUE(empty->GetListControl()->GetChildren().empty());
}

TEST_F(InventoryTest, QuestRowsShowProgressUntilDoneAndEnableTheButtonOnceDone) {
    const int lamp = Accept(L"Lamp", 1, 3);
    const struct {
        const char* name;
        CItemCellInfo record;
        bool questText;
        // The progress text is "1/3", or "1 of 3 found" in quest-text mode. It is hidden when the
        // row is done or when only one item is asked for.
        const wchar_t* progress;  // null: hidden
        bool enabled;
        int questIndex;
    } cases[] = {
        {"lacking", QuestRow(L"Lamp", 250, 1, 3), false, L"1/3", false, lamp},
        {"lacking, quest text", QuestRow(L"Lamp", 250, 1, 3), true, L"1 of 3 found", false, lamp},
        {"done", QuestRow(L"Lamp", 250, 3, 3), false, nullptr, true, lamp},
        {"one asked for", QuestRow(L"Lamp", 250, 0, 1), false, nullptr, false, lamp},
        {"no accepted quest", QuestRow(L"Rope", 250, 3, 3), false, nullptr, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto builder = CInventoryItemsListCreator::Create({c.record}, c.questText);
        auto row = RowAt<CQuestItemCellControl>(builder, 0);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->GetPriceLabel()->GetText(), L"250");
        // A record with no accepted quest for its item gets quest index -1, and its button stays
        // disabled even though the counts are complete.
        EXPECT_EQ(row->GetQuestIndex(), c.questIndex);
        auto name = row->GetNameLabel();
        const float nameEnd = name->GetPosition().x + name->GetBounds().GetWidth();
        auto progress = row->GetProgressLabel();
        // The dots start 10 past the name. When progress shows, they move on by its width + 5,
        // matching the rare-label spacing of for-sale rows.
        float dots = nameEnd + 10;
        if (c.progress) {
            EXPECT_EQ(progress->GetText(), c.progress);
            EXPECT_TRUE(progress->IsVisible());
            EXPECT_FLOAT_EQ(progress->GetPosition().x, nameEnd + 10);
            dots += progress->GetBounds().GetWidth() + 5;
        } else {
            EXPECT_FALSE(progress->IsVisible());
            EXPECT_EQ(progress->GetAlpha(), 0);
        }
        EXPECT_FLOAT_EQ(row->GetDotsLabel()->GetPosition().x, dots);
        auto button = row->GetCompleteButton();
        EXPECT_EQ(button->IsEnabled(), c.enabled);
        // The builder reports a row's button as the first complete button only when that button is
        // enabled.
        EXPECT_EQ(builder->GetFirstCompleteButton(), c.enabled ? Control(button) : Control());
    }
}

TEST_F(InventoryTest, ARestOnAnEnabledVisibleHandInButtonAndItsClickReachTheBuilderOnce) {
    const int lamp = Accept(L"Lamp", 3, 3);
    Accept(L"Rope", 1, 3);
    auto builder = CInventoryItemsListCreator::Create(
        {ForSale(L"Cup", 10), QuestRow(L"Lamp", 250, 3, 3), QuestRow(L"Rope", 90, 1, 3)}, false);
    builder->GetCellRestEvent().Add(Core::MakeDelegate(this, &InventoryTest::OnRest));
    builder->GetCellActionEvent().Add(Core::MakeDelegate(this, &InventoryTest::OnHandIn));
    auto list = Hosted(builder->GetListControl());
    list->SetPosition(300, 300);
    auto cup = RowAt<CForSaleItemCellControl>(builder, 0);
    auto done = RowAt<CQuestItemCellControl>(builder, 1);
    auto lacking = RowAt<CQuestItemCellControl>(builder, 2);

    // Neither a for-sale row nor a disabled button raises a rest.
    RestAt(CentreOf(cup->GetNameLabel()->GetBounds()));  // a for-sale row is no quest row
    RestAt(CentreOf(lacking->GetCompleteButton()->GetBounds()));  // disabled
    EXPECT_TRUE(rests.empty());

    RestAt(ButtonCentre(done));
    // Five more frames at the same point add no second rest; one rest is reported per stay.
    for (int i = 0; i < 5; ++i) MouseAt(ButtonCentre(done).x, ButtonCentre(done).y, 0.1f);
    ASSERT_EQ(rests.size(), 1u);
    EXPECT_EQ(rests[0], Control(done));

    // Half faded: the button no longer counts as shown.
    done->SetAlpha(0.5f);
    // Moved by 1 so that a new rest can begin. At half alpha it still raises nothing.
    RestAt(Vector2(ButtonCentre(done).x + 1, ButtonCentre(done).y));
    EXPECT_EQ(rests.size(), 1u);

    auto button = done->GetCompleteButton();
    Click(button);
    // The second click adds no second hand-in, and the button is disabled after the first.
    Click(button);
    ASSERT_EQ(handIns.size(), 1u);
    EXPECT_EQ(handIns[0].first, Control(button));
    EXPECT_EQ(handIns[0].second, lamp);
    EXPECT_FALSE(button->IsEnabled());
}

TEST_F(InventoryTest, TabsPageElevenRowsAtATime) {
    const struct {
        int records, pages;
        const wchar_t* label;
        bool next;
        std::size_t rows;
    } cases[] = {{0, 0, L"Page 1 of 1", false, 0},
                 {11, 1, L"Page 1 of 1", false, 11},
                 {12, 2, L"Page 1 of 2", true, 11},
                 {22, 2, L"Page 1 of 2", true, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        std::vector<CItemCellInfo> records;
        for (int i = 1; i <= c.records; ++i) records.push_back(ForSale(L"Item" + std::to_wstring(i), i));
        auto tab = Hosted(Anims::CForSaleTabAnim::Create());
        tab->SetItems(records);
        EXPECT_EQ(tab->GetPageCount(), c.pages);
        EXPECT_EQ(tab->GetPageLabel()->GetText(), c.label);
        for (auto arrow : {tab->GetPrevButton(), tab->GetNextButton()}) {
            // Each disabled arrow has progress 1. The next arrow is skipped only when a second
            // page enables it.
            if (arrow == tab->GetNextButton() && c.next) continue;
            EXPECT_FALSE(arrow->IsEnabled());
            EXPECT_FLOAT_EQ(arrow->GetProgress(), 1.0f);
        }
        EXPECT_EQ(tab->GetNextButton()->IsEnabled(), c.next);
        auto list = tab->GetListCreator()->GetListControl();
        EXPECT_EQ(list->GetChildren().size(), c.rows);
        EXPECT_EQ(list->GetPosition(), tab->GetListPlace()->GetPosition());
        EXPECT_EQ(list->GetParentControl(), Control(tab));
        // Only the 12-record case has a one-row second page to turn to.
        if (c.records != 12) continue;

        Click(tab->GetNextButton());
        EXPECT_EQ(tab->GetPageLabel()->GetText(), L"Page 2 of 2");
        EXPECT_TRUE(tab->GetPrevButton()->IsEnabled());
        EXPECT_FALSE(tab->GetNextButton()->IsEnabled());
        // Turning the page builds a new list creator, and the old list leaves the tab.
        auto page2 = tab->GetListCreator();
        ASSERT_EQ(page2->GetListControl()->GetChildren().size(), 1u);
        EXPECT_EQ(RowAt<CForSaleItemCellControl>(page2, 0)->GetNameLabel()->GetText(), L"Item12");
        // The old page's list is gone from the tab.
        EXPECT_EQ(list->GetParent(), nullptr);
    }
}

TEST_F(InventoryTest, TheQuestPopUpOpensAtTheMouseOnARestAndClosesWhenTheMouseLeavesOrOnHandIn) {
    const int lamp = Accept(L"Lamp", 3, 3, L"250 coins");
    auto tab = Hosted(Anims::CQuestItemsTabAnim::Create());
    tab->SetPosition(400, 300);
    tab->SetItems({QuestRow(L"Lamp", 250, 3, 3)});
    tab->GetHandInEvent().Add(Core::MakeDelegate(this, &InventoryTest::OnHandIn));
    auto row = RowAt<CQuestItemCellControl>(tab->GetListCreator(), 0);
    const Vector2 on = ButtonCentre(row);

    RestAt(on);
    auto popup = tab->GetPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetParent(), THolder<Core::CContainer>(tab));
    // The pop-up opens at the rest point, converted into the tab's local space, and 1000 layers
    // above the tab.
    EXPECT_EQ(popup->GetPosition(), tab->WorldToLocal(on));
    EXPECT_EQ(popup->GetLayer(), tab->GetLayer() + 1000);
    auto info = popup->GetInfo();
    EXPECT_EQ(info->GetPart2()->GetText(), L"Title Lamp");
    EXPECT_EQ(info->GetPart1()->GetText(), L"Giver Lamp");
    EXPECT_EQ(info->GetPart3()->GetText(), L"Story of Lamp");
    // The quest story wraps at 390; parts 4 and 7 are hidden for this quest.
    EXPECT_EQ(info->GetPart3()->GetWrapWidth(), 390);
    EXPECT_EQ(info->GetPart5()->GetText(), L"Needs Lamp");
    EXPECT_EQ(info->GetPart6()->GetText(), L"250 coins");
    EXPECT_FALSE(info->GetPart4()->IsVisible());
    EXPECT_FALSE(info->GetPart7()->IsVisible());

    // Within the button it stays, and a second rest opens no second one.
    RestAt(Vector2(on.x + 2, on.y));
    EXPECT_EQ(tab->GetPopup(), popup);
    // 100 units above the button is outside it, so the pop-up closes and leaves the tab.
    MouseAt(on.x, on.y - 100);
    EXPECT_FALSE(tab->GetPopup());
    EXPECT_EQ(popup->GetParent(), nullptr);

    // A hidden tab opens none.
    tab->SetVisible(false);
    RestAt(on);
    EXPECT_FALSE(tab->GetPopup());
    tab->SetVisible(true);
    // Moved by 1 so a new rest begins once the tab is visible again.
    RestAt(Vector2(on.x, on.y + 1));
    ASSERT_TRUE(tab->GetPopup());

    // A hand-in closes the pop-up, reports the quest index once and removes the record.
    Click(row->GetCompleteButton());
    EXPECT_FALSE(tab->GetPopup());
    ASSERT_EQ(handIns.size(), 1u);
    EXPECT_EQ(handIns[0].second, lamp);
    // The handed-in record leaves the tab's list.
    EXPECT_TRUE(tab->GetItems().empty());
}

class InventoryScreenTest : public InventoryTest {
protected:
    // One application frame: input, screens, transitions, animations.
    void Frame(float dt) {
        // Each frame feeds fresh platform input, then updates input, screens, transitions and
        // animations in that order.
        engine.Script(1) = Platform::FrameInput();
        engine.BeginFrame();
        Core::CInputManager::Instance().Update();
        Core::UI::CScreenManager::Instance().Update(dt);
        CTransitionQueue::Instance().Update(dt);
        Core::UpdatePlayingAnimations(dt);
    }
    // Frames of 1/64 second (exact in binary) until the time has passed.
    void RunTo(float seconds) {
        // now persists across calls, so each target is an absolute time since the first frame.
        // From 0, RunTo(1.0f) runs 64 frames.
        while (now < seconds) {
            Frame(Step);
            now += Step;
        }
    }
    THolder<CInventoryScreen> Open() {
        // The main screen is kept in the fixture as the owner of the inventory, which opens as its
        // child screen.
        owner = Core::UI::CreateScreen<CMainScreen>();
        auto screen = Core::UI::CreateChildScreen<CInventoryScreen>(owner);
        screen->GetMoneyEvent().Add(Core::MakeDelegate(this, &InventoryTest::OnMoney));
        return screen;
    }
    bool IsOpen(const THolder<CInventoryScreen>& screen) const {
        // Compares holders, so the screen counts as open only while that same object is in the
        // manager's list.
        for (const auto& open : Core::UI::CScreenManager::Instance().GetScreens())
            if (open == THolder<Core::UI::CScreenBase>(screen)) return true;
        return false;
    }
    static THolder<CQuestItemCellControl> QuestRowOn(const THolder<CInventoryScreen>& screen, std::size_t n) {
        return RowAt<CQuestItemCellControl>(screen->GetQuestItemsTab()->GetListCreator(), n);
    }

    static constexpr float Step = 1.0f / 64;
    float now = 0;
    THolder<CMainScreen> owner;
};

TEST_F(InventoryScreenTest, OpeningSplitsTheFoundItemsOverTheTabsAndShowsTheForSaleTab) {
    Accept(L"Lamp", 1, 3, L"250");
    Found(L"Cup", 30);
    Found(L"Lamp", 5);
    Found(L"Cup", 30);
    auto screen = Open();
    // The screen sits at (512, 384) on layer 10000.
    EXPECT_EQ(screen->GetPosition(), Vector2(512, 384));
    EXPECT_EQ(screen->GetLayer(), 10000);
    EXPECT_EQ(screen->GetBtnExit()->GetLabel()->GetText(), L"Exit");
    EXPECT_EQ(screen->GetForSaleBtn()->GetLabel()->GetText(), L"For sale");
    EXPECT_EQ(screen->GetQuestItemsBtn()->GetLabel()->GetText(), L"Quest items");
    // Found items of an accepted quest go to the quest tab as one row, with the quest's counts and
    // reward, not the item's price. Everything else stays on the for-sale tab in order, duplicates
    // included.
    EXPECT_EQ(screen->GetForSaleTab()->GetItems(), (std::vector<CItemCellInfo>{ForSale(L"Cup", 30), ForSale(L"Cup", 30)}));
    EXPECT_EQ(screen->GetQuestItemsTab()->GetItems(), std::vector<CItemCellInfo>{QuestRow(L"Lamp", 250, 1, 3)});
    EXPECT_EQ(Plays("inventorymenu_opened"), 1);

    auto forSale = screen->GetForSaleTab();
    auto questItems = screen->GetQuestItemsTab();
    auto forSaleList = forSale->GetListCreator(), questList = questItems->GetListCreator();
    auto expectShown = [&](bool questTab) {
        EXPECT_EQ(forSale->IsVisible(), !questTab);
        EXPECT_EQ(questItems->IsVisible(), questTab);
        // The button of the shown tab is disabled and the other is enabled.
        EXPECT_EQ(screen->GetForSaleBtn()->IsEnabled(), questTab);
        EXPECT_EQ(screen->GetQuestItemsBtn()->IsEnabled(), !questTab);
        // Switching only hides and shows.
        EXPECT_EQ(forSale->GetListCreator(), forSaleList);
        EXPECT_EQ(questItems->GetListCreator(), questList);
    };
    expectShown(false);
    Click(screen->GetQuestItemsBtn());
    expectShown(true);
    Click(screen->GetForSaleBtn());
    expectShown(false);
}

TEST_F(InventoryScreenTest, AHandInPaysWhenTheCoinLandsWhileTheRowFadesAndTheRowsBelowMoveUp) {
    const int lamp = Accept(L"Lamp", 1, 1, L"250");
    Accept(L"Rope", 1, 3);
    Accept(L"Bell", 1, 3);
    Found(L"Lamp");
    Found(L"Rope");
    Found(L"Bell");
    Found(L"Lamp");  // a second row of the same quest, below the others
    auto screen = Open();
    Click(screen->GetQuestItemsBtn());
    auto row = QuestRowOn(screen, 0);
    auto rope = QuestRowOn(screen, 1), bell = QuestRowOn(screen, 2);
    auto list = screen->GetQuestItemsTab()->GetListCreator()->GetListControl();
    auto button = row->GetCompleteButton();

    Click(button);
    // At once: the first Lamp and the quest.
    EXPECT_EQ(StatusOf(lamp), QuestCompleted);
    ASSERT_EQ(Player().Inventory.size(), 3u);
    EXPECT_EQ(Player().Inventory[0].Name, L"Rope");
    EXPECT_EQ(Player().Inventory[2].Name, L"Lamp");
    Click(button);
    EXPECT_EQ(Player().Inventory.size(), 3u);

    // The row holds full alpha for the first second, fades from 1.0 to 1.5, and is fully clear by
    // 1.55.
    RunTo(1.0f);
    EXPECT_EQ(row->GetAlpha(), 1);
    RunTo(1.25f);
    EXPECT_GT(row->GetAlpha(), 0.3f);
    EXPECT_LT(row->GetAlpha(), 0.7f);
    RunTo(1.5f - Step);
    EXPECT_LT(row->GetAlpha(), 0.1f);
    // The rows below hold their places until the fade ends, then move up.
    EXPECT_EQ(rope->GetPosition(), Vector2(0, 20));
    EXPECT_EQ(bell->GetPosition(), Vector2(0, 40));
    RunTo(1.55f);
    EXPECT_EQ(row->GetAlpha(), 0);
    RunTo(1.75f);

    EXPECT_GT(rope->GetPosition().y, 0);
    EXPECT_LT(rope->GetPosition().y, 20);
    // The reward is paid once, between 2 steps before and 2 steps after 2.0 seconds.
    RunTo(2.0f - 2 * Step);
    EXPECT_TRUE(paid.empty());
    RunTo(2.0f + 2 * Step);
    EXPECT_EQ(paid, std::vector<int>{250});
    RunTo(2.1f);
    EXPECT_EQ(rope->GetPosition(), Vector2(0, 0));
    EXPECT_EQ(bell->GetPosition(), Vector2(0, 20));
    // Four rows shrink to three once the faded row leaves the list.
    ASSERT_EQ(list->GetChildren().size(), 3u);
    EXPECT_EQ(row->GetParent(), nullptr);
    RunTo(4.0f);
    EXPECT_EQ(paid, std::vector<int>{250});
    // Nothing more is paid by 4.0, and the reward worker holds no actions.
    EXPECT_TRUE(screen->GetRewardWorker().GetActions().empty());
}

TEST_F(InventoryScreenTest, ExitPopsOutToTheOwnerAndPaysARewardStillInFlight) {
    Accept(L"Lamp", 1, 1, L"250");
    Found(L"Lamp");
    auto screen = Open();
    Click(QuestRowOn(screen, 0)->GetCompleteButton());
    RunTo(1.0f);
    // Exit at 1.0 plays the closing sound. The screen stays open through 1.5 and is gone by 1.7.
    Click(screen->GetBtnExit());
    EXPECT_EQ(Plays("inventorymenu_closed"), 1);
    RunTo(1.5f);
    EXPECT_TRUE(IsOpen(screen));
    RunTo(1.7f);
    EXPECT_FALSE(IsOpen(screen));
    // The reward still in flight is paid by the time the screen closes, before its 2-second
    // landing, and never again.
    EXPECT_EQ(paid, std::vector<int>{250});
    RunTo(3.0f);
    EXPECT_EQ(paid, std::vector<int>{250});
}

TEST_F(InventoryScreenTest, AHandInFromTheSecondPageReachesTheScreen) {
    const int lamp = Accept(L"Lamp", 1, 1, L"40");
    // Twelve Lamps make two pages, with one row on page 2.
    for (int i = 0; i < 12; ++i) Found(L"Lamp");
    auto screen = Open();
    auto tab = screen->GetQuestItemsTab();
    Click(tab->GetNextButton());
    ASSERT_EQ(tab->GetCurrentPage(), 2);
    Click(QuestRowOn(screen, 0)->GetCompleteButton());
    EXPECT_EQ(StatusOf(lamp), QuestCompleted);
    // One inventory entry and one tab record go, leaving 11 of each; the reward of 40 arrives as
    // on the first page.
    EXPECT_EQ(Player().Inventory.size(), 11u);
    EXPECT_EQ(tab->GetItems().size(), 11u);
    RunTo(2.5f);
    EXPECT_EQ(paid, std::vector<int>{40});
}

}  // namespace
