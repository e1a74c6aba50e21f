/*
 * Drives a looks-recording CButton frame by frame and checks what its press and release play, and
 * when its click event comes. The click is held back after the release until the frame steps add
 * up to a delay, then fires once with the release's position and key. A later release replaces the
 * pending click, and destruction drops it. Hot keys press and release an enabled button through
 * one input-manager subscription. The remaining tests cover the enabled and disabled looks, the
 * show-only poses, sound names and user data.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ButtonFixture.h"
#include "core/UI/Button.h"

using namespace Core;
using namespace Core::UI;
using CoreTest::Log;
using Platform::FrameInput;

namespace {

using Button = CoreTest::LookRecorder<CButton>;

class ButtonTest : public CoreTest::ButtonTest {
protected:
    // The index of the frame (0 = the release's) whose update logged the click; -1 for none.
    int ClickFrame(const THolder<Button>& button, float dt) {
        // Frame 0 carries the release that follows the test's press; later frames carry no input,
        // so the loop stops at the first update that fires the click.
        for (int frame = 0; frame < 10; ++frame) {
            log.clear();
            Frame(button, frame == 0 ? FrameInput().Release(1) : FrameInput(), dt);
            // rfind with position 0 is a prefix test, true for any entry starting with "click".
            if (std::count_if(log.begin(), log.end(), [](auto& e) { return e.rfind("click", 0) == 0; })) return frame;
        }
        return -1;
    }
};

TEST_F(ButtonTest, PressAndReleasePlayTheirSoundsAndLooksAndTheClickComesLater) {
    auto button = Make<Button>();
    Record(button, "b");
    RecordClicks(button);
    // One frame both enters and presses: the hover look and enter event come before the press look
    // and down event, and each plays its own sound once.
    Frame(button, FrameInput().Mouse(50, 50).Press(1), 0.03f);
    EXPECT_EQ(log, (Log{"look.hoverIn", "b.enter", "look.pressIn", "b.down", "b.update"}));
    EXPECT_EQ(Plays("btnOver"), 1);
    EXPECT_EQ(Plays("btnDown"), 1);

    log.clear();
    // The release comes at a moved mouse and with key 1; the click logged later carries 52,47 and
    // 1, not the press position.
    Frame(button, FrameInput().Mouse(52, 47).Release(1).Key(1), 0.03f);
    EXPECT_EQ(log, (Log{"look.pressOut", "b.up", "b.update"}));
    log.clear();
    for (int i = 0; i < 3; ++i) Frame(button, {}, 0.03f);
    // 0.03 at the release's own update, then 0.06, 0.09 and 0.12.
    EXPECT_EQ(log, (Log{"b.update", "b.update", "b.update", "b.click", "click 52,47 1"}));
    log.clear();
    Frame(button, {}, 0.03f);
    EXPECT_EQ(log, Log{"b.update"});
    button->Destroy();
}

TEST_F(ButtonTest, ClickComesAtTheFirstUpdateWhereTheDelayHasAddedUp) {
    struct Case {
        float dt;
        int frame;  // 0 is the release's own update
    } cases[] = {{0.1f, 0}, {0.2f, 0}, {0.05f, 1}, {0.03f, 3}, {0.0f, -1}};
    for (const auto& c : cases) {
        auto button = Make<Button>();
        RecordClicks(button);
        Frame(button, FrameInput().Mouse(50, 50).Press(1), c.dt);
        EXPECT_EQ(ClickFrame(button, c.dt), c.frame) << c.dt;
        button->Destroy();
    }
}

// The second release comes while the first click is still pending; only the last release's
// position 45,55 and key 65 come out, once.
TEST_F(ButtonTest, SecondReleaseReplacesThePendingClick) {
    auto button = Make<Button>();
    RecordClicks(button);
    Frame(button, FrameInput().Mouse(50, 50).Press(1), 0.04f);
    Frame(button, FrameInput().Release(1).Key(1), 0.04f);
    Frame(button, FrameInput().Mouse(45, 55).Press(1), 0.04f);
    Frame(button, FrameInput().Release(1).Key(65), 0.04f);
    log.clear();
    for (int i = 0; i < 5; ++i) Frame(button, {}, 0.04f);
    EXPECT_EQ(log, Log{"click 45,55 65"});
    button->Destroy();
}

TEST_F(ButtonTest, DisablingAfterTheReleaseDoesNotCancelTheClick) {
    auto button = Make<Button>();
    RecordClicks(button);
    Frame(button, FrameInput().Mouse(50, 50).Press(1), 0.05f);
    Frame(button, FrameInput().Release(1), 0.05f);
    // Disabled after the release, the button still delivers the click at 0.1 on the next frame,
    // with key 0 because its frames carried no key.
    button->SetEnabled(false);
    log.clear();
    Frame(button, {}, 0.05f);
    EXPECT_EQ(log, Log{"click 50,50 0"});
    button->Destroy();
}

TEST_F(ButtonTest, ButtonDestroyedWithAClickPendingNeverFiresIt) {
    struct Case {
        const char* name;
        bool destroyInMouseUp;
    } cases[] = {{"destroyed after the release", false}, {"destroyed by a mouse-up handler", true}};
    for (const auto& c : cases) {
        auto button = Make<Button>();
        Frame(button, FrameInput().Mouse(50, 50).Press(1), 0.05f);
        struct Killer {
            void Up(THolder<CControlBase> sender, const Vector2&, Input::Key) { sender->Destroy(); }
        } killer;
        // In the second case the button destroys itself from its own mouse-up handler, inside the
        // release frame.
        if (c.destroyInMouseUp) button->GetMouseUpEvent().Add(MakeDelegate(&killer, &Killer::Up));
        Frame(button, FrameInput().Release(1), 0.05f);
        if (!c.destroyInMouseUp) button->Destroy();
        // Destroy empties the click event: listen again, then keep updating.
        RecordClicks(button);
        log.clear();
        // Four updates of 0.05 go well past the delay, so a surviving click would have fired.
        for (int i = 0; i < 4; ++i) button->UpdateTree(0.05f);
        EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](auto& e) { return e.rfind("click", 0) == 0; }))
            << c.name;
    }
}

TEST_F(ButtonTest, HotKeyPressesAndReleasesAnEnabledButtonWhateverItsVisibility) {
    struct Case {
        const char* name;
        bool enabled, visible;
        int key;
        bool clicks;
    } cases[] = {{"enabled", true, true, 13, true},
                 {"hidden but enabled", true, false, 13, true},
                 {"disabled", false, true, 13, false},
                 {"another key", true, true, 27, false}};
    for (const auto& c : cases) {
        // Sound counts carry over between cases, so this case's plays are taken as a difference.
        const int pressSounds = Plays("btnDown");
        auto button = Make<Button>();
        RecordClicks(button);
        button->AddHotKey(13);
        button->SetEnabled(c.enabled);
        button->SetVisible(c.visible);
        log.clear();
        // The mouse stays off the hit box and the frame carries key 13 or 27. Press and release
        // looks and a click at 0,0 with key 1 follow only for key 13 on an enabled button, visible
        // or not.
        Frame(button, FrameInput().Mouse(200, 200).Key(c.key), 0.05f);
        Frame(button, {}, 0.05f);
        Log expected;
        if (c.clicks) expected = {"look.pressIn", "look.pressOut", "click 0,0 1"};
        EXPECT_EQ(log, expected) << c.name;
        EXPECT_EQ(Plays("btnDown") - pressSounds, c.clicks ? 1 : 0) << c.name;
        button->Destroy();
    }
}

TEST_F(ButtonTest, OneSubscriptionWhileThereAreHotKeys) {
    auto button = Make<Button>();
    button->AddHotKey(13);
    // Adding the same key twice keeps one subscription, and removing it once leaves none.
    button->AddHotKey(13);
    EXPECT_EQ(KeyHandlers(), 1);
    button->RemoveHotKey(13);
    EXPECT_EQ(KeyHandlers(), 0);
    RecordClicks(button);
    log.clear();
    // With no hot key left, firing the key no longer reaches the button: no click follows.
    CInputManager::Instance().FireKey(13);
    button->UpdateTree(0.2f);
    EXPECT_TRUE(log.empty());

    button->AddHotKey(13);
    button->AddHotKey(32);
    button->RemoveHotKey(13);
    button->RemoveHotKey(99);  // absent: nothing changes
    EXPECT_EQ(KeyHandlers(), 1);
    // Clearing drops the subscription; clearing again with none is harmless, and a new hot key
    // subscribes again.
    button->ClearHotKeys();
    EXPECT_EQ(KeyHandlers(), 0);
    button->ClearHotKeys();
    button->AddHotKey(32);
    EXPECT_EQ(KeyHandlers(), 1);
    button->Destroy();
    EXPECT_EQ(KeyHandlers(), 0);
}

TEST_F(ButtonTest, ButtonReleasedWithoutDestroyTakesItsHotKeyHandlerBack) {
    {
        // No children: nothing holds it back once released.
        THolder<Button> button(new Button);
        // The button is freed when its holder leaves the block, without Destroy, and its
        // subscription goes with it.
        button->AddHotKey(13);
        EXPECT_EQ(KeyHandlers(), 1);
    }
    EXPECT_EQ(KeyHandlers(), 0);
    CInputManager::Instance().FireKey(13);  // would reach a freed button
}

TEST_F(ButtonTest, EnablingShowsTheFirstPoseAndDisablingTheDisabledOrHoverOutLook) {
    auto button = Make<Button>();
    Frame(button, FrameInput().Mouse(50, 50));
    ASSERT_TRUE(button->IsMouseOver());
    // Enabling an already enabled button still rewinds the timeline to 0, its first pose.
    button->SetProgress(0.5f);
    button->SetEnabled(true);
    EXPECT_EQ(button->GetProgress(), 0.0f);

    log.clear();
    // Disabled under the mouse, the button plays its disabled look and keeps its mouse-over flag.
    button->SetEnabled(false);
    EXPECT_EQ(log, Log{"look.disabled"});
    EXPECT_TRUE(button->IsMouseOver());

    button->SetEnabled(true);
    button->SetPlainDisabledLook(true);
    log.clear();
    // With the plain disabled look it plays hover-out instead and drops the mouse-over flag.
    button->SetEnabled(false);
    EXPECT_EQ(log, Log{"look.hoverOut"});
    EXPECT_FALSE(button->IsMouseOver());
    button->Destroy();
}

TEST_F(ButtonTest, ShowPressedAndReleasedPlayTheLooksWithoutAClick) {
    auto button = Make<Button>();
    RecordClicks(button);
    button->ShowPressed();
    button->ShowReleased();
    // Even after an update of 0.2, these poses queue no click.
    button->UpdateTree(0.2f);
    EXPECT_EQ(log, (Log{"look.pressIn", "look.pressOut"}));
    button->Destroy();
}

TEST_F(ButtonTest, MutedOrRenamedSoundsAndUserData) {
    auto button = Make<Button>();
    RecordClicks(button);
    button->MuteSounds();
    Frame(button, FrameInput().Mouse(50, 50).Press(1));
    Frame(button, FrameInput().Release(1));
    // Not even asked for: an empty name would be looked up as "Sounds\\.ogg".
    EXPECT_EQ(sound->Count("LoadSample"), 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "click 50,50 0"), log.end());

    button->SetHoverSound("hover2");
    button->SetPressSound("press2");
    // Moving off and back makes a fresh hover, so both renamed sounds are played once.
    Frame(button, FrameInput().Mouse(100, 100));
    Frame(button, FrameInput().Mouse(50, 50).Press(1));
    EXPECT_EQ(Plays("hover2"), 1);
    EXPECT_EQ(Plays("press2"), 1);

    int value = 7;
    // User data starts null and then returns the pointer it was given.
    EXPECT_EQ(button->GetUserData(), nullptr);
    button->SetUserData(&value);
    EXPECT_EQ(button->GetUserData(), &value);
    button->Destroy();
}

}  // namespace
