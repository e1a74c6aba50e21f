// The upgrade panel: prices, ticks and icons of its stages, the hint under
// an unpayable stage, its events and the look of the button it opened from.
#include <gtest/gtest.h>

#include <cmath>

#include "core/fonts/FontRegistry.h"
#include "core/text/TextStore.h"
#include "core/UI/ButtonFixture.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "hub/UpgradePanel.h"
#include "registry/TextureCatalogue.h"
#include "support/TestSupport.h"

namespace {

using namespace Core;
using CoreTest::Box;
using CoreTest::Log;

// An upgrade item button, as the map holds them.
class TestOpener : public CBaseUpgradeButton {
public:
    TestOpener() {
        body = Box::Create(0, 0, 20, 20);
        AddChild(body);
        place = Anims::CControlPlace::Create();
        AddChild(place);
    }
    THolder<CComponent> GetHitTarget() override { return body; }
    THolder<Anims::CControlPlace> GetPanelPlace() override { return place; }
    THolder<CComponent> body;
    THolder<Anims::CControlPlace> place;
};

class UpgradePanelTest : public CoreTest::ButtonTest {
public:
    // The handlers write enter, leave and click entries into the fixture's log.
    void OnEnter(int item, int stage) { log.push_back("enter " + std::to_string(item) + " " + std::to_string(stage)); }
    void OnLeave(int item, int stage) { log.push_back("leave " + std::to_string(item) + " " + std::to_string(stage)); }
    // OnStage writes "click?" when the sending panel is not the one under test, so a wrong sender
    // shows up in the log comparison.
    void OnStage(THolder<CUpgradePanel> from, int item, int stage) {
        log.push_back(std::string(from == panel ? "click " : "click? ") + std::to_string(item) + " " +
                      std::to_string(stage));
    }

protected:
    UpgradePanelTest() : content(TestSupport::ContentDir()) {}

    // LoadCatalogue fills the texture holders that TearDown later clears one entry at a time.
    // ExtendIndexedLists runs before any test defines its item.
    void SetUp() override {
        ButtonTest::SetUp();
        Textures::LoadCatalogue();
        CGameData::Instance() = CGameData();
        CProfileManager::ResetForTests();
        player().ExtendIndexedLists();
    }
    // panel is checked because a test may already have destroyed it and set it to null. Fonts and
    // every catalogue holder are cleared so the next test loads them again.
    void TearDown() override {
        if (panel) panel->Destroy();
        panel = nullptr;
        host->Destroy();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
        Core::ClearFonts();
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) *entry.holder = nullptr;
        ButtonTest::TearDown();
    }

    static CPlayerProfile& player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    // This replaces the whole item list with one item at index 4, then sets that item's state and
    // the player's money. Each case therefore starts from exactly these three values.
    static void Item(const std::wstring& name, float price, int16_t state, float money) {
        CUpgradeItemInfo item;
        item.Name = name;
        item.Index = 4;
        item.Price = price;
        CGameData::Instance().UpgradeItems = {item};
        *player().UpgradeState(4) = state;
        player().Money = money;
    }
    // The panel of item 4 at (300, 300), opened in the host.
    void Open(THolder<CBaseUpgradeButton> opener = nullptr) {
        // With the default null opener there is no opener button. All three event handlers are
        // attached before the panel joins the host, so the first frame's events are logged.
        panel = CUpgradePanel::Create(4, opener);
        panel->SetPosition(300, 300);
        panel->GetStageEnterEvent().Add(MakeDelegate(this, &UpgradePanelTest::OnEnter));
        panel->GetStageLeaveEvent().Add(MakeDelegate(this, &UpgradePanelTest::OnLeave));
        panel->GetStageClickEvent().Add(MakeDelegate(this, &UpgradePanelTest::OnStage));
        host->AddChild(panel);
        host->AddControl(panel);
    }
    // The child of the stage button on that layer within it, if any.
    static THolder<CComponent> ChildOnLayer(const THolder<CUpgradeButton>& button, int layer) {
        // Layers are compared relative to the button's own layer. The tests read layer 10 as the
        // tick and layer 2 as the icon.
        for (const auto& child : button->GetChildren())
            if (child->GetLayer() == button->GetLayer() + layer) return child;
        return nullptr;
    }
    // The stage buttons' centres on screen: stage 1 in the middle, 2 left, 3 right.
    static constexpr float StageX[3] = {297, 177, 417};
    // StageY is the screen y shared by all three stage centres.
    static constexpr float StageY = 312;

    TestSupport::ContentRootScope content;
    THolder<UI::CControlBase> host{new UI::CControlBase};
    THolder<CUpgradePanel> panel;
};

