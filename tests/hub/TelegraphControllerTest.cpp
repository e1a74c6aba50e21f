/*
 * Drives a telegraph controller through a subclass that supplies a handle and six muted buttons,
 * and records every index its select event reports. Each test fires a button's click event
 * directly, advances the whole tree in 0.1 s frames, and reads the handle's angle and the reported
 * indices. The expected behaviour is as follows. A click on the index already selected reports at
 * once. A click on another index selects it, turns the handle from wherever it stands to that
 * button's angle, and reports only when the turn ends. Clicks made during the turn change nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/UI/Button.h"
#include "core/UI/ControlFixture.h"
#include "hub/TelegraphController.h"

using namespace Core;

namespace {

// Six buttons and a handle, as the generated telegraph supplies them.
class TestTelegraph : public CTelegraphController {
public:
    // The handle is added as a child before the buttons. Each button has its sounds muted before
    // it is added, and it is kept in the part list the controller reads.
    TestTelegraph() {
        handle = CContainer::Create();
        AddChild(handle);
        for (int i = 0; i < 6; ++i) {
            THolder<UI::CButton> button(new UI::CButton);
            button->MuteSounds();
            AddChild(button);
            buttons.push_back(button);
        }
    }
    // Both overrides return the holders the test keeps, so the tests can inspect and move the same
    // handle and buttons that the controller drives.
    Anims::PartList& GetButtons() override { return buttons; }
    THolder<CComponent> GetHandle() override { return handle; }

    Anims::PartList buttons;
    THolder<CComponent> handle;
};

class TelegraphTest : public CoreTest::ControlTest {
protected:
    // Init runs once construction has filled the buttons and handle that the overrides return. The
    // select delegate is attached after Init, so anything Init itself might fire is not recorded
    // in reports.
    void SetUp() override {
        ControlTest::SetUp();
        telegraph = THolder<TestTelegraph>(new TestTelegraph);
        telegraph->Init();
        telegraph->GetSelectEvent().Add(MakeDelegate(this, &TelegraphTest::OnSelect));
    }
    // The controller is destroyed before its holder is released and before the base fixture tears
    // down.
    void TearDown() override {
        telegraph->Destroy();
        telegraph = nullptr;
        ControlTest::TearDown();
    }
    void OnSelect(int index) { reports.push_back(index); }

    // A click on the button at that index, as the button fires it.
    void Click(int index) {
        // at() throws for an index outside 0 to 5. The cast expects each button part to be a
        // control that has a click event.
        auto button = HolderDynamicCast<UI::CControlBase>(telegraph->buttons.at(index));
        // This fires the click event itself, with the button as sender, (0, 0) as the position and
        // 1 as the last argument, so no mouse input or hit testing is involved.
        button->GetClickEvent().Invoke(button, Vector2(0, 0), 1);
    }
    void Pass(int frames) {
        // Each frame is 0.1 s, so Pass(4) advances 0.4 s and Pass(8) advances 0.8 s. The turn must
        // end somewhere between those two.
        for (int i = 0; i < frames; ++i) telegraph->UpdateTree(0.1f);
    }
    float HandleAngle() { return telegraph->handle->GetAngle(); }

    THolder<TestTelegraph> telegraph;
    std::vector<int> reports;
};

TEST_F(TelegraphTest, TheHandleAnglesFollowTheButtonIndex) {
    EXPECT_NEAR(CTelegraphController::HandleAngle(0), -1.08f, 1e-6);
    EXPECT_NEAR(CTelegraphController::HandleAngle(2), -0.024f, 1e-6);
    EXPECT_NEAR(CTelegraphController::HandleAngle(5), 1.56f, 1e-6);
}

TEST_F(TelegraphTest, TheMiddleButtonOfANewTelegraphReportsAtOnce) {
    EXPECT_EQ(telegraph->GetSelectedIndex(), 2);
    Click(2);
    EXPECT_EQ(reports, std::vector<int>{2});
    EXPECT_TRUE(telegraph->GetActions().empty());
    EXPECT_EQ(HandleAngle(), 0.0f);
}

TEST_F(TelegraphTest, AnotherButtonTurnsTheHandleInHalfASecondThenReports) {
    Click(4);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(telegraph->GetSelectedIndex(), 4);
    Pass(4);
    EXPECT_TRUE(reports.empty());
    // After 0.4 s the handle is still below the target angle and nothing has been reported, so the
    // turn is not yet over.
    EXPECT_LT(HandleAngle(), CTelegraphController::HandleAngle(4));
    // Clicks while the handle turns are ignored.
    Click(1);
    Click(4);
    Pass(4);
    // After another 0.4 s, 0.8 s in all, the handle stands exactly on index 4's angle. The clicks
    // on 1 and 4 made during the turn added no report and did not move the selection.
    EXPECT_FLOAT_EQ(HandleAngle(), CTelegraphController::HandleAngle(4));
    EXPECT_EQ(reports, std::vector<int>{4});
    EXPECT_EQ(telegraph->GetSelectedIndex(), 4);

    // The button now selected reports again at once.
    Click(4);
    EXPECT_EQ(reports, (std::vector<int>{4, 4}));
}

TEST_F(TelegraphTest, TheTurnStartsWhereTheHandleStandsAndEndsOnTheButton) {
    // An angle of 3.0 lies above every button's angle, so turning to index 0 at -1.08 makes the
    // angle fall. One 0.1 s frame must leave it between 2 and 3, which shows the turn starts from
    // the handle's current angle.
    telegraph->handle->SetAngle(3.0f);
    Click(0);
    Pass(1);
    EXPECT_LT(HandleAngle(), 3.0f);
    EXPECT_GT(HandleAngle(), 2.0f);
    Pass(7);
    EXPECT_FLOAT_EQ(HandleAngle(), -1.08f);
    EXPECT_EQ(reports, std::vector<int>{0});
}

TEST_F(TelegraphTest, AControlThatIsNoButtonOfItsOwnCountsAsTheFirst) {
    // A control that is not one of the six buttons yields index 0, the same as the first button,
    // rather than a separate value.
    THolder<UI::CControlBase> stranger(new UI::CControlBase);
    EXPECT_EQ(telegraph->IndexOf(stranger), 0);
    EXPECT_EQ(telegraph->IndexOf(HolderDynamicCast<UI::CControlBase>(telegraph->buttons[3])), 3);
}

}  // namespace
