// The level statistics screen over the sample level's game screen: the rows
// and the quest crediting, completing a quest from its row, the quest
// pop-up, the tips, the hints, and the way back to the mansion.

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "anims/hud/BonusPopups.h"
#include "anims/hud/PopUps.h"
#include "core/fonts/Label.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/UI/CreateScreen.h"
#include "game/trophies/Trophies.h"
#include "hub/ForSaleItemCellControl.h"
#include "hub/MainScreen.h"
#include "hub/QuestItemCellControl.h"
#include "hub/quests/QuestsData.h"
#include "ispy/GameScreen.h"
#include "ispy/LevelStatsScreen.h"
#include "tests/hub/quests/AcceptedQuest.h"
#include "tests/screens/ScreenTest.h"

using namespace ISpy;
using Core::HolderDynamicCast;
using Core::THolder;
using Core::Vector2;
using Control = THolder<Core::UI::CControlBase>;

namespace {

// collected is the count already credited when the Clock quest is accepted; -1 means the case
// accepts no quest.
struct QuestSetup {
    int collected = -1;  // -1: no accepted quest
    int required = 0;
};

// Builds a real CGameScreen and a CLevelStatsScreen as its child, either through OpenStats or by
// winning the level.
class LevelStatsScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The trophy counts are reset both before and after each test so none carry over.
        CTrophies::ResetForTests();
        MakePlayer();
        // The tutorial is on by default so the hint checks have a hint to show; tests that check
        // timing turn it off first.
        Player().ShowTutorial = true;
        // Names the level CGameScreen opens; the last test clears it and sets NextLevel instead.
        Store().GetCommandLine() = "Entryway_1_1";
    }
    void TearDown() override {
        CTrophies::ResetForTests();
        ScreenTest::TearDown();
    }
    static CProfileManager& Store() { return CProfileManager::Instance(); }
    static CPlayerProfile& Player() { return Store().GetCurrentPlayer(); }

    // Accepts a quest for item with the given progress and reward and returns its quest index,
    // which is the key StateOf looks up.
    static int Accept(const std::wstring& item, int collected, int required, const std::wstring& reward = L"250") {
        return QuestFixtures::AcceptQuest(item, collected, required, reward);
    }
    // Looks through the current player's quest states by quest index; an unknown index throws, so
    // the test fails instead of reading a bad reference.
    static CQuestState& StateOf(int questIndex) {
        for (CQuestState& state : Player().QuestStates)
            if (state.QuestIndex == questIndex) return state;
        throw std::runtime_error("no quest state");
    }
    static int TrophyCount(int trophy) { return *Player().TrophyCounter(trophy); }
    // Keeps only the names, in order, so lists of found or owned items compare without their
    // values.
    static std::vector<std::wstring> Names(const std::vector<CInventoryItem>& items) {
        std::vector<std::wstring> names;
        for (const CInventoryItem& item : items) names.push_back(item.Name);
        return names;
    }

    // The sample level's game screen, disabled as under a dialog, with these
    // items found; then the statistics screen over it.
    THolder<CLevelStatsScreen> OpenStats(const std::vector<CInventoryItem>& found) {
        game = Core::UI::CreateScreen<CGameScreen>();
        // Disabled as under a dialog; the found list is set before the child screen is created,
        // and the statistics screen builds its rows from it.
        game->SetEnabled(false);
        game->GetBoard()->GetLevelStats() = found;
        auto stats = Core::UI::CreateChildScreen<CLevelStatsScreen>(game);
        // Connects the money event to the game screen's money label, which the completion test
        // reads at its end.
        stats->GetMoneyEarnedEvent().Add(Core::MakeDelegate(game.Get(), &CGameScreen::UpdateMoneyLabel));
        return stats;
    }
    // The board's own found list, which the statistics screen changes as it credits quests.
    std::vector<CInventoryItem>& Found() { return game->GetBoard()->GetLevelStats(); }
    template <class Row>
    static THolder<Row> RowAt(const THolder<CLevelStatsScreen>& stats, std::size_t n) {
        const auto& rows = stats->GetListCreator()->GetListControl()->GetChildControls();
        return HolderDynamicCast<Row>(*std::next(rows.begin(), static_cast<std::ptrdiff_t>(n)));
    }
    // Raises the button's click event directly at (0, 0), without moving the mouse.
    static void Click(const Control& button) { button->GetClickEvent().Invoke(button, Vector2(0, 0), 1); }

    THolder<CGameScreen> game;
};

