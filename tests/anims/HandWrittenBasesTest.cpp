// The hand-written bases of the game's scenes, through generated classes
// derived from them (HandWrittenBases.scene): the parts the generated
// classes supply reach the bases, and the bases that live with the scenes
// (tagged controls, the trivia button, the jigsaw level) behave.

#include <vector>

#include "anims/hud/PopUps.h"
#include "anims/map/MapToolTips.h"
#include "core/UI/ControlBase.h"
#include "tests/anims/HandWrittenBases.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using Core::THolder;
using Core::Vector2;

// Records what the bases under test report back: telegraph selections, tags of clicked level
// buttons and the number of mouse-leave events, each in arrival order.
class HandWrittenBasesTest : public AnimsTest::SceneTest {
public:
    // Appends each telegraph selection, so a sequence of clicks reads back as a vector such as {2,
    // 0}.
    void OnSelect(int index) { selected.push_back(index); }
    void OnLeave(THolder<Core::UI::CControlBase>) { ++leaves; }
    void OnLevelClick(THolder<Core::UI::CControlBase> sender, const Vector2&, Core::Input::Key) {
        // One handler for the whole set: the sender's tag tells which was clicked.
        clickedTags.push_back(Core::HolderStaticCast<CBasesLevelButton>(sender)->Tag);
    }

protected:
    // Fires the click event straight away, with the control as sender, the mouse at (0, 0) and key
    // 1, so no hit test or input pass is involved.
    static void Click(const THolder<Core::UI::CControlBase>& control) {
        control->GetClickEvent().Invoke(control, Vector2(0, 0), 1);
    }

    std::vector<int> selected;
    std::vector<int> clickedTags;
    int leaves = 0;
};

// The layer's limits and the telegraph's three buttons and handle come from the generated scene;
// the handle is the telegraph's first child.
TEST_F(HandWrittenBasesTest, MapLayerAndTelegraphTakeTheirPartsFromTheGeneratedScene) {
    auto layer = CBasesMapLayer::Create();
    layer->Init();
    EXPECT_EQ(layer->GetLimitX(), 512);
    EXPECT_EQ(layer->GetLimitY(), 384);
    layer->Destroy();

    auto telegraph = CBasesTelegraph::Create();
    telegraph->Init();
    telegraph->GetSelectEvent().Add(Core::MakeDelegate(this, &HandWrittenBasesTest::OnSelect));
    ASSERT_EQ(telegraph->GetButtons().size(), 3u);
    EXPECT_EQ(telegraph->GetHandle(), telegraph->GetChildren().at(0));
    // Clicking button 2 reports index 2 at once through the select event.
    Click(Core::HolderDynamicCast<Core::UI::CControlBase>(telegraph->GetButtons()[2]));
    EXPECT_EQ(selected, std::vector<int>{2});
    Click(Core::HolderDynamicCast<Core::UI::CControlBase>(telegraph->GetButtons()[0]));
    // Eight updates of 0.1 s give the handle 0.8 s to turn to the angle of position 0, the button
    // clicked last.
    for (int i = 0; i < 8; ++i) telegraph->UpdateTree(0.1f);
    EXPECT_FLOAT_EQ(telegraph->GetHandle()->GetAngle(), CTelegraphController::HandleAngle(0));
    EXPECT_EQ(selected, (std::vector<int>{2, 0}));
    telegraph->Destroy();
}

