// The quest blackboard: its list, opening and closing, the information box,
// accepting and handing in with the reward flight.
#include <gtest/gtest.h>

#include <cmath>

#include "anims/hud/BonusPopups.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/UI/ButtonFixture.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "hub/QuestPanelParent.h"
#include "hub/quests/QuestsData.h"
#include "support/TestSupport.h"

namespace {

using namespace Core;
using CoreTest::Log;

// Fixture that builds a quest panel on a bare host control and routes its select, accept and
// reward events into the shared log. It replaces the game data, profile and trophy singletons
// around each test, so quests added in one test never reach the next.
class QuestPanelTest : public CoreTest::ButtonTest {
public:
    void OnSelected() { log.push_back("selected"); }
    void OnAccepted() { log.push_back("accepted"); }
    void OnReward(int amount) { log.push_back("reward " + std::to_string(amount)); }

protected:
    QuestPanelTest() : content(TestSupport::ContentDir()) {}

    void SetUp() override {
        ButtonTest::SetUp();
        CGameData::Instance() = CGameData();
        CProfileManager::ResetForTests();
        CTrophies::ResetForTests();
    }
    // The panel goes first and the host after it, then the singletons are reset in the reverse
    // order of SetUp, with ButtonTest's own teardown last.
    void TearDown() override {
        if (panel) panel->Destroy();
        panel = nullptr;
        host->Destroy();
        CTrophies::ResetForTests();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
        ButtonTest::TearDown();
    }

    static CPlayerProfile& player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    // Finds the current player's state for a quest by its index, and throws if there is none so a
    // missing state fails the test.
    static CQuestState& State(int index) {
        for (CQuestState& state : player().QuestStates)
            if (state.QuestIndex == index) return state;
        throw std::out_of_range("no state");
    }
    // A quest "Qn" for `required` copies of "itemN", paying 10 x (n + 1).
    static void AddQuest(int32_t status, int32_t required = 2, int32_t collected = 0) {
        std::vector<CQuestInfo>& table = CGameData::Instance().Quests;
        CQuestInfo quest;
        // The index is the table's size, so the n-th call makes quest n. The third call gives
        // index 2, title "Q2", item "item2" and reward "30".
        quest.Index = static_cast<int32_t>(table.size());
        const std::wstring n = std::to_wstring(quest.Index);
        quest.Text1 = L"Q" + n;
        quest.Text2 = L"giver" + n;
        quest.Text3 = L"item" + n + L" x";
        quest.Text5 = L"about " + n;
        quest.Item = L"item" + n;
        quest.Reward = std::to_wstring(10 * (quest.Index + 1));
        quest.Required = required;
        table.push_back(quest);
        // The state must exist before State() is used on it, or State() would throw.
        CQuestsData::Instance().EnsureQuestState(quest.Index, player());
        State(quest.Index).Status = status;
        State(quest.Index).Required = required;
        State(quest.Index).Collected = collected;
    }
    // Subscribes to all three events before the panel joins the host, and adds it to the host both
    // as a child and as a control.
    void Open() {
        panel = CQuestPanelParent::Create();
        panel->SetPosition(0, 360);
        panel->GetQuestSelectedEvent().Add(MakeDelegate(this, &QuestPanelTest::OnSelected));
        panel->GetAcceptEvent().Add(MakeDelegate(this, &QuestPanelTest::OnAccepted));
        panel->GetRewardEvent().Add(MakeDelegate(this, &QuestPanelTest::OnReward));
        host->AddChild(panel);
        host->AddControl(panel);
    }
    std::vector<std::wstring> Titles() {
        std::vector<std::wstring> titles;
        for (const auto& button : panel->GetQuestListButtons()) titles.push_back(button->GetTitleLabel()->GetText());
        return titles;
    }
    THolder<Anims::CQuestListButton> Button(const std::wstring& title) {
        for (const auto& button : panel->GetQuestListButtons())
            if (button->GetTitleLabel()->GetText() == title) return button;
        return nullptr;
    }
    // Fires the control's click event directly at (0, 0) with button 1, without a mouse pass or
    // hit test.
    static void Click(const THolder<UI::CControlBase>& control) {
        control->GetClickEvent().Invoke(control, Vector2(0, 0), 1);
    }
    void Pick(const std::wstring& title) { Click(Button(title)); }
    // Steps of 0.01 s until the condition holds (at most 5 s); the time taken
    // (each link of an action chain starts on the pass after the one before).
    template <class Condition>
    float Until(Condition condition) {
        // Example: if the condition first holds after 37 passes, the result is 0.37 s. Reaching
        // 500 passes stops the loop and fails the expectation below.
        int steps = 0;
        while (!condition() && steps < 500) {
            panel->UpdateTree(0.01f);
            ++steps;
        }
        EXPECT_LT(steps, 500);
        return steps * 0.01f;
    }
    static bool HasMark(const THolder<Anims::CQuestListButton>& button) {
        for (const auto& child : button->GetChildren())
            if (auto label = HolderDynamicCast<CLabel>(child))
                if (label->GetText() == L"!") return true;
        return false;
    }

