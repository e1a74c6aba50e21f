/*
 * Tests the upgrade item button base through a subclass whose hit target is a 20 x 20 box at (50,
 * 50), and tests the stage button wrapped in the fixture's look recorder. The fixture's Frame and
 * At feed mouse input, Record and RecordClicks append entries to log, and Plays counts the sounds
 * played under a name. The expected rules are these. An unaffordable button stands at alpha 0.5
 * and rises to 1.0 only while it is enabled and under the mouse. An affordable button keeps
 * whatever alpha it was given. A stage that cannot be purchased still plays its hover look but
 * takes no press.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/UI/ButtonFixture.h"
#include "hub/BaseUpgradeButton.h"
#include "hub/UpgradeButton.h"

using namespace Core;
using CoreTest::Box;
using CoreTest::Log;
using Platform::FrameInput;

namespace {

// An upgrade item button with a 20 x 20 body at (50, 50) as hit target.
class TestUpgradeButton : public CoreTest::LookRecorder<CBaseUpgradeButton> {
public:
    // The body box is the only child returned as the hit target. The panel place is also a child,
    // but the hover test expects a point outside the body not to count as over the button.
    TestUpgradeButton() {
        body = Box::Create(50, 50, 20, 20);
        AddChild(body);
        panelPlace = Anims::CControlPlace::Create();
        AddChild(panelPlace);
    }
    THolder<CComponent> GetHitTarget() override { return body; }
    THolder<Anims::CControlPlace> GetPanelPlace() override { return panelPlace; }

    THolder<CComponent> body;
    THolder<Anims::CControlPlace> panelPlace;
};

using TestStageButton = CoreTest::LookRecorder<CUpgradeButton>;

class UpgradeButtonsTest : public CoreTest::ButtonTest {};

// Each case lists the alpha before any hover, the alpha after the mouse enters, and the alpha
// after it leaves.
TEST_F(UpgradeButtonsTest, AnUnaffordableButtonLightsUpOnlyWhileEnabledAndUnderTheMouse) {
    struct Case {
        bool affordable, enabled;
        float before, onEnter, onLeave;
    } cases[] = {
        {true, true, 0.7f, 0.7f, 0.7f},   // an affordable button keeps the alpha it has
        {false, true, 0.5f, 1.0f, 0.5f},
        {false, false, 0.5f, 0.5f, 0.5f},
    };
    // A fresh button is built and destroyed for each case, so hover state from one case cannot
    // reach the next.
    for (const auto& c : cases) {
        THolder<TestUpgradeButton> button(new TestUpgradeButton);
        button->SetAffordable(c.affordable);
        // Alpha 0.7 is set only in the affordable case, and only after SetAffordable. This shows
        // that an affordable button leaves a set alpha alone, while the unaffordable cases start
        // at the 0.5 that SetAffordable(false) gives.
        if (c.affordable) button->SetAlpha(0.7f);
        button->SetEnabled(c.enabled);
        EXPECT_FLOAT_EQ(button->GetAlpha(), c.before);
        button->OnMouseEnter();
        EXPECT_FLOAT_EQ(button->GetAlpha(), c.onEnter) << c.affordable << c.enabled;
        button->OnMouseLeave();
        EXPECT_FLOAT_EQ(button->GetAlpha(), c.onLeave) << c.affordable << c.enabled;
        button->Destroy();
    }
}

TEST_F(UpgradeButtonsTest, HoverStillPlaysTheButtonsLookAndDimmingUnderTheMouseIsImmediate) {
    THolder<TestUpgradeButton> button(new TestUpgradeButton);
    // Pointing looks at the fixture's log puts the recorder's look entries into the same list that
    // Record writes to, so the order of looks and events can be compared.
    button->looks = &log;
    Record(button, "b");
    button->SetAffordable(false);
    // One frame with the mouse at (50, 50) is enough to hover. The log must hold the hover look,
    // then enter, then update, and btnOver must play once.
    Frame(button, At(50, 50));
    EXPECT_FLOAT_EQ(button->GetAlpha(), 1.0f);
    EXPECT_EQ(Plays("btnOver"), 1);
    EXPECT_EQ(log, (Log{"look.hoverIn", "b.enter", "b.update"}));
    // SetAffordable(false) while the mouse is still over the button dims it to 0.5 at once, with
    // no leave needed. SetAffordable(true) brings it straight back to 1.0.
    button->SetAffordable(false);
    EXPECT_FLOAT_EQ(button->GetAlpha(), 0.5f);
    button->SetAffordable(true);
    EXPECT_FLOAT_EQ(button->GetAlpha(), 1.0f);
    // Only the body is hit: the panel's placeholder is not.
    Frame(button, At(200, 200));
    EXPECT_FALSE(button->IsMouseOver());
    button->Destroy();
}

TEST_F(UpgradeButtonsTest, PlacesAndTagOfANewButton) {
    THolder<TestUpgradeButton> button(new TestUpgradeButton);
    // A new button has tag 0, counts as affordable, returns its own panel place, and has no focus
    // place.
    EXPECT_EQ(button->Tag, 0);
    EXPECT_TRUE(button->IsAffordable());
    EXPECT_EQ(button->GetPanelPlace(), button->panelPlace);
    EXPECT_FALSE(button->GetFocusPlace());
    button->Destroy();
}

TEST_F(UpgradeButtonsTest, AStageThePlayerCannotPayForHoversButTakesNoPress) {
    // Both runs take the same input: a hover, a press, a release, then three idle frames so that a
    // click completing after the release is still recorded.
    for (bool purchasable : {true, false}) {
        log.clear();
        // The press sound count is taken before the run and compared as a difference, because
        // Plays counts across the whole test.
        int pressSounds = Plays("btnDown");
        auto button = Make<TestStageButton>();
        button->SetPurchasable(purchasable);
        Record(button, "b");
        RecordClicks(button);
        Frame(button, At(50, 50));
        Frame(button, FrameInput().Press(1));
        Frame(button, FrameInput().Release(1));
        for (int i = 0; i < 3; ++i) Frame(button);
        auto count = [&](const std::string& entry) { return std::count(log.begin(), log.end(), entry); };
        EXPECT_EQ(count("look.hoverIn"), 1) << purchasable;
        EXPECT_EQ(count("look.pressIn"), purchasable ? 1 : 0);
        EXPECT_EQ(count("b.click"), purchasable ? 1 : 0);
        EXPECT_EQ(Plays("btnDown") - pressSounds, purchasable ? 1 : 0);
        button->Destroy();
    }
}

}  // namespace