// The upgrade button's hit target is its body: it takes (0, 0) but not (0, -60), where its panel
// placeholder sits.
TEST_F(HandWrittenBasesTest, UpgradeButtonsHitWithTheirBodyAndHandOutTheirPlaceholders) {
    auto button = CBasesUpgradeButton::Create();
    auto plain = CBasesPlainUpgradeButton::Create();
    EXPECT_TRUE(button->GetHitTarget()->HitTest(Vector2(0, 0)));
    EXPECT_FALSE(button->GetHitTarget()->HitTest(Vector2(0, -60)));
    EXPECT_EQ(button->GetPanelPlace()->GetPosition(), Vector2(0, -60));
    EXPECT_EQ(button->GetFocusPlace()->GetPosition(), Vector2(0, 120));
    // The plain variant supplies no focus placeholder, so its getter returns an empty holder.
    EXPECT_FALSE(plain->GetFocusPlace());
    // Marking the button unaffordable leaves it at alpha 0.5.
    button->SetAffordable(false);
    EXPECT_FLOAT_EQ(button->GetAlpha(), 0.5f);

    // The stage button takes a tag and reads back the purchasable state it was given.
    auto stage = CBasesStageButton::Create();
    stage->Tag = 3;
    stage->SetPurchasable(false);
    EXPECT_FALSE(stage->IsPurchasable());
    button->Destroy();
    plain->Destroy();
    stage->Destroy();
}

TEST_F(HandWrittenBasesTest, HintButtonsMakeTheirTipsAndAPuzzleButtonLocksItsHover) {
    auto hint = CBasesHintButton::Create();
    auto buy = CBasesBuyButton::Create();
    auto lock = CBasesLockButton::Create();
    // All three buttons share CHintButtonParent, so one loop runs Init, enables the hint and moves
    // the mouse in and out on each.
    for (CHintButtonParent* button : {static_cast<CHintButtonParent*>(hint.Get()),
                                      static_cast<CHintButtonParent*>(buy.Get()),
                                      static_cast<CHintButtonParent*>(lock.Get())}) {
        button->Init();
        button->SetHintEnabled(true);
        button->OnMouseEnter();
        button->OnMouseLeave();
    }
    // Each button made a tip of its own class: hint, buy and lock tooltips.
    EXPECT_TRUE(Core::HolderDynamicCast<CHintToolTip>(hint->GetTip()));
    EXPECT_TRUE(Core::HolderDynamicCast<CBuyBtnToolTip>(buy->GetTip()));
    EXPECT_TRUE(Core::HolderDynamicCast<CLockBtnToolTip>(lock->GetTip()));
    // The price warning plays the buy tooltip's wrong-price label.
    buy->PlayPriceWarning();
    EXPECT_TRUE(Core::HolderDynamicCast<CBuyBtnToolTip>(buy->GetTip())->GetWrongLabel()->IsPlaying());

    auto puzzle = CBasesPuzzleButton::Create();
    // Hovering the puzzle button plays its range up to 0.2 and locks the hover.
    puzzle->OnMouseEnter();
    EXPECT_TRUE(puzzle->IsPlaying());
    EXPECT_FLOAT_EQ(puzzle->GetRangeEnd(), 0.2f);
    EXPECT_TRUE(puzzle->IsHoverLocked());
    hint->Destroy();
    buy->Destroy();
    lock->Destroy();
    puzzle->Destroy();
}

// The market has two bubble placeholders and a stand point at (0, 40).
TEST_F(HandWrittenBasesTest, MarketTabAndItemCellBuildOnTheirBases) {
    auto market = CBasesMarket::Create();
    EXPECT_EQ(market->GetBubblePlaces().size(), 2u);
    EXPECT_EQ(market->GetStandPoint()->GetPosition(), Vector2(0, 40));
    // ShowClosed plays the range 2.5 to 5.
    market->ShowClosed();
    EXPECT_TRUE(market->IsPlaying());
    EXPECT_FLOAT_EQ(market->GetRangeStart(), 2.5f);
    EXPECT_FLOAT_EQ(market->GetRangeEnd(), 5.0f);
    // With the hover locked, entering leaves the range start at 2.5, so the closed look is not
    // replaced.
    market->SetHoverLocked(true);
    market->OnMouseEnter();
    EXPECT_FLOAT_EQ(market->GetRangeStart(), 2.5f);

    auto tab = CBasesTab::Create();
    tab->Init();
    EXPECT_EQ(tab->GetListPlace()->GetPosition(), Vector2(11, -100));
    // One click on Next moves the tab to page 2, and Next is then disabled there.
    Click(tab->GetNextButton());
    EXPECT_EQ(tab->GetCurrentPage(), 2);
    EXPECT_FALSE(tab->GetNextButton()->IsEnabled());
    tab->Destroy();

    auto cell = CBasesItemCell::Create();
    // SetItem with the name "Vase" leaves the name label at the text the scene gives it, "Text
    // Label".
    cell->SetItem(CItemCellInfo{L"Vase", 100, true, true, 2, 2});
    EXPECT_EQ(cell->GetNameLabel()->GetText(), L"Text Label");
    market->Destroy();
    cell->Destroy();
}