    TestSupport::ContentRootScope content;
    THolder<UI::CControlBase> host{new UI::CControlBase};
    THolder<CQuestPanelParent> panel;
};

TEST_F(QuestPanelTest, AnEmptyPanelListsNothingAndShowsNoNewQuestSign) {
    Open();
    EXPECT_TRUE(panel->GetQuestListButtons().empty());
    EXPECT_FALSE(panel->GetNewQuestAnim()->IsVisible());
    EXPECT_EQ(panel->GetFirstListButtonPoint(), Vector2(0, 0));
    EXPECT_EQ(panel->GetQuestsButton()->GetCaptionLabel()->GetText(), GetText(L"BtnQuests", L"UI"));
    EXPECT_FALSE(panel->IsOpen());
}

// Q4 is completed and left out. Offered quests come first in table order, and accepted ones
// follow.
TEST_F(QuestPanelTest, OfferedQuestsStandAboveAcceptedOnesInOneOverlappingColumn) {
    AddQuest(QuestAccepted, 2, 2);  // Q0: complete
    AddQuest(QuestOffered);         // Q1
    AddQuest(QuestAccepted, 3, 1);  // Q2
    AddQuest(QuestOffered);         // Q3
    AddQuest(QuestCompleted);       // Q4: not shown
    Open();
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"Q1", L"Q3", L"Q0", L"Q2"}));
    EXPECT_TRUE(panel->GetNewQuestAnim()->IsVisible());
    const Vector2 place = panel->GetListPlace()->GetPosition();
    const auto& buttons = panel->GetQuestListButtons();
    for (size_t k = 0; k < buttons.size(); ++k) {
        SCOPED_TRACE(k);
        // Each button sits 5 px higher than its own height would place it, so neighbours overlap.
        // With a height of 60, the fourth button (k = 3) sits 165 px below the list place.
        const float step = buttons[k]->GetBounds().GetHeight() - 5;
        EXPECT_EQ(buttons[k]->GetPosition().x, place.x);
        EXPECT_NEAR(buttons[k]->GetPosition().y, place.y + step * static_cast<float>(k), 1e-3f);
        // Only the two offered quests show the new label. Only Q0, whose 2 of 2 items are
        // collected, carries the mark; Q2 at 1 of 3 does not.
        EXPECT_EQ(buttons[k]->GetNewLabel()->IsVisible(), k < 2);
        EXPECT_EQ(HasMark(buttons[k]), k == 2);
        EXPECT_EQ(buttons[k]->GetParentControl(), THolder<UI::CControlBase>(panel));
        EXPECT_TRUE(buttons[k]->GetHoverSound().empty());
    }
}

TEST_F(QuestPanelTest, OpeningAndClosingSlideForAThirdOfASecondWithThePanelDisabled) {
    AddQuest(QuestOffered);
    Open();
    const Vector2 closed = panel->GetPosition();
    const float height = panel->GetBounds().GetHeight();
    Click(panel->GetQuestsButton());
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FALSE(panel->IsEnabled());
    // A quest offered meanwhile is listed once the panel starts to move.
    AddQuest(QuestOffered);
    // Measured in passes of 0.01 s, the open slide ends near 0.37 s, and only then is the panel
    // enabled again.
    EXPECT_NEAR(Until([&] { return panel->IsEnabled(); }), 0.37f, 0.035f);
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"Q0", L"Q1"}));
    // The open position is the closed one moved down by half the height, floored, less 384. A
    // height of 701 gives 350 - 384, so the panel ends 34 px higher.
    EXPECT_EQ(panel->GetPosition(), Vector2(closed.x, closed.y + std::floor(height / 2) - 384));

    // A release outside closes the open panel, but not while it moves.
    panel->OnReleaseOutside(Vector2(0, 0), 1);
    // The first release starts the close at once, disabling the panel and its quests button.
    EXPECT_FALSE(panel->IsEnabled());
    EXPECT_FALSE(panel->GetQuestsButton()->IsEnabled());
    panel->UpdateTree(0.1f);
    // This release comes 0.1 s into the close and changes nothing; the close still ends on its own
    // time.
    panel->OnReleaseOutside(Vector2(0, 0), 1);
    EXPECT_NEAR(Until([&] { return !panel->IsOpen(); }), 0.25f, 0.035f);
    EXPECT_EQ(panel->GetPosition(), closed);
    EXPECT_TRUE(panel->IsEnabled());
    EXPECT_TRUE(panel->GetQuestsButton()->IsEnabled());
    panel->OnReleaseOutside(Vector2(0, 0), 1);
    panel->UpdateTree(0.5f);
    EXPECT_EQ(panel->GetPosition(), closed);
}

