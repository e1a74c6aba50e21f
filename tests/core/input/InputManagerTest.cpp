/*
 * Drives the input manager singleton through a headless engine whose input is scripted per frame.
 * Script(1) queues input for the next frame and Script(2) for the frame after. Each Frame begins
 * an engine frame and then calls Update, which delivers that frame's input. The cases cover key
 * and character events, the mouse position, keys that went down, the cursor component, when the
 * game cursor shows, and how often joysticks are acquired again. The manager, the device and the
 * playing-animations list are shared singletons, so SetUp and TearDown both clear them and no case
 * sees another's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/anim/Animation.h"
#include "core/tree/Container.h"
#include "core/tree/Delegate.h"
#include "core/render/Device.h"
#include "core/input/InputManager.h"
#include "core/anim/PlayingAnimations.h"
#include "platform/HeadlessEngine.h"

using namespace Core;
using Platform::BoolState;
using Platform::JoystickResult;

namespace {

// Logs every key and character event in arrival order, so a test can compare the whole sequence at
// once.
struct Recorder {
    void OnKey(Input::Key key) { log.push_back("key " + std::to_string(key)); }
    // The cast narrows the character to one byte, which is enough for the ASCII letters these
    // tests send.
    void OnChar(wchar_t c) { log.push_back(std::string("char ") + static_cast<char>(c)); }
    std::vector<std::string> log;
};

class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayingAnimations::Clear();
        // Binds the device to this fixture's engine; the cursor tests later expect their cursor in
        // this device's root scene.
        CDevice::Instance().Init(&engine);
        input().Reset();
    }
    void TearDown() override {
        input().Reset();
        CDevice::ResetForTests();
        PlayingAnimations::Clear();
    }

    static CInputManager& input() { return CInputManager::Instance(); }

    // BeginFrame comes first so the input scripted for this frame is available when Update reads
    // it.
    void Frame() {
        engine.BeginFrame();
        input().Update();
    }

    void Subscribe() {
        input().GetKeyEvent().Add(MakeDelegate(&recorder, &Recorder::OnKey));
        input().GetCharEvent().Add(MakeDelegate(&recorder, &Recorder::OnChar));
    }

    Platform::HeadlessEngine engine;
    Recorder recorder;
};

TEST_F(InputManagerTest, CharactersReachTheirHandlersBeforeKeys) {
    Subscribe();
    // Within one frame the key is scripted before the character, yet the expected log has the
    // character handler run first.
    engine.Script(1).Key(0x41).Char(L'a');
    engine.Script(2).Key(0x0D);
    Frame();
    Frame();
    Frame();  // nothing this frame: no handler runs
    // The third frame adds nothing, so the log holds exactly the three events of the first two
    // frames.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"char a", "key 65", "key 13"}));

    // A delegate built anew from the same object and method removes the one added in Subscribe, so
    // the key pressed afterwards must not grow the log.
    input().GetKeyEvent().Remove(MakeDelegate(&recorder, &Recorder::OnKey));
    engine.Script(1).Key(0x41);
    Frame();
    EXPECT_EQ(recorder.log.size(), 3u);
}

TEST_F(InputManagerTest, TracksTheMouseAndTheKeysThatWentDown) {
    engine.Script(1).Mouse(12.5f, 40).Press(1);
    Frame();
    EXPECT_EQ(input().GetMousePos(), Vector2(12.5f, 40));
    EXPECT_TRUE(input().IsKeyDown(1));
    // IsKeyDown reports only keys that went down in the latest frame: the press from frame one is
    // gone after the next Update, although no release was scripted.
    Frame();
    EXPECT_FALSE(input().IsKeyDown(1));
}

TEST_F(InputManagerTest, CursorSitsInTheRootSceneAboveEverything) {
    THolder<CContainer> cursor = CContainer::Create();
    engine.Script(1).Mouse(100, 200);
    engine.BeginFrame();
    // SetCursor runs after BeginFrame but before any Update, and it still places the cursor at the
    // scripted mouse position straight away.
    input().SetCursor(cursor);
    EXPECT_EQ(cursor->GetLayer(), CInputManager::CursorLayer);
    // The cursor layer is fixed at one million so that components on lower layers draw beneath it.
    EXPECT_EQ(CInputManager::CursorLayer, 1000000);
    EXPECT_TRUE(cursor->GetScene() == CDevice::Instance().GetRootScene());
    EXPECT_EQ(cursor->GetPosition(), Vector2(100, 200));  // placed at once

    engine.Script(1).Mouse(300, 50);
    Frame();
    EXPECT_EQ(cursor->GetPosition(), Vector2(300, 50));

    // Removing the cursor destroys it; the mouse is still tracked.
    input().SetCursor(THolder<CComponent>());
    EXPECT_FALSE(cursor->GetScene().IsValid());
    engine.Script(1).Mouse(5, 6);
    Frame();
    EXPECT_EQ(input().GetMousePos(), Vector2(5, 6));
    // The old component keeps its last position, 300, 50, so the manager no longer moves it.
    EXPECT_EQ(cursor->GetPosition(), Vector2(300, 50));
}

TEST_F(InputManagerTest, AnimatedCursorPlaysAndLeavesTheListWhenReplaced) {
    THolder<CAnimation> first = CAnimation::Create();
    first->SetLength(1);
    first->SetRangeEnd(1);
    // Making an animation the cursor puts it in the playing list.
    input().SetCursor(first);
    EXPECT_TRUE(PlayingAnimations::Contains(first.Get()));
    first->Play();  // already listed: still once
    // Play on an animation that is already listed does not add a second entry.
    EXPECT_EQ(PlayingAnimations::Count(), 1u);

    THolder<CAnimation> second = CAnimation::Create();
    // Replacing the cursor removes the old animation from the list, stops it and destroys it,
    // while the new one is listed.
    input().SetCursor(second);
    EXPECT_FALSE(PlayingAnimations::Contains(first.Get()));
    EXPECT_FALSE(first->IsPlaying());  // destroyed
    EXPECT_FALSE(first->GetScene().IsValid());
    EXPECT_TRUE(PlayingAnimations::Contains(second.Get()));
}

// One pointer position, with the window mode and the engine's answer for the client area; inside
// is the expected visibility of the game cursor.
struct PointerCase {
    bool windowed;
    bool pointerInClient;
    float x, y;
    bool inside;
};

class MouseInWindowTest : public InputManagerTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(MouseInWindowTest, GameCursorShowsOnlyInsideTheWindow) {
    const PointerCase& c = GetParam();
    engine.SetState(BoolState::Windowed, c.windowed);
    engine.SetPointerInClient(c.pointerInClient);
    THolder<CContainer> cursor = CContainer::Create();
    input().SetCursor(cursor);
    engine.Script(1).Mouse(c.x, c.y);
    Frame();
    EXPECT_EQ(cursor->IsVisible(), c.inside);
    // The game cursor's visibility and the engine's HideCursor flag follow the same value: while
    // the game cursor shows, the system pointer is hidden.
    EXPECT_EQ(engine.GetState(BoolState::HideCursor), c.inside);
}

// Full screen tests the mouse against the device's 1024 x 768, edges
// included; windowed asks the engine whether the pointer is over the client area.
INSTANTIATE_TEST_SUITE_P(Cases, MouseInWindowTest,
                         ::testing::Values(PointerCase{false, false, 1024, 768, true},
                                           PointerCase{false, false, 0, 0, true},
                                           PointerCase{false, true, 1025, 0, false},
                                           PointerCase{false, true, 10, -1, false},
                                           PointerCase{true, true, 5000, 5000, true},
                                           PointerCase{true, false, 10, 10, false}));

// One scripted joystick read answer, and how many acquire calls that answer should cause each
// frame.
struct JoystickCase {
    JoystickResult answer;
    int acquiresPerFrame;
};

class JoystickTest : public InputManagerTest, public ::testing::WithParamInterface<JoystickCase> {};

TEST_P(JoystickTest, FailedReadReacquiresABoundedNumberOfTimes) {
    engine.SetJoysticks(2);
    input().InitJoysticks();
    EXPECT_EQ(input().GetJoystickStates().size(), 2u);
    // InitJoysticks acquires each of the two joysticks once, which gives the base count of 2.
    EXPECT_EQ(engine.JoystickAcquires(), 2);

    // Only joystick 1 gets the scripted answer, so every extra acquire comes from it. Over two
    // frames the count grows by twice the per-frame number: none for Ok, one for Failed, and
    // MaxJoystickAcquires for InputLost.
    engine.SetJoystickResult(1, GetParam().answer);
    Frame();
    Frame();
    EXPECT_EQ(engine.JoystickAcquires(), 2 + 2 * GetParam().acquiresPerFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, JoystickTest,
                         ::testing::Values(JoystickCase{JoystickResult::Ok, 0},
                                           JoystickCase{JoystickResult::Failed, 1},
                                           JoystickCase{JoystickResult::InputLost, CInputManager::MaxJoystickAcquires}));

TEST_F(InputManagerTest, NoJoysticksMeansNothingIsPolled) {
    input().InitJoysticks();
    Frame();
    EXPECT_TRUE(input().GetJoystickStates().empty());
    // With no joysticks reported by the engine, the state list stays empty and no acquire is made.
    EXPECT_EQ(engine.JoystickAcquires(), 0);
}

}  // namespace