// The leave event fires on every leave; the leave look, range 0.3 to 0.4, plays only after
// LeaveAnimation is set.
TEST_F(HandWrittenBasesTest, TheTriviaButtonPlaysItsLeaveLookOnlyWhileTheFlagIsSet) {
    auto button = CBasesTriviaButton::Create();
    button->GetMouseLeaveEvent().Add(Core::MakeDelegate(this, &HandWrittenBasesTest::OnLeave));
    EXPECT_FALSE(button->LeaveAnimation);
    // With the flag clear (its default), leaving counts one leave but starts nothing.
    button->OnMouseLeave();
    EXPECT_FALSE(button->IsPlaying());
    EXPECT_EQ(leaves, 1);

    button->LeaveAnimation = true;
    button->OnMouseLeave();
    EXPECT_TRUE(button->IsPlaying());
    EXPECT_FLOAT_EQ(button->GetRangeStart(), 0.3f);
    EXPECT_FLOAT_EQ(button->GetRangeEnd(), 0.4f);
    EXPECT_EQ(leaves, 2);
    button->Destroy();
}

TEST_F(HandWrittenBasesTest, AJigsawLevelListsItsPiecesAndKeepsThemAfterItsTreeIsDestroyed) {
    auto level = CBasesJigsawLevel::Create();
    // The parts are read through the CLelevAnim base reference, which the generated level
    // supplies.
    CLelevAnim& base = *level;
    Anims::PartList& parts = base.GetParts();
    // The two parts are children 1 and 2, and each call returns the same list object.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], level->GetChildren().at(1));
    EXPECT_EQ(parts[1], level->GetChildren().at(2));
    EXPECT_EQ(&base.GetParts(), &parts);
    level->Destroy();
    // Destroy empties the child list, yet the parts list still holds both entries.
    EXPECT_TRUE(level->GetChildren().empty());
    EXPECT_EQ(level->GetParts().size(), 2u);
}

TEST_F(HandWrittenBasesTest, TaggedControlsKeepTheirOwnTags) {
    std::vector<THolder<CBasesLevelButton>> buttons;
    // Each new level button starts at tag 0; the first keeps 0 and the second gets 7, and both
    // share one click handler.
    for (int i = 0; i < 2; ++i) {
        buttons.push_back(CBasesLevelButton::Create());
        EXPECT_EQ(buttons.back()->Tag, 0);
        buttons.back()->Tag = i == 0 ? 0 : 7;
        buttons.back()->GetClickEvent().Add(Core::MakeDelegate(this, &HandWrittenBasesTest::OnLevelClick));
    }
    // Clicking button 1 and then button 0 records {7, 0}, so each button keeps its own tag.
    Click(buttons[1]);
    Click(buttons[0]);
    EXPECT_EQ(clickedTags, (std::vector<int>{7, 0}));

    // The wallpaper icon carries a writable tag as well.
    auto icon = CBasesWallpaperIcon::Create();
    icon->Tag = 4;
    EXPECT_EQ(icon->Tag, 4);
    for (const auto& button : buttons) button->Destroy();
    icon->Destroy();
}

}  // namespace