TEST_F(QuestPanelTest, PickingFillsTheBoxAndASecondPickReplacesIt) {
    AddQuest(QuestAccepted, 2, 2);
    AddQuest(QuestAccepted, 3, 1);
    Open();
    Pick(L"Q0");
    EXPECT_EQ(log, Log{"selected"});
    // The box hangs in the info place and shows the title, the giver, the description wrapped at
    // 410 and the reward. The item line is Text3 followed by collected/required, so "item0 x" with
    // 2 of 2 becomes "item0 x (2/2)".
    THolder<Anims::CQuestListInfoAnim> box = panel->GetInfoBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetParent(), THolder<CContainer>(panel->GetInfoPlace()));
    EXPECT_EQ(box->GetPart2()->GetText(), L"Q0");
    EXPECT_EQ(box->GetPart1()->GetText(), L"giver0");
    EXPECT_EQ(box->GetPart3()->GetText(), L"about 0");
    EXPECT_FLOAT_EQ(box->GetPart3()->GetWrapWidth(), 410);
    EXPECT_EQ(box->GetPart5()->GetText(), L"item0 x (2/2)");
    EXPECT_EQ(box->GetPart6()->GetText(), L"10");
    // Q0 is already accepted, so the accept part is both hidden and disabled. Because Q0 is
    // complete, its hand-in part is fully opaque and belongs to the panel's controls.
    EXPECT_FALSE(box->GetPart4()->IsVisible());
    EXPECT_FALSE(box->GetPart4()->IsEnabled());
    EXPECT_FLOAT_EQ(box->GetPart7()->GetAlpha(), 1);
    EXPECT_EQ(box->GetPart7()->GetParentControl(), THolder<UI::CControlBase>(panel));
    EXPECT_FALSE(Button(L"Q0")->IsEnabled());

    Pick(L"Q1");
    // A new pick re-enables the old line, detaches the old box and builds a new one. Q1, at 1 of
    // 3, gets a transparent hand-in part.
    EXPECT_TRUE(Button(L"Q0")->IsEnabled());
    EXPECT_FALSE(Button(L"Q1")->IsEnabled());
    EXPECT_FALSE(box->GetParent());
    ASSERT_NE(panel->GetInfoBox(), box);
    EXPECT_EQ(panel->GetInfoBox()->GetPart5()->GetText(), L"item1 x (1/3)");
    EXPECT_FLOAT_EQ(panel->GetInfoBox()->GetPart7()->GetAlpha(), 0);
    EXPECT_EQ(panel->GetSelectedButton(), Button(L"Q1"));
    EXPECT_EQ(panel->GetInfoBoxCenter().x,
              panel->GetInfoPlace()->GetPosition().x + panel->GetInfoBox()->GetBounds().GetWidth() / 2);
}

TEST_F(QuestPanelTest, AcceptingMovesTheQuestDownAtOnceAndAlwaysFiresTheEvent) {
    AddQuest(QuestOffered);
    AddQuest(QuestOffered);
    Open();
    // A part of the screen over the panel, as the mansion's play panel is.
    THolder<CContainer> cover = CContainer::Create();
    cover->SetLayer(900);
    host->AddChild(cover);
    Pick(L"Q1");
    THolder<Anims::CQuestListInfoAnim> box = panel->GetInfoBox();
    EXPECT_EQ(box->GetPart4()->GetLabel()->GetText(), GetText(L"BtnAccept", L"UI"));
    Click(box->GetPart4());
    EXPECT_EQ(log, (Log{"selected", "accepted"}));
    // Accepting changes the stored status right away. Q1 keeps its place after Q0, now heading the
    // accepted part, and loses its new label.
    EXPECT_EQ(State(1).Status, QuestAccepted);
    EXPECT_EQ(Titles(), (std::vector<std::wstring>{L"Q0", L"Q1"}));
    EXPECT_FALSE(Button(L"Q1")->GetNewLabel()->IsVisible());
    EXPECT_EQ(panel->GetInfoBox(), box);
    EXPECT_FALSE(box->GetPart4()->IsVisible());
    EXPECT_FALSE(box->GetPart4()->IsEnabled());
    THolder<Anims::CEndLevelBonusAnim> popup = HolderDynamicCast<Anims::CEndLevelBonusAnim>(box->GetChildren().back());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetLabel()->GetText(), GetText(L"QuestAcceptPopUp", L"UI"));
    EXPECT_EQ(popup->GetLayer(), cover->GetLayer() + 1);  // over all of the screen, not under its panels
    EXPECT_EQ(popup->GetPosition(), box->GetPart4()->GetPosition());
    EXPECT_TRUE(popup->IsDestroyOnStop());
    EXPECT_TRUE(panel->GetNewQuestAnim()->IsVisible());

    // The title is no longer offered: nothing changes but the event.
    panel->OnAcceptClicked(box->GetPart4(), Vector2(0, 0), 1);
    EXPECT_EQ(log, (Log{"selected", "accepted", "accepted"}));
    EXPECT_EQ(State(0).Status, QuestOffered);
}

