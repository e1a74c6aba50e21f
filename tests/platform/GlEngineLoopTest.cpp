/*
 * Drives the OpenGL engine's frame loop by pushing synthetic SDL events into SDL's queue, then
 * checking after each RunFrame or Start what the engine reports through its key, character, mouse,
 * focus, window and joystick queries. Key-code translation is checked directly through the key map
 * functions, with no engine involved. Callbacks registered with SetState are plain functions, so
 * they count calls in file-level globals that ResetCounters zeroes before each test that reads
 * them; g_gl and the target globals likewise feed the render callback and are set before RunFrame
 * and cleared afterwards. Most tests use the GlEngineTest fixture, whose engine is already
 * initiated, while the start-up failure, logging and full-screen tests build their own engine.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "GlTestSupport.h"
#include "platform/KeyMap.h"
#include "platform/PathResolver.h"
#include "support/TestSupport.h"

using GlTest::GlEngineTest;
using Platform::BoolState;
using Platform::FuncState;

namespace {

// Queues a key event as SDL would deliver it; the state field is derived from the type, so a
// key-down is always pressed and anything else is released, and repeat marks the auto-repeat
// presses a held key produces.
void PushKey(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

// Queues a mouse button event at window coordinates (x, y); the button is narrowed to Uint8 to fit
// the SDL field, and state follows the type as in PushKey.
void PushButton(Uint32 type, int button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Queues one text-input event; SDL_strlcpy truncates the UTF-8 text to the fixed event buffer and
// terminates it, so longer input is cut rather than overrunning the buffer.
void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
}

// Queues a window event with only the event id set, which is all these tests vary.
void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    SDL_PushEvent(&e);
}

// The callbacks are plain functions, so they count in globals.
int g_frames, g_renders, g_endAfter, g_focusLost, g_focusGained, g_exits;
// Whether CountExit tells the engine to end; false lets a close request pass while the game goes
// on.
bool g_exitEnds;
// Returns true, ending the loop, on the call that brings g_frames up to g_endAfter; after
// ResetCounters(5) the fifth frame ends it.
bool CountFrame() { return ++g_frames >= g_endAfter; }
// Counts renders and returns false, like every callback here except the frame and exit ones when a
// test wants the loop to end.
bool CountRender() { ++g_renders; return false; }
bool CountFocusLost() { ++g_focusLost; return false; }
bool CountFocusGain() { ++g_focusGained; return false; }
// Returns g_exitEnds, so the same callback can first let a close request pass and later end the
// loop.
bool CountExit() { ++g_exits; return g_exitEnds; }

// Zeroes every counter and clears g_exitEnds; endAfter is the frame count at which CountFrame
// returns true, so 1000 keeps the loop running in tests that step frames by hand.
void ResetCounters(int endAfter) {
    g_frames = g_renders = g_focusLost = g_focusGained = g_exits = 0;
    g_endAfter = endAfter;
    g_exitEnds = false;
}

}  // namespace

// Each case pairs an SDL key and scancode with the code the key map should give; the Cyrillic case
// shows the scancode, not the layout's key symbol, decides letters, and volume up, which has no
// mapping, gives 0.
TEST(KeyMap, SdlKeysBecomeVirtualKeyCodes) {
    struct Case {
        SDL_Keycode key;
        SDL_Scancode scancode;
        int code;
    } cases[] = {
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0x08}, {SDLK_RETURN, SDL_SCANCODE_RETURN, 0x0D},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0x0D},   {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0x1B},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 0x20},         {SDLK_END, SDL_SCANCODE_END, 0x23},
        {SDLK_HOME, SDL_SCANCODE_HOME, 0x24},           {SDLK_LEFT, SDL_SCANCODE_LEFT, 0x25},
        {SDLK_UP, SDL_SCANCODE_UP, 0x26},               {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0x27},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 0x28},           {SDLK_DELETE, SDL_SCANCODE_DELETE, 0x2E},
        {SDLK_a, SDL_SCANCODE_A, 'A'},                  {SDLK_z, SDL_SCANCODE_Z, 'Z'},
        {SDLK_0, SDL_SCANCODE_0, '0'},                  {SDLK_9, SDL_SCANCODE_9, '9'},
        {SDLK_F1, SDL_SCANCODE_F1, 0x70},               {SDLK_F12, SDL_SCANCODE_F12, 0x7B},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0x10},       {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 0x11},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, 0x65},           {SDLK_KP_0, SDL_SCANCODE_KP_0, 0x60},
        // A layout whose key at the place of Q types another letter keeps Q's code.
        {0x0439 /* Cyrillic short i */, SDL_SCANCODE_Q, 'Q'},
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
    };
    // The key symbol is streamed on failure so a broken case can be identified.
    for (const Case& c : cases) EXPECT_EQ(Platform::VirtualKeyFromSdl(c.key, c.scancode), c.code) << c.key;
    // Mouse buttons share the key code space (left, right and middle become 1, 2 and 4), which
    // lets KeyDown and KeyHeld report them too.
    EXPECT_EQ(Platform::VirtualKeyFromMouseButton(SDL_BUTTON_LEFT), 1);
    EXPECT_EQ(Platform::VirtualKeyFromMouseButton(SDL_BUTTON_RIGHT), 2);
    EXPECT_EQ(Platform::VirtualKeyFromMouseButton(SDL_BUTTON_MIDDLE), 4);
}