TEST_F(LevelStatsScreenTest, FoundItemsAreCreditedToTheirQuestsAndListedWithTheTrophiesForValuableOnes) {
    struct Case {
        const char* what;
        QuestSetup quest;  // for the "Clock"
        std::vector<CInventoryItem> found;
        std::vector<CItemCellInfo> rows;
        std::vector<std::wstring> left;  // the found items' names afterwards
        int stateAfter;
        int valuableTrophy, twoValuableTrophy;
    };
    // Trophy numbers: in the first case 150 and 120 are both valuable, giving ValuableItem 2 and
    // TwoValuableItems 1; the second case marks the limit, where 100 does not count and 101 does.
    // Every quest case expects no trophy.
    const Case cases[] = {
        {"no quests", {}, {{L"Vase", 50}, {L"Clock", 150}, {L"Clock", 120}},
         {{L"Vase", 50, false, false, 0, 0}, {L"Clock", 150, false, false, 0, 0}, {L"Clock", 120, false, false, 0, 0}},
         {L"Vase", L"Clock", L"Clock"}, -1, 2, 1},
        {"100 is not valuable, 101 is", {}, {{L"Cup", 100}, {L"Bowl", 101}},
         {{L"Cup", 100, false, false, 0, 0}, {L"Bowl", 101, false, false, 0, 0}}, {L"Cup", L"Bowl"}, -1, 1, 0},
        {"two copies for 0 of 3", {0, 3}, {{L"Clock", 500}, {L"Vase", 5}, {L"Clock", 500}},
         {{L"Clock", 250, true, false, 2, 3}, {L"Vase", 5, false, false, 0, 0}}, {L"Vase", L"Clock"}, 2, 0, 0},
        {"one copy for 1 of 3", {1, 3}, {{L"Clock", 500}}, {{L"Clock", 250, true, false, 2, 3}}, {}, 2, 0, 0},
        {"one copy for 2 of 3", {2, 3}, {{L"Clock", 500}}, {{L"Clock", 250, true, true, 3, 3}}, {}, 3, 0, 0},
        {"a fulfilled quest's copy is for sale", {3, 3}, {{L"Clock", 500}},
         {{L"Clock", 500, false, true, 3, 3}}, {L"Clock"}, 3, 0, 0},
        {"four copies for 0 of 3", {0, 3}, {{L"Clock", 500}, {L"Clock", 500}, {L"Clock", 500}, {L"Clock", 500}},
         {{L"Clock", 250, true, true, 3, 3}, {L"Clock", 500, false, true, 3, 3}}, {L"Clock", L"Clock"}, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rebuilds the fixture, so the quests, trophies and player of the previous case
        // do not reach this one.
        TearDown();
        SetUp();
        // A Clock quest is accepted only when the case asks for one; otherwise quest stays -1 and
        // the state check is skipped.
        const int quest = c.quest.collected < 0 ? -1 : Accept(L"Clock", c.quest.collected, c.quest.required);
        auto stats = OpenStats(c.found);
        // In the two-copies case both Clocks fold into one quest row showing 2 of 3, and the state
        // goes from 0 to 2. In the four-copies case the quest row reaches 3 of 3, and a Clock past
        // that gets its own sale row at the full 500.
        EXPECT_EQ(stats->GetRows(), c.rows);
        EXPECT_EQ(Names(Found()), c.left);
        if (quest >= 0) {
            EXPECT_EQ(StateOf(quest).Collected, c.stateAfter);
        }
        EXPECT_EQ(TrophyCount(Trophy::ValuableItem), c.valuableTrophy);
        EXPECT_EQ(TrophyCount(Trophy::TwoValuableItems), c.twoValuableTrophy);
        // One row control per row, quest rows for quest records, values shown.
        const auto& controls = stats->GetListCreator()->GetListControl()->GetChildControls();
        // Exactly one control per row record, in the same order.
        ASSERT_EQ(controls.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(static_cast<bool>(RowAt<CQuestItemCellControl>(stats, i)), c.rows[i].questItem);
        EXPECT_EQ(stats->GetLevelStatsAnim()->GetValueLabel()->GetAlpha(), 1.0f);
        // Only a done quest row offers its button, and hint 22 points at it.
        Frame();
        const bool offered = static_cast<bool>(stats->GetListCreator()->GetFirstCompleteButton());
        // The button is expected only when the first row is a done quest row, as in the
        // one-copy-for-2-of-3 case; then the hint is CompleteQuestHint, otherwise -1.
        EXPECT_EQ(offered, !c.rows.empty() && c.rows[0].questItem && c.rows[0].done);
        EXPECT_EQ(stats->GetHelp().GetCurrentHint(), offered ? CLevelStatsScreen::CompleteQuestHint : -1);
    }
}

TEST_F(LevelStatsScreenTest, CompletingAQuestFadesItsRowPopsTheRewardUpClosesTheGapAndPaysOnce) {
    // With the tutorial off, no hint gets in the way of the timing checks.
    Player().ShowTutorial = false;
    Player().Money = 100;
    Player().Inventory = {{L"Clock", 5}};  // an earlier level's copy is handed in
    // A one-copy quest with a 250 reward, so the Clock row at index 1 is done and its button is
    // enabled.
    const int quest = Accept(L"Clock", 0, 1, L"250");
    auto stats = OpenStats({{L"Vase", 50}, {L"Clock", 500}, {L"Cup", 20}, {L"Bowl", 30}});
    auto row = RowAt<CQuestItemCellControl>(stats, 1);
    ASSERT_TRUE(row);
    auto button = row->GetCompleteButton();
    ASSERT_TRUE(button->IsEnabled());
    // The y of the row below the quest row, the reference for checking that the gap closes.
    const float cupY = RowAt<Core::UI::CControlBase>(stats, 2)->GetPosition().y;
    const auto place = stats->GetLevelStatsAnim()->GetControlPlace();
    const std::size_t placeChildren = place->GetChildren().size();

    // The quest completes at once; the rest follows on a timeline: the popup after 0.05 s, the
    // payment past 0.25 s, and the rows settled by 0.85 s.
    Click(button);
    EXPECT_EQ(StateOf(quest).Status, QuestCompleted);
    // The earlier inventory copy is the one handed in, so the level's own Clock stays in the found
    // list.
    EXPECT_EQ(Names(Found()), (std::vector<std::wstring>{L"Vase", L"Clock", L"Cup", L"Bowl"}));
    EXPECT_TRUE(Player().Inventory.empty());
    RunSeconds(0.05f);
    ASSERT_EQ(place->GetChildren().size(), placeChildren + 1);
    auto popup = HolderDynamicCast<Anims::CEndLevelBonusAnim>(place->GetChildren().back());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetLabel()->GetText(), Core::Format(Core::GetText(L"QuestCompetePopUp", L"UI"), 250));
    // The popup sits 20 below the row's position, on a layer RewardPopupLayer above the place it
    // is added to.
    EXPECT_EQ(popup->GetPosition(), row->GetPosition() + Vector2(0, 20));
    EXPECT_EQ(popup->GetLayer(), place->GetLayer() + CLevelStatsScreen::RewardPopupLayer);
    EXPECT_TRUE(popup->IsPlaying());
    // Money stays at 100 until the payment point.
    EXPECT_EQ(Player().Money, 100.0f);

    RunSeconds(0.15f);  // 0.2 s in: the button half gone, nothing paid or moved yet
    EXPECT_NEAR(button->GetAlpha(), 0.6f, 0.05f);
    EXPECT_EQ(Player().Money, 100.0f);
    EXPECT_EQ(RowAt<Core::UI::CControlBase>(stats, 2)->GetPosition().y, cupY);
    RunSeconds(0.1f);  // past 0.25 s: paid, and the rows below are on their way up
    // 100 plus the 250 reward.
    EXPECT_EQ(Player().Money, 350.0f);
    EXPECT_LT(RowAt<Core::UI::CControlBase>(stats, 2)->GetPosition().y, cupY);
    RunSeconds(0.25f);
    EXPECT_EQ(button->GetAlpha(), 0.0f);
    EXPECT_LT(row->GetAlpha(), 1.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(row->GetAlpha(), 0.0f);
    // Once fully faded, the Cup row has moved up by 20 and the Bowl row has taken the Cup row's
    // old y, which closes the gap; rows above the quest row do not move.
    EXPECT_EQ(RowAt<Core::UI::CControlBase>(stats, 2)->GetPosition().y, cupY - 20);
    EXPECT_EQ(RowAt<Core::UI::CControlBase>(stats, 3)->GetPosition().y, cupY);
    EXPECT_EQ(RowAt<Core::UI::CControlBase>(stats, 0)->GetPosition().y, 0.0f);  // rows above stay
    // Still 350 after the whole timeline, so the reward is paid once, and the HUD label shows the
    // same amount through the connected event.
    EXPECT_EQ(Player().Money, 350.0f);
    EXPECT_EQ(game->GetHud()->GetMoney()->GetMoneyLabel()->GetText(),
              Core::Format(Core::GetText(L"UIMoney", L"UI"), 350.0f));
}

TEST_F(LevelStatsScreenTest, AQuestCompletedJustBeforeTheScreenClosesIsStillPaid) {
    Player().ShowTutorial = false;
    Player().Money = 0;
    Accept(L"Clock", 0, 1, L"80");
    auto stats = OpenStats({{L"Clock", 500}});
    // The screen is closed right after this click, well before the 0.25 s payment point.
    Click(RowAt<CQuestItemCellControl>(stats, 0)->GetCompleteButton());
    // Without an earlier copy the level's own one is handed in.
    EXPECT_TRUE(Found().empty());
    // Closed through the send handler itself; after the run the screen is gone and the 80 has been
    // paid anyway.
    stats->OnSendToMarket(nullptr, Vector2(0, 0), 1);
    RunSeconds(1.0f);
    EXPECT_FALSE(OpenScreenOf<CLevelStatsScreen>());
    EXPECT_EQ(Player().Money, 80.0f);
}

TEST_F(LevelStatsScreenTest, AnEarlierCopyIsHandedInAndTheLevelsOwnStaysForTheInventory) {
    Player().ShowTutorial = false;
    Player().Inventory = {{L"Clock", 5}};
    Accept(L"Clock", 0, 1, L"80");
    auto stats = OpenStats({{L"Clock", 500}});
    Click(RowAt<CQuestItemCellControl>(stats, 0)->GetCompleteButton());
    EXPECT_TRUE(Player().Inventory.empty());
    // The game screen adds the found items to the inventory as this one closes.
    EXPECT_EQ(Found(), (std::vector<CInventoryItem>{{L"Clock", 500}}));
}

TEST_F(LevelStatsScreenTest, TheQuestPopupOpensByTheValuePartOnceAndClosesWhenTheMouseLeaves) {
    Player().ShowTutorial = false;
    // At 2 of 3, the found Clock becomes a done quest row at index 0.
    Accept(L"Clock", 2, 3);
    Accept(L"Vase", 3, 3);  // fulfilled: its copy is a sale row
    auto stats = OpenStats({{L"Clock", 500}, {L"Vase", 50}, {L"Cup", 20}});
    auto questRow = RowAt<CQuestItemCellControl>(stats, 0);
    auto saleRow = RowAt<CForSaleItemCellControl>(stats, 1);
    auto plainRow = RowAt<CForSaleItemCellControl>(stats, 2);

    // A row with no quest behind it opens no popup.
    stats->ShowQuestInfo(plainRow);
    EXPECT_FALSE(stats->GetQuestInfo());

    const auto button = questRow->GetCompleteButton();
    // The popup opens after the mouse rests 0.3 s on the enabled complete button.
    engine.Script().Mouse(CentreOf(*button).x, CentreOf(*button).y);
    RunSeconds(0.3f);  // the mouse rests on the enabled button
    auto popup = stats->GetQuestInfo();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetParent(), questRow.Get());
    // The popup is a child of its row, 1000 layers above it, placed left of the button by the
    // button's width and down by half its own height.
    EXPECT_EQ(popup->GetLayer(), questRow->GetLayer() + 1000);
    EXPECT_EQ(popup->GetPosition(),
              Vector2(button->GetPosition().x - button->GetBounds().GetWidth(),
                      button->GetPosition().y + popup->GetBounds().GetHeight() / 2));
    auto info = popup->GetInfo();
    EXPECT_EQ(info->GetPart2()->GetText(), L"Title Clock");
    EXPECT_EQ(info->GetPart1()->GetText(), L"Giver Clock");
    EXPECT_EQ(info->GetPart3()->GetText(), L"Story of Clock");
    EXPECT_EQ(info->GetPart5()->GetText(), L"Needs Clock");
    // Part 6 shows the reward from Accept's default of 250; parts 4 and 7 are hidden for this
    // quest.
    EXPECT_EQ(info->GetPart6()->GetText(), L"250");
    EXPECT_FALSE(info->GetPart4()->IsVisible());
    EXPECT_FALSE(info->GetPart7()->IsVisible());
    stats->ShowQuestInfo(saleRow);  // one at a time
    EXPECT_EQ(stats->GetQuestInfo(), popup);

    // Moving the mouse away and running one frame close the popup and detach it.
    engine.Script().Mouse(5, 5);
    Frame();
    EXPECT_FALSE(stats->GetQuestInfo());
    EXPECT_FALSE(popup->GetParent());

    // A sale row whose quest is fulfilled: by its price.
    stats->ShowQuestInfo(saleRow);
    ASSERT_TRUE(stats->GetQuestInfo());
    EXPECT_EQ(stats->GetQuestInfo()->GetParent(), saleRow.Get());
    // For a sale row the popup is placed left of the price label by that label's width, not by a
    // button.
    EXPECT_EQ(stats->GetQuestInfo()->GetPosition().x,
              saleRow->GetPriceLabel()->GetPosition().x - saleRow->GetPriceLabel()->GetBounds().GetWidth());
}

TEST_F(LevelStatsScreenTest, TipsPageToTheirEndsAndTheSendButtonWaitsForTheHint) {
    // Expected paging buttons for each LevelsPlayed value: 0 and 46 enable only the right button,
    // 45 only the left one, and 50 both.
    const struct {
        int played;
        bool left, right;
    } ends[] = {{0, false, true}, {45, true, false}, {46, false, true}, {50, true, true}};
    THolder<CLevelStatsScreen> stats;
    for (const auto& e : ends) {
        SCOPED_TRACE(e.played);
        // The previous screen is released before the fixture is torn down and rebuilt.
        stats = nullptr;
        TearDown();
        SetUp();
        Player().LevelsPlayed = e.played;
        stats = OpenStats({});
        auto panel = stats->GetLevelStatsAnim();
        EXPECT_EQ(panel->GetLeftButton()->IsEnabled(), e.left);
        EXPECT_EQ(panel->GetRightButton()->IsEnabled(), e.right);
        // The panel shows the tip and title that the screen's tip list points at, wrapped at
        // TipWrapWidth.
        EXPECT_EQ(panel->GetFunFactText()->GetText(), stats->GetTips().GetText());
        EXPECT_EQ(panel->GetFunFactTitle()->GetText(), stats->GetTips().GetTitle());
        EXPECT_EQ(panel->GetFunFactText()->GetWrapWidth(), CLevelStatsScreen::TipWrapWidth);
    }
    // Paging moves the tip and the buttons with it (50 levels: mid-list).
    const auto& panel = stats;
    const std::wstring first = panel->GetTips().GetText();
    Click(panel->GetLevelStatsAnim()->GetRightButton());
    EXPECT_NE(panel->GetLevelStatsAnim()->GetFunFactText()->GetText(), first);
    EXPECT_TRUE(panel->GetLevelStatsAnim()->GetLeftButton()->IsEnabled());
    // Paging right then left brings back the first tip's text.
    Click(panel->GetLevelStatsAnim()->GetLeftButton());
    EXPECT_EQ(panel->GetLevelStatsAnim()->GetFunFactText()->GetText(), first);

    // Shown: hint 21 with its arrow; the send button is off until it closes.
    panel->FireShown();
    // FireShown opens ShownHint with its arrow at ShownHintPosition; the send button stays
    // disabled until CloseHelp, and each state is checked one frame after the change.
    EXPECT_EQ(panel->GetHelp().GetCurrentHint(), CLevelStatsScreen::ShownHint);
    ASSERT_TRUE(panel->GetHelp().GetArrow());
    EXPECT_EQ(panel->GetHelp().GetArrow()->GetPosition(), CLevelStatsScreen::ShownHintPosition);
    Frame();
    EXPECT_FALSE(panel->GetLevelStatsAnim()->GetSendButton()->IsEnabled());
    panel->GetHelp().CloseHelp();
    Frame();
    EXPECT_TRUE(panel->GetLevelStatsAnim()->GetSendButton()->IsEnabled());
}

TEST_F(LevelStatsScreenTest, TheSampleLevelWonShowsTheStatisticsAndSendLeavesForTheMansionWithTheItems) {
    // With the command line cleared, the game screen opens Player().NextLevel.
    Store().GetCommandLine().clear();
    Player().NextLevel = "Entryway_1_1";
    Player().ShowTutorial = false;
    game = Core::UI::CreateScreen<CGameScreen>();
    RunSeconds(0.3f);
    game->GetBoard()->GetLevelStats() = {{L"Vase", 50}, {L"Clock", 150}};
    // Wins with two found items; the loop runs frames until the game screen opens its statistics
    // screen, giving up after 1000 frames.
    game->GetBoard()->SetState(BS_Won);
    for (int i = 0; i < 1000 && !game->GetLevelStatsScreen(); ++i) {
        // The win sound must end before the level finishes.
        for (const auto& [channel, state] : sound.Channels())
            if (state.status == Platform::ChannelPlaying) sound.End(channel);
        Frame();
    }
    auto stats = game->GetLevelStatsScreen();
    ASSERT_TRUE(stats);
    RunSeconds(0.7f);  // popped in
    ASSERT_TRUE(stats->IsEnabled());
    EXPECT_EQ(stats->GetRows().size(), 2u);

    // A real click at the send button's centre, going through the input path instead of Click.
    ClickAt(CentreOf(*stats->GetLevelStatsAnim()->GetSendButton()).x,
            CentreOf(*stats->GetLevelStatsAnim()->GetSendButton()).y);
    // Four seconds are enough for the statistics screen to close and the mansion screen to open;
    // the found items are then in the inventory in the order they were found.
    RunSeconds(4.0f);
    EXPECT_FALSE(OpenScreenOf<CLevelStatsScreen>());
    EXPECT_EQ(Names(Player().Inventory), (std::vector<std::wstring>{L"Vase", L"Clock"}));
    // Set on leaving the level; the mansion's showing offers the quests and clears it.
    EXPECT_FALSE(Player().OfferQuestsPending);
    EXPECT_TRUE(OpenScreenOf<CMainScreen>());
}

}  // namespace