TEST_F(UpgradePanelTest, PricesTicksAndIconsFollowTheStateAndTheMoney) {
    struct Case {
        const char* what;
        int16_t state;
        float price, money;
        std::wstring label;
        std::uint32_t colour;
        int ticked;            // the stage shown, 0 for none
        bool purchasable[3];   // stages 1 to 3
    };
    // Case 3 shows that the price colour is judged against 50 rather than the 40 shown: 45 money
    // covers 40 but is short of 50, so the price is red. A bought item at stage 2 shows 50 instead
    // of its price.
    const Case cases[] = {
        {"never bought, short of money", -1, 300, 299, L"300", 0xBB0000, 0, {false, false, false}},
        {"bought, showing stage 2", 2, 300, 60, L"50", 0xFFFFFF, 2, {true, true, true}},
        {"cheap: coloured against 50", -1, 40, 45, L"40", 0xBB0000, 0, {true, true, true}},
        {"locked: its own price", 0, 300, 500, L"300", 0xFFFFFF, 0, {true, true, true}},
    };
    // Each case opens and destroys one panel, so the open and close sounds must each have played
    // four times at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Item(L"GardenBench", c.price, c.state, c.money);
        Open();
        EXPECT_EQ(panel->GetTitleLabel()->GetText(), GetText(L"GardenBench", L"Upgrades"));
        EXPECT_EQ(panel->GetPriceLabel()->GetText(), c.label);
        EXPECT_EQ(panel->GetPriceLabel()->GetColor(), c.colour);
        EXPECT_EQ(panel->GetPriceLabel()->GetParent(), THolder<CContainer>(panel->GetPricePlace()));
        EXPECT_EQ(panel->GetCoin()->GetParent(), THolder<CContainer>(panel->GetPricePlace()));
        const auto buttons = panel->GetStageButtons();
        ASSERT_EQ(buttons.size(), 3u);
        for (int stage = 1; stage <= 3; ++stage) {
            SCOPED_TRACE(stage);
            const THolder<CUpgradeButton>& button = buttons[static_cast<size_t>(stage - 1)];
            // Buttons come in stage order, so button i has tag i + 1 and the panel as its parent
            // control.
            EXPECT_EQ(button->Tag, stage);
            EXPECT_EQ(button->GetParentControl(), THolder<UI::CControlBase>(panel));
            EXPECT_EQ(button->IsPurchasable(), c.purchasable[stage - 1]);
            const bool ticked = stage == c.ticked;
            // Only the stage equal to the state carries a tick, and that button is disabled.
            // States -1 and 0 tick no stage.
            EXPECT_EQ(button->IsEnabled(), !ticked);
            EXPECT_EQ(static_cast<bool>(ChildOnLayer(button, 10)), ticked);
            THolder<CComponent> icon = ChildOnLayer(button, 2);
            ASSERT_TRUE(icon);
            // The icon dims when the stage costs more than the money.
            const int cost = CProfileManager::Instance().GetUpgradeItemPrice(4, stage);
            EXPECT_FLOAT_EQ(icon->GetAlpha(), c.money < static_cast<float>(cost) ? 0.4f : 1.0f);
        }
        panel->Destroy();
        panel = nullptr;
    }
    EXPECT_EQ(Plays("design_opened"), 4);
    EXPECT_EQ(Plays("design_closed"), 4);
}

TEST_F(UpgradePanelTest, AnItemWithoutIconsStillOffersItsStages) {
    // An item name that has no icons gives buttons with no layer-2 child. With 100 money against a
    // price of 300 and nothing bought, none of the stages can be purchased.
    Item(L"NoSuchItem", 300, -1, 100);
    Open();
    for (const THolder<CUpgradeButton>& button : panel->GetStageButtons()) {
        EXPECT_FALSE(ChildOnLayer(button, 2));
        EXPECT_FALSE(button->IsPurchasable());
    }
}

