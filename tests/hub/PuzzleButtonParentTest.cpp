/*
 * Checks the puzzle button's hover lock. An enter or leave fires a look change and starts a lock
 * of about 0.2 s. Within that lock further changes fire no look event, though the hover sound
 * still plays on each enter. Frame gives one update with the mouse at a point, and Record logs
 * those updates under "b".
 */
#include <gtest/gtest.h>

#include "core/UI/ButtonFixture.h"
#include "hub/PuzzleButtonParent.h"

using namespace Core;
using CoreTest::Log;

namespace {

using TestPuzzleButton = CoreTest::LookRecorder<CPuzzleButtonParent>;

class PuzzleButtonTest : public CoreTest::ButtonTest {};

TEST_F(PuzzleButtonTest, HoverChangesWithinTheLockPlayNothingAndFireNoEvents) {
    auto button = Make<TestPuzzleButton>();
    Record(button, "b");
    // Frames of 1/16 s: enter, leave, enter again, all within 0.2 s.
    Frame(button, At(50, 50), 0.0625f);
    // The leave falls inside the lock started by the first enter, so the look stays hovered and no
    // hoverOut is logged.
    Frame(button, At(0, 0), 0.0625f);
    Frame(button, At(50, 50), 0.0625f);
    EXPECT_EQ(log, (Log{"look.hoverIn", "b.update", "b.update", "b.update"}));
    EXPECT_TRUE(button->IsHoverLocked());
    // The hover sound plays on every enter.
    EXPECT_EQ(Plays("btnOver"), 2);

    // Past the lock the next change plays again, and locks again.
    Frame(button, At(50, 50), 0.0625f);
    Frame(button, At(50, 50), 0.0625f);
    EXPECT_FALSE(button->IsHoverLocked());
    log.clear();
    Frame(button, At(0, 0), 0.0625f);
    EXPECT_EQ(log, (Log{"look.hoverOut", "b.update"}));
    EXPECT_TRUE(button->IsHoverLocked());
    button->Destroy();
}

TEST_F(PuzzleButtonTest, TheLockLastsTwoTenthsOfASecondOnTheButtonsOwnWorker) {
    auto button = Make<TestPuzzleButton>();
    button->StartHoverLock();
    EXPECT_TRUE(button->IsHoverLocked());
    // The lock runs as one action on the button's own action list.
    EXPECT_EQ(button->GetActions().size(), 1u);
    button->UpdateTree(0.1f);
    EXPECT_TRUE(button->IsHoverLocked());
    button->UpdateTree(0.1f);
    button->UpdateTree(0.1f);
    EXPECT_FALSE(button->IsHoverLocked());
    button->Destroy();
}

}  // namespace
