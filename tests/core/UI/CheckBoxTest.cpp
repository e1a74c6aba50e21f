/*
 * Checks CCheckBox through a subclass that logs its looks and reports a mark part. A new box
 * starts checked, and SetChecked fires the checked event and shows or hides the mark only on a
 * change. A click or hot key flips the box at the release, before the delayed click event. The
 * disabled pose follows the checked state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ButtonFixture.h"
#include "core/UI/CheckBox.h"

using namespace Core;
using namespace Core::UI;
using CoreTest::Log;
using Platform::FrameInput;

namespace {

// A check box with a mark part (unless told otherwise) that logs its poses.
class Box : public CoreTest::LookRecorder<CCheckBox> {
public:
    // Null when the box is made without a mark.
    THolder<CComponent> GetCheckMark() override { return mark; }
    void ShowDisabledChecked() override { Write("disabledChecked"); }
    void ShowDisabledUnchecked() override { Write("disabledUnchecked"); }
    THolder<CComponent> mark;
};

class CheckBoxTest : public CoreTest::ButtonTest {
protected:
    THolder<Box> MakeBox(bool withMark = true) {
        auto box = Make<Box>();
        if (withMark) {
            box->mark = CoreTest::Box::Create(50, 50, 10, 10);
            box->mark->SetVisible(false);  // as the scene left it
            box->AddChild(box->mark);
        }
        // Every box logs "checked on" or "checked off" from its checked event, reading the state
        // back through a cast of the sender.
        box->GetCheckedEvent().Add(MakeDelegate(this, &CheckBoxTest::OnChecked));
        return box;
    }
    void OnChecked(THolder<CControlBase> sender) {
        log.push_back(std::string("checked ") + (HolderDynamicCast<CCheckBox>(sender)->IsChecked() ? "on" : "off"));
    }
};

TEST_F(CheckBoxTest, NewBoxIsCheckedAndLeavesItsMarkAlone) {
    auto box = MakeBox();
    EXPECT_TRUE(box->IsChecked());
    // Setting the state the box already has fires nothing and leaves the hidden mark alone.
    box->SetChecked(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(box->mark->IsVisible());

    box->SetChecked(false);
    // The repeated false fires no second event.
    box->SetChecked(false);
    box->SetChecked(true);
    EXPECT_EQ(log, (Log{"checked off", "checked on"}));
    EXPECT_TRUE(box->mark->IsVisible());
    box->Destroy();
}

TEST_F(CheckBoxTest, ClickFlipsOnceAtTheReleaseAndTheClickEventFollows) {
    auto box = MakeBox();
    RecordClicks(box);
    // The press plays the box's own sound besides the button's press and hover sounds.
    Frame(box, FrameInput().Mouse(50, 50).Press(1), 0.05f);
    EXPECT_EQ(Plays("checkbox"), 1);
    EXPECT_EQ(Plays("btnDown"), 1);
    EXPECT_EQ(Plays("btnOver"), 1);

    log.clear();
    // The flip and its event come in the release frame, right after the press-out look. The click
    // event comes once the following frames add up the delay, and the state is not flipped back.
    Frame(box, FrameInput().Release(1), 0.05f);
    EXPECT_EQ(log, (Log{"look.pressOut", "checked off"}));
    EXPECT_FALSE(box->IsChecked());
    EXPECT_FALSE(box->mark->IsVisible());
    Frame(box, {}, 0.05f);
    Frame(box, {}, 0.05f);
    EXPECT_EQ(log, (Log{"look.pressOut", "checked off", "click 50,50 0"}));
    EXPECT_FALSE(box->IsChecked());
    box->Destroy();
}

TEST_F(CheckBoxTest, HotKeyFlipsTheBoxToo) {
    auto box = MakeBox();
    RecordClicks(box);
    box->AddHotKey(32);
    Frame(box, FrameInput().Mouse(200, 200).Key(32), 0.2f);
    Frame(box, FrameInput(), 0.2f);
    EXPECT_EQ(log, (Log{"look.pressIn", "look.pressOut", "checked off", "click 0,0 1"}));
    EXPECT_EQ(Plays("checkbox"), 1);
    box->Destroy();
}

TEST_F(CheckBoxTest, DisabledPoseFollowsTheStateAndEnablingShowsTheNormalPose) {
    auto box = MakeBox();
    box->SetEnabled(false);
    EXPECT_EQ(log, Log{"look.disabledChecked"});
    log.clear();
    box->SetEnabled(true);
    // Enabling plays the hover-out look.
    EXPECT_EQ(log, Log{"look.hoverOut"});
    EXPECT_TRUE(box->IsChecked());

    box->SetChecked(false);
    log.clear();
    box->SetEnabled(false);
    EXPECT_EQ(log, Log{"look.disabledUnchecked"});
    EXPECT_FALSE(box->IsChecked());

    // Init shows the pose of the current state.
    log.clear();
    auto parent = MakeControl();
    // Adding to a parent runs Init, which shows the disabled unchecked pose of the current state.
    parent->AddControl(box);
    EXPECT_EQ(log, Log{"look.disabledUnchecked"});
    parent->Destroy();
}

TEST_F(CheckBoxTest, HoverAndPressLooksAreEmptyInTheBase) {
    THolder<CCheckBox> box(new CCheckBox);
    box->AddChild(CoreTest::Box::Create(50, 50, 20, 20));
    box->SetProgress(0.5f);
    Frame(box, FrameInput().Mouse(50, 50).Press(1));
    Frame(box, FrameInput().Release(1));
    box->SetEnabled(false);
    box->SetEnabled(true);
    // Not the button's enabling: the timeline stays where it was.
    EXPECT_EQ(box->GetProgress(), 0.5f);
    // Even with the base class's empty looks, the click still flips the initially checked box to
    // off.
    EXPECT_FALSE(box->IsChecked());
    box->Destroy();
}

TEST_F(CheckBoxTest, BoxWithoutAMarkStillReportsTheChange) {
    auto box = MakeBox(false);
    // Without a mark, the change is still reported.
    box->SetChecked(false);
    EXPECT_EQ(log, Log{"checked off"});
    box->Destroy();
}

}  // namespace