TEST_F(QuestPanelTest, AHandInCompletesAtOnceAndPaysWhenTheCoinArrives) {
    AddQuest(QuestOffered);
    AddQuest(QuestAccepted, 1, 1);  // Q1, paying 20
    // There are two identical item1 entries; the hand-in removes exactly one of them, even though
    // each holds 5.
    player().Inventory = {{L"other", 1}, {L"item1", 5}, {L"item1", 5}};
    Open();
    panel->SetMoneyTarget(Vector2(-400, 200));
    const Vector2 board = panel->GetBlackboard()->GetPosition();
    // The money target is kept relative to the blackboard and raised 20 px. With the board at
    // (100, 50) it would be (-500, 130).
    EXPECT_EQ(panel->GetMoneyTarget(), Vector2(-400 - board.x, 200 - board.y - 20));
    Pick(L"Q1");
    log.clear();
    THolder<Anims::CQuestListInfoAnim> box = panel->GetInfoBox();
    Click(box->GetPart7());

    EXPECT_EQ(State(1).Status, QuestCompleted);
    EXPECT_EQ(player().Inventory, (std::vector<CInventoryItem>{{L"other", 1}, {L"item1", 5}}));
    EXPECT_EQ(Plays("congrat_2"), 1);
    EXPECT_FALSE(panel->IsEnabled());
    THolder<Anims::CEndLevelBonusAnim> handInPopup =
        HolderDynamicCast<Anims::CEndLevelBonusAnim>(box->GetChildren().back());
    ASSERT_TRUE(handInPopup);
    EXPECT_EQ(handInPopup->GetLabel()->GetText(), Format(GetText(L"QuestCompetePopUp", L"UI"), 20));

    auto moneyPopup = [&]() -> THolder<Anims::CEndLevelBonusAnim> {
        for (const auto& child : panel->GetChildren())
            if (auto popup = HolderDynamicCast<Anims::CEndLevelBonusAnim>(child)) return popup;
        return nullptr;
    };
    EXPECT_FALSE(moneyPopup());
    // The reward event and the money popup come together, about a second after the click, when the
    // coin reaches the target.
    EXPECT_NEAR(Until([&] { return !log.empty(); }), 1.0f, 0.035f);
    EXPECT_EQ(log, Log{"reward 20"});
    ASSERT_TRUE(moneyPopup());
    EXPECT_EQ(moneyPopup()->GetPosition(), Vector2(panel->GetMoneyTarget().x + 20, panel->GetMoneyTarget().y));
    EXPECT_EQ(moneyPopup()->GetLabel()->GetText(), Format(GetText(L"UIMoney", L"UI"), 20));
    EXPECT_TRUE(moneyPopup()->IsPlaying());
    EXPECT_FLOAT_EQ(box->GetPart7()->GetAlpha(), 0);

    // The box and the picked line fade after half a second; then the list
    // is rebuilt without the quest and the panel takes input again.
    EXPECT_FALSE(panel->IsEnabled());
    // About another second passes before the panel takes input again, and the reward is not paid a
    // second time.
    EXPECT_NEAR(Until([&] { return panel->IsEnabled(); }), 1.0f, 0.035f);
    EXPECT_FALSE(panel->GetInfoBox());
    EXPECT_FALSE(box->GetParent());
    EXPECT_EQ(Titles(), std::vector<std::wstring>{L"Q0"});
    EXPECT_EQ(log, Log{"reward 20"});
}

// Destroying the panel half a second into the flight pays the reward at once, and a second Destroy
// pays nothing more.
TEST_F(QuestPanelTest, ARewardStillFlyingWhenThePanelGoesIsPaidThen) {
    AddQuest(QuestAccepted, 1, 1);
    Open();
    Pick(L"Q0");
    log.clear();
    Click(panel->GetInfoBox()->GetPart7());
    panel->UpdateTree(0.5f);
    panel->Destroy();
    EXPECT_EQ(log, Log{"reward 10"});
    panel->Destroy();
    EXPECT_EQ(log, Log{"reward 10"});
    panel = nullptr;
}

}  // namespace