// A press shows as went down and held in its own frame, as held only in the next frame, and as
// went up once released; GetMousePos reports the press position.
TEST_F(GlEngineTest, LeftButtonIsKeyOneWentDownHeldAndWentUp) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 200);
    // RunFrame drains the queued press; true means the loop carries on.
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_TRUE(engine.KeyDown(1));
    EXPECT_TRUE(engine.KeyHeld(1));
    EXPECT_FALSE(engine.KeyUp(1));
    EXPECT_EQ(engine.GetKey(), 1);  // the press is the key of its frame
    float x = 0, y = 0;
    engine.GetMousePos(x, y);
    EXPECT_FLOAT_EQ(x, 300);
    EXPECT_FLOAT_EQ(y, 200);

    // With no new event the down edge is gone, but the button stays held and GetKey is back to 0.
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_FALSE(engine.KeyDown(1));
    EXPECT_TRUE(engine.KeyHeld(1));
    EXPECT_EQ(engine.GetKey(), 0);

    // The release position differs from the press; only the edges are checked here.
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 310, 205);
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_TRUE(engine.KeyUp(1));
    EXPECT_FALSE(engine.KeyHeld(1));

    // A click within one frame still shows both edges, and is held for that frame.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0);
    // Both edges land in one RunFrame, and the release does not cancel the press's held state for
    // that frame.
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_TRUE(engine.KeyDown(2));
    EXPECT_TRUE(engine.KeyUp(2));
    EXPECT_TRUE(engine.KeyHeld(2));
    EXPECT_EQ(engine.GetKey(), 2);
    // The next frame clears the held state and the up edge alike.
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_FALSE(engine.KeyHeld(2));
    EXPECT_FALSE(engine.KeyUp(2));

    // The middle button is no key.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0);
    // KeyDown still sees code 4; only GetKey leaves it out.
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_TRUE(engine.KeyDown(4));
    EXPECT_EQ(engine.GetKey(), 0);
}

// Six events are queued before one RunFrame: the edge queries see all of them at once, while
// GetKey and GetChar hand out one queued entry per frame.
TEST_F(GlEngineTest, KeysAndCharactersArriveOnePerFrameWithoutLoss) {
    PushKey(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT);
    PushKey(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT, true);  // held: the key repeats
    // The release comes in the same batch, so Left is both down and up in the first frame.
    PushKey(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT);
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    PushText("h\xC3\xA9");  // "hé"
    PushText("l");
    ASSERT_TRUE(engine.RunFrame());
    // 0x25 is the Left code from the key map table, and 0x08 is Backspace.
    EXPECT_TRUE(engine.KeyDown(0x25));
    EXPECT_TRUE(engine.KeyUp(0x25));
    EXPECT_TRUE(engine.KeyDown(0x08));
    // Backspace is never released, so it stays held.
    EXPECT_TRUE(engine.KeyHeld(0x08));

    std::vector<int> keys, chars;
    keys.push_back(engine.GetKey());
    chars.push_back(engine.GetChar());
    // Four more frames drain both queues; the last two show them empty.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(engine.RunFrame());
        keys.push_back(engine.GetKey());
        chars.push_back(engine.GetChar());
    }
    // The repeat press queues Left a second time, so keys come out Left, Left, Backspace; the
    // release adds no key.
    EXPECT_EQ(keys, (std::vector<int>{0x25, 0x25, 0x08, 0, 0}));
    // The two-byte UTF-8 sequence for é arrives as the single character 0xE9, followed by the
    // second text event.
    EXPECT_EQ(chars, (std::vector<int>{'h', 0xE9, 'l', 0, 0}));
}