TEST_F(UpgradePanelTest, TheHintFollowsTheMouseAndGoesWhenARefreshMakesItsStagePayable) {
    Item(L"GardenBench", 300, -1, 100);
    Open();
    const auto buttons = panel->GetStageButtons();
    // StageX[1] is stage 2, the left button. Hovering it logs enter 4 2 and puts the hint inside
    // that button.
    Frame(host, At(StageX[1], StageY));
    EXPECT_EQ(log, Log{"enter 4 2"});
    ASSERT_TRUE(panel->GetHint());
    EXPECT_EQ(panel->GetHintedButton(), THolder<UI::CControlBase>(buttons[1]));
    EXPECT_EQ(panel->GetHint()->GetParent(), THolder<CContainer>(buttons[1]));
    // The hint sits at the mouse's offset from the button's centre plus 25 in x. At the centre it
    // is (25, 0), and 10 px right and 7 px up it is (35, -7).
    EXPECT_EQ(panel->GetHint()->GetPosition(), Vector2(25, 0));
    Frame(host, At(StageX[1] + 10, StageY - 7));
    EXPECT_EQ(panel->GetHint()->GetPosition(), Vector2(35, -7));

    // Enough money for a stage takes its hint away; a press does nothing before.
    Frame(host, At(StageX[1] + 10, StageY - 7).Press(1));
    Frame(host, At(StageX[1] + 10, StageY - 7).Release(1));
    Frame(host, At(StageX[1] + 10, StageY - 7));
    // A press and release on a stage that cannot be purchased logs nothing new.
    EXPECT_EQ(log, Log{"enter 4 2"});
    THolder<Anims::CUpgradeButtonHint> hint = panel->GetHint();
    player().Money = 300;
    // Raising money to 300 takes effect only through RefreshAffordability. That call detaches the
    // hint, turns the price white and makes all three stages purchasable.
    panel->RefreshAffordability();
    EXPECT_FALSE(panel->GetHint());
    EXPECT_FALSE(hint->GetParent());
    EXPECT_EQ(panel->GetPriceLabel()->GetColor(), 0xFFFFFFu);
    for (const THolder<CUpgradeButton>& button : buttons) EXPECT_TRUE(button->IsPurchasable());
    Frame(host, At(StageX[1] + 10, StageY - 7).Press(1));
    Frame(host, At(StageX[1] + 10, StageY - 7).Release(1));
    // Three idle frames after the release let the click reach the log as click 4 2.
    for (int i = 0; i < 3; ++i) Frame(host, At(StageX[1] + 10, StageY - 7));
    EXPECT_EQ(log, (Log{"enter 4 2", "click 4 2"}));
}

TEST_F(UpgradePanelTest, ALeaveOntoAnotherStageKeepsTheHintALeaveToEmptySpaceFiresTheEvent) {
    Item(L"GardenBench", 300, -1, 100);
    Open();
    const auto buttons = panel->GetStageButtons();
    // Left (stage 2) to middle (stage 1): the middle one, listed first, has
    // the mouse before the left one hears it go.
    Frame(host, At(StageX[1], StageY));
    // The log gains enter 4 1 with no leave 4 2 between, and the hint moves to the middle button.
    Frame(host, At(StageX[0], StageY));
    EXPECT_EQ(log, (Log{"enter 4 2", "enter 4 1"}));
    EXPECT_EQ(panel->GetHintedButton(), THolder<UI::CControlBase>(buttons[0]));
    // y 600 is off every stage, so leave 4 1 fires and the hint is removed.
    Frame(host, At(StageX[0], 600));
    EXPECT_EQ(log, (Log{"enter 4 2", "enter 4 1", "leave 4 1"}));
    EXPECT_FALSE(panel->GetHint());
}

TEST_F(UpgradePanelTest, TheOpenerIsHiddenWhileOpenAndGetsItsLookBackUnlessDropped) {
    struct Case {
        bool affordable;
        float alpha;
        bool drop;
        float after;
    };
    // The affordable 0.8 alpha and the unaffordable 0.5 alpha both come back unchanged after the
    // panel closes. A dropped opener ends up detached from its parent instead.
    for (const Case& c : {Case{true, 0.8f, false, 0.8f}, Case{false, 0.5f, false, 0.5f}, Case{true, 1.0f, true, 0}}) {
        SCOPED_TRACE(c.affordable);
        Item(L"GardenBench", 300, -1, 100);
        THolder<TestOpener> opener(new TestOpener);
        host->AddChild(opener);
        host->AddControl(opener);
        opener->SetAffordable(c.affordable);
        opener->SetAlpha(c.alpha);
        Open(opener);
        // While the panel is open, its opener is disabled and its alpha is 0.
        EXPECT_FALSE(opener->IsEnabled());
        EXPECT_EQ(opener->GetAlpha(), 0.0f);
        if (c.drop) panel->DropOpener();
        panel->Destroy();
        panel = nullptr;
        if (c.drop) {
            EXPECT_FALSE(opener->GetParent());
            // A dropped opener is no longer in the host, and the test does not destroy it.
            continue;
        }
        EXPECT_TRUE(opener->IsEnabled());
        EXPECT_FLOAT_EQ(opener->GetAlpha(), c.after);
        opener->Destroy();
    }
}

}  // namespace