// After focus loss, A reads as released with an up edge even though no key-up event was queued;
// each focus callback fires once.
TEST_F(GlEngineTest, LosingTheFocusReleasesHeldKeys) {
    // Zeroes the focus counters that the two callbacks increment.
    ResetCounters(1000);
    engine.SetState(FuncState::FocusLost, CountFocusLost);
    engine.SetState(FuncState::FocusGain, CountFocusGain);
    PushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_TRUE(engine.KeyHeld('A'));
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_EQ(g_focusLost, 1);
    EXPECT_FALSE(engine.KeyHeld('A'));
    // The release is reported as an up edge, so code watching KeyUp sees it like a real release.
    EXPECT_TRUE(engine.KeyUp('A'));
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_EQ(g_focusGained, 1);
}

// HideCursor is applied to SDL's cursor at once, without needing a frame.
TEST_F(GlEngineTest, HideCursorFlagHidesTheSystemCursor) {
    engine.SetState(BoolState::HideCursor, true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    engine.SetState(BoolState::HideCursor, false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // Setting the same value again leaves the system cursor alone.
    SDL_ShowCursor(SDL_DISABLE);
    engine.SetState(BoolState::HideCursor, false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    // Restores the cursor so later tests start with it shown.
    SDL_ShowCursor(SDL_ENABLE);
}

// Start runs frames until CountFrame returns true on the fifth.
TEST_F(GlEngineTest, LoopRunsUntilTheFrameCallbackSaysSo) {
    ResetCounters(5);
    engine.SetState(FuncState::Frame, CountFrame);
    engine.SetState(FuncState::Render, CountRender);
    ASSERT_TRUE(engine.Start());
    EXPECT_EQ(g_frames, 5);
    EXPECT_EQ(g_renders, 4);  // the ending frame is not rendered
    // Delta may be zero between fast frames, but the total time must be positive after five
    // frames.
    EXPECT_GE(engine.GetDeltaTime(), 0.0f);
    EXPECT_GT(engine.GetTime(), 0.0f);
}

// A minimised or hidden window still runs the frame callback on each step but skips render;
// restoring or showing the window brings rendering back.
TEST_F(GlEngineTest, AHiddenWindowStepsTheGameButDrawsNothing) {
    ResetCounters(1000);
    engine.SetState(FuncState::Frame, CountFrame);
    engine.SetState(FuncState::Render, CountRender);
    // A first visible frame renders once, showing the counters work before the hidden cases.
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_EQ(g_renders, 1);
    for (SDL_WindowEventID hide : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
        SCOPED_TRACE(static_cast<int>(hide));
        // Counters are zeroed for each kind of hiding so the counts below cover only that case.
        ResetCounters(1000);
        PushWindowEvent(hide);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(engine.RunFrame());
        EXPECT_EQ(g_frames, 3);
        EXPECT_EQ(g_renders, 0);
        // The rest between steps still reaches the game as frame time.
        EXPECT_GT(engine.GetDeltaTime(), 0.0f);
        // Minimised pairs with restored, and hidden with shown.
        PushWindowEvent(hide == SDL_WINDOWEVENT_MINIMIZED ? SDL_WINDOWEVENT_RESTORED : SDL_WINDOWEVENT_SHOWN);
        ASSERT_TRUE(engine.RunFrame());
        EXPECT_EQ(g_renders, 1);
    }
}

namespace {

// A frame drawn into a target: cleared to one colour, a quad of a solid texture in its corner.
Platform::GlEngine* g_gl = nullptr;
// The target the render callback draws into; g_target + 100 serves as a handle the test expects
// BeginScene to refuse.
Platform::Target g_target = 0;
Platform::Texture g_solid = 0;
std::uint32_t g_clearColour = 0;
// Set by each render to whether BeginScene refused the unknown handle.
bool g_unknownTargetRefused = false;
// Tries the unknown target first, then clears the real target to g_clearColour and draws the solid
// 4x4 texture in its top-left corner; returns false so the loop goes on.
bool DrawIntoTarget() {
    g_unknownTargetRefused = !g_gl->BeginScene(g_target + 100);
    g_gl->BeginScene(g_target);
    g_gl->Clear(g_clearColour);
    g_gl->RenderQuad(GlTest::RectQuad(0, 0, 4, 4, g_solid, 0xFFFFFFFFu));
    g_gl->EndScene();
    return false;
}

}  // namespace

// With the focus lost before the first frame, rendering into a target still lands in full on each
// frame.
TEST_F(GlEngineTest, WithoutTheFocusARecordedFrameIsDrawnAsItWouldBeAtOnce) {
    ResetCounters(1000);
    g_gl = &engine;
    // An 8x8 target under a 4x4 quad: pixel (1, 1) is covered by the quad, and (6, 6) shows the
    // clear colour.
    g_target = engine.CreateTarget(8, 8, false);
    g_solid = GlTest::SolidTexture(engine, 4, 4, 0xFFFF0000u);
    engine.SetState(FuncState::Frame, CountFrame);
    engine.SetState(FuncState::Render, DrawIntoTarget);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Two clear colours in turn show the second frame is drawn anew rather than kept from the
    // first.
    for (std::uint32_t colour : {0xFF0000FFu, 0xFF00FF00u}) {
        g_clearColour = colour;
        ASSERT_TRUE(engine.RunFrame());
        EXPECT_TRUE(g_unknownTargetRefused);
        EXPECT_TRUE(GlTest::SameColour(Pixel(1, 1, g_target), 0xFFFF0000u));
        EXPECT_TRUE(GlTest::SameColour(Pixel(6, 6, g_target), colour));
    }
    // Reset so the pointer does not outlive the fixture's engine.
    g_gl = nullptr;
}

// SDL_QUIT reaches the exit callback, whose return decides whether the loop ends.
TEST_F(GlEngineTest, CloseRequestGoesToTheExitCallback) {
    ResetCounters(3);
    engine.SetState(FuncState::Frame, CountFrame);
    engine.SetState(FuncState::Exit, CountExit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The quit waits in the queue and is read by Start's first frame.
    SDL_PushEvent(&quit);
    ASSERT_TRUE(engine.Start());
    EXPECT_EQ(g_exits, 1);
    EXPECT_EQ(g_frames, 3);  // the game chose to go on

    // Now the exit callback ends the loop: RunFrame returns false before the frame callback runs,
    // so g_frames stays 3.
    g_exitEnds = true;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(engine.RunFrame());
    EXPECT_EQ(g_frames, 3);
}

// The default windowed engine is 1024x768; SideBars reads true even though the first bar's width
// is 0.
TEST_F(GlEngineTest, WindowedEngineReportsItsStates) {
    EXPECT_TRUE(engine.GetState(BoolState::Windowed));
    EXPECT_EQ(engine.GetState(Platform::IntState::ScreenWidth), 1024);
    EXPECT_EQ(engine.GetState(Platform::IntState::ScreenHeight), 768);
    EXPECT_TRUE(engine.GetState(BoolState::SideBars));  // no bars to fill
    auto bar = engine.GetRect(Platform::RectState::FirstBar);
    EXPECT_EQ(bar.right - bar.left, 0);
    // Reading target 0 at the bottom-right corner (1023, 767) returns one pixel, so the back
    // buffer covers the full size.
    EXPECT_EQ(engine.ReadPixels(0, 1023, 767, 1, 1).size(), 1u);
}

// EnvScope sets the video driver only around Initiate, so the failure comes from SDL refusing an
// unknown driver; the error text must name the driver, and Start must refuse an engine that never
// started.
TEST(GlEngine, FailureToStartGivesTheEngineErrorText) {
    Platform::GlEngine engine;
    bool started = false;
    {
        TestSupport::EnvScope driver("SDL_VIDEODRIVER", "no-such-driver");
        started = engine.Initiate();
    }
    EXPECT_FALSE(started);
    EXPECT_NE(engine.GetErrorMessage().find("no-such-driver"), std::string::npos) << engine.GetErrorMessage();
    EXPECT_FALSE(engine.Start());
}

TEST(GlEngine, WindowThatCannotBeCreatedGivesTheEngineErrorText) {
    Platform::GlEngine engine;
    // A width of 70000 is chosen so that window creation fails.
    engine.SetState(Platform::IntState::ScreenWidth, 70000);
    EXPECT_FALSE(engine.Initiate());
    // rfind at position 0 checks that the text starts with the fixed prefix, which is 30
    // characters long, so a longer message has more text after it.
    EXPECT_EQ(engine.GetErrorMessage().rfind("The window cannot be created: ", 0), 0u) << engine.GetErrorMessage();
    EXPECT_GT(engine.GetErrorMessage().size(), 30u);  // with SDL's reason
}

// The content root is a temporary directory; the log file and resource paths are resolved below
// it.
TEST(GlEngine, LogFileAndResourcesLiveBelowTheContentRoot) {
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root(dir.Path());
    // The file is written as Data/Thing.bin, so the lookup below must still match a path that
    // differs in case, separators and a leading dot.
    dir.Write("Data/Thing.bin", "abc");
    {
        // Scoped so the engine is gone before the log file is opened below.
        Platform::GlEngine engine;
        engine.SetState(Platform::StringState::LogFile, "Game.log");
        ASSERT_TRUE(engine.Initiate()) << engine.GetErrorMessage();
        engine.Log("first line");
        std::vector<std::uint8_t> bytes;
        // The requested path differs from the written one in case, backslashes and the leading
        // dot, yet the file is found.
        EXPECT_TRUE(engine.LoadResource(".\\data\\thing.bin", bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");
        EXPECT_FALSE(engine.LoadResource("Data\\Missing.bin", bytes));
        // A missing image gives texture handle 0.
        EXPECT_EQ(engine.LoadTexture("Images\\Missing.png"), 0u);
    }
    std::ifstream log(dir.Path() / "Game.log");
    std::stringstream text;
    text << log.rdbuf();
    // The logged line comes back followed by a newline.
    EXPECT_NE(text.str().find("first line\n"), std::string::npos);
    // A failed texture load is left to the caller to report.
    EXPECT_EQ(text.str().find("Images\\Missing.png"), std::string::npos);
}

TEST_F(GlEngineTest, JoystickStateComesFromSdl) {
    // Like the game's devices, SDL reads joysticks only while a window has
    // the focus; an offscreen window never gets it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // A virtual game controller with 2 axes, 4 buttons and 1 hat; the device index it returns is
    // what the engine's joystick calls take.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The engine's count includes the virtual device.
    ASSERT_GE(engine.GetJoystickCount(), index + 1);
    ASSERT_EQ(engine.AcquireJoystick(index), Platform::JoystickResult::Ok);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    // Axis 0 at full positive, button 2 pressed and hat 0 right, all set on SDL's device before
    // the frame that reads them.
    SDL_JoystickSetVirtualAxis(joystick, 0, 32767);
    SDL_JoystickSetVirtualButton(joystick, 2, 1);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_RIGHT);
    // The frame lets the engine pick up the new device state.
    ASSERT_TRUE(engine.RunFrame());
    Platform::JoystickState state;
    ASSERT_EQ(engine.ReadJoystick(index, state), Platform::JoystickResult::Ok);
    // Axis 0 reads 65535 for 32767, and untouched axis 1 reads 32768, which fits a shift of SDL's
    // signed range up by 32768.
    EXPECT_EQ(state.x, 65535);
    EXPECT_EQ(state.y, 32768);
    EXPECT_EQ(state.z, 0);  // no such axis
    // A pressed button reads 0x80 and a released one 0.
    EXPECT_EQ(state.buttons[2], 0x80);
    EXPECT_EQ(state.buttons[1], 0);
    EXPECT_EQ(state.pov[0], 9000u);
    // Only one hat was attached, so the second pov slot reads as all bits set.
    EXPECT_EQ(state.pov[1], 0xFFFFFFFFu);

    // After detaching and one frame, reading and acquiring that index both fail, as does reading
    // an index no device ever had.
    SDL_JoystickDetachVirtual(index);
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_EQ(engine.ReadJoystick(index, state), Platform::JoystickResult::Failed);
    EXPECT_EQ(engine.AcquireJoystick(index), Platform::JoystickResult::Failed);
    EXPECT_EQ(engine.ReadJoystick(99, state), Platform::JoystickResult::Failed);
}

// Starting full screen with WideScreen on the offscreen display and then switching to a window
// leaves no bars either way, and drawing still reaches the bottom-right corner of the 1024x768
// back buffer.
TEST(GlEngine, FullScreenStartsAndSwitchesToAWindow) {
    Platform::GlEngine engine;
    engine.SetState(BoolState::Windowed, false);
    engine.SetState(BoolState::WideScreen, true);
    ASSERT_TRUE(engine.Initiate()) << engine.GetErrorMessage();
    ASSERT_TRUE(engine.RunFrame());
    // The offscreen display has the picture's shape: no bars to fill.
    EXPECT_FALSE(engine.Layout().hasBars);
    EXPECT_TRUE(engine.GetState(BoolState::SideBars));
    engine.SetState(BoolState::Windowed, true);
    ASSERT_TRUE(engine.RunFrame());
    EXPECT_FALSE(engine.Layout().hasBars);
    auto white = GlTest::SolidTexture(engine, 2, 2, 0xFFFFFFFF);
    engine.BeginScene(0);
    engine.Clear(0xFF000000);
    // The quad spans x 1000..1024 and y 740..768, so pixel (1010, 750) lies inside it.
    engine.RenderQuad(GlTest::RectQuad(1000, 740, 1024, 768, white, 0xFFFFFFFF));
    engine.EndScene();
    // SameColour compares only red, green and blue, so the expected value carries no alpha.
    EXPECT_TRUE(GlTest::SameColour(engine.ReadPixels(0, 1010, 750, 1, 1)[0], 0xFFFFFF));
}
