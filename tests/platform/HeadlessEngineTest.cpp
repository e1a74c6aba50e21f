/*
 * Checks the headless engine, which takes scripted input and records draw calls instead of
 * drawing, along with the debug output capture. Script(1) sets input that BeginFrame or RunFrames
 * then delivers; draw methods append DrawCall records that Calls, CallsOf and Quads read back, and
 * ClearCalls empties. The frame and render callbacks are plain functions counting in file globals,
 * so each test zeroes the globals it reads, and g_picture must point at the engine whenever
 * DrawPicture can run.
 */
#include <gtest/gtest.h>

#include "platform/DebugSink.h"
#include "platform/HeadlessEngine.h"
#include "support/TestSupport.h"

using Platform::DrawCall;
using Platform::HeadlessEngine;

// Press gives held state plus a down edge for one frame, Char hands out its character once, and
// the release in the third frame gives the up edge and clears held.
TEST(HeadlessEngine, ScriptedFrameReportsKeyDownAndCharacterOnce) {
    HeadlessEngine engine;
    engine.Script(1).Press(1).Char(L'a');
    engine.BeginFrame();
    EXPECT_TRUE(engine.KeyDown(1));
    EXPECT_TRUE(engine.KeyHeld(1));
    EXPECT_FALSE(engine.KeyUp(1));
    EXPECT_EQ(engine.GetChar(), 'a');
    EXPECT_EQ(engine.GetKey(), 1);  // a left or right press is the key of its frame
    engine.BeginFrame();
    EXPECT_FALSE(engine.KeyDown(1));
    EXPECT_TRUE(engine.KeyHeld(1));
    EXPECT_EQ(engine.GetChar(), 0);
    EXPECT_EQ(engine.GetKey(), 0);
    engine.Script(1).Release(1);
    engine.BeginFrame();
    EXPECT_TRUE(engine.KeyUp(1));
    EXPECT_FALSE(engine.KeyHeld(1));
}

TEST(HeadlessEngine, QueuedCharactersAndKeysArriveOnePerFrame) {
    HeadlessEngine engine;
    // Two characters and two keys are queued in one script; each frame takes one of each, and the
    // third frame finds both queues empty.
    engine.Script(1).Chars(L"xy").Key(0x25).Key(0x27);
    engine.BeginFrame();
    EXPECT_EQ(engine.GetChar(), 'x');
    EXPECT_EQ(engine.GetKey(), 0x25);
    engine.BeginFrame();
    EXPECT_EQ(engine.GetChar(), 'y');
    EXPECT_EQ(engine.GetKey(), 0x27);
    engine.BeginFrame();
    EXPECT_EQ(engine.GetChar(), 0);
    EXPECT_EQ(engine.GetKey(), 0);
}

// RenderQuad records each quad in call order with every vertex field, its texture and its blend
// values, and the clip between the quads is a call of its own.
TEST(HeadlessEngine, QuadsComeBackInCallOrder) {
    HeadlessEngine engine;
    Platform::Quad a;
    for (int i = 0; i < 4; ++i) a.v[i] = {float(i), float(10 * i), 0, 0xFF00FF00u, 0.25f * i, 0.5f};
    a.texture = 7;
    a.blendSrc = 1;
    a.blendDst = 6;
    Platform::Quad b = a;
    b.texture = 9;
    b.blendSrc = 5;
    b.blendDst = 1;
    engine.BeginScene(0);
    engine.RenderQuad(a);
    engine.SetClipping(1, 2, 3, 4);
    engine.RenderQuad(b);
    engine.EndScene();
    auto quads = engine.Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].texture, 7u);
    EXPECT_EQ(quads[1].texture, 9u);
    EXPECT_EQ(quads[1].blendSrc, 5);
    EXPECT_EQ(quads[1].blendDst, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quads[0].v[i].x, float(i));
        EXPECT_FLOAT_EQ(quads[0].v[i].y, float(10 * i));
        EXPECT_EQ(quads[0].v[i].colour, 0xFF00FF00u);
        EXPECT_FLOAT_EQ(quads[0].v[i].u, 0.25f * i);
    }
    const auto& calls = engine.Calls();
    // Begin, quad, clip, quad and end make five calls, with the clip at index 2.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::BeginScene);
    EXPECT_EQ(calls[2].kind, DrawCall::Kind::Clip);
    EXPECT_EQ(calls[4].kind, DrawCall::Kind::EndScene);
}

// StartBatch hands back a vertex buffer and its capacity; FinishBatch(2) records two quads, which
// is 8 vertices.
TEST(HeadlessEngine, BatchesAndPointsAreRecorded) {
    HeadlessEngine engine;
    int capacity = 0;
    Platform::Vertex* v = engine.StartBatch(Platform::Primitive::Quads, 3, 5, 6, capacity);
    ASSERT_NE(v, nullptr);
    EXPECT_GT(capacity, 0);
    // Writes the 8 vertices of the two quads FinishBatch will record.
    for (int i = 0; i < 8; ++i) v[i].x = float(i);
    engine.FinishBatch(2);
    Platform::PointVertex points[3];
    points[2].size = 64;
    // Three points with a size set only on the last, to show the record keeps each point.
    engine.RenderPoints(4, 5, 1, points, 3);
    engine.SetTextureAddress(Platform::AddressAxis::V, 1);
    auto batches = engine.CallsOf(DrawCall::Kind::Batch);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].vertices.size(), 8u);
    EXPECT_FLOAT_EQ(batches[0].vertices[7].x, 7.0f);
    auto pts = engine.CallsOf(DrawCall::Kind::Points);
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_FLOAT_EQ(pts[0].points[2].size, 64.0f);
    auto addr = engine.CallsOf(DrawCall::Kind::Address);
    ASSERT_EQ(addr.size(), 1u);
    EXPECT_EQ(addr[0].mode, 1);
}

// A 2x2 part lock at (1, 1) is row-major in the part's own width, so part[3] is (2, 2); the whole
// lock indexes by the texture width 4, giving 1*4+1 and 2*4+2, while unwritten texels read 0.
TEST(HeadlessEngine, TexturesLockPartsAndWholes) {
    HeadlessEngine engine;
    auto t = engine.CreateTexture(4, 3);
    EXPECT_EQ(engine.GetTextureWidth(t), 4);
    EXPECT_EQ(engine.GetTextureHeight(t), 3);
    std::uint32_t* part = engine.LockTexture(t, false, 1, 1, 2, 2);
    ASSERT_NE(part, nullptr);
    part[0] = 0xFF112233u;  // (1, 1)
    part[3] = 0xFF445566u;  // (2, 2)
    engine.UnlockTexture(t);
    std::uint32_t* whole = engine.LockTexture(t, true, 0, 0, 0, 0);
    EXPECT_EQ(whole[1 * 4 + 1], 0xFF112233u);
    EXPECT_EQ(whole[2 * 4 + 2], 0xFF445566u);
    EXPECT_EQ(whole[0], 0u);
    engine.UnlockTexture(t);
    // A missing file gives handle 0.
    EXPECT_EQ(engine.LoadTexture("no/such/image.png"), 0u);
}

namespace {
int g_frames = 0;
// Ends the loop on the third call.
bool FrameEndsOnThird() { return ++g_frames == 3; }
int g_renders = 0;
bool CountRender() { ++g_renders; return false; }
}  // namespace

TEST(HeadlessEngine, LoopRunsUntilFrameCallbackSaysSo) {
    g_frames = g_renders = 0;  // another test counts frames in them too
    HeadlessEngine engine;
    engine.SetState(Platform::FuncState::Frame, &FrameEndsOnThird);
    engine.SetState(Platform::FuncState::Render, &CountRender);
    // Each frame advances time by 0.25, so three frames give 0.75 in total with a delta of 0.25;
    // the ending frame is not rendered, which leaves 2 renders.
    engine.SetFrameTime(0.25f);
    ASSERT_TRUE(engine.Initiate());
    EXPECT_TRUE(engine.Start());
    EXPECT_EQ(g_frames, 3);
    EXPECT_EQ(g_renders, 2);
    EXPECT_FLOAT_EQ(engine.GetDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(engine.GetTime(), 0.75f);
    HeadlessEngine failing;
    // FailInitiate makes Initiate fail and report the given text as its error message.
    failing.FailInitiate("no display");
    EXPECT_FALSE(failing.Initiate());
    EXPECT_EQ(failing.GetErrorMessage(), "no display");
}

namespace {

// A frame of one quad and one batch, drawn from what the test sets between frames.
HeadlessEngine* g_picture = nullptr;
// Position of the first quad vertex; DrawPicture reads these globals each frame, so a change shows
// in the next picture.
float g_quadX = 0;
std::uint32_t g_batchColour = 0xFFFFFFFFu;
Platform::Texture g_texture = 0;
// Counts frames and never ends the loop.
bool CountFrame() { ++g_frames; return false; }
// Draws begin, clear, one quad, a one-triangle batch and end: the five calls per frame counted
// below.
bool DrawPicture() {
    HeadlessEngine& e = *g_picture;
    e.BeginScene(0);
    e.Clear(0);
    Platform::Quad q;
    q.v[0].x = g_quadX;
    q.texture = g_texture;
    e.RenderQuad(q);
    int capacity = 0;
    Platform::Vertex* v = e.StartBatch(Platform::Primitive::Triangles, 0, 5, 6, capacity);
    v[0] = v[1] = v[2] = Platform::Vertex{};
    v[0].colour = g_batchColour;
    e.FinishBatch(1);
    e.EndScene();
    return false;
}

}  // namespace

// Without the focus, the engine presents a frame only when its calls, or the textures and targets
// they use, differ from what was last presented; with the focus, every frame is presented.
TEST(HeadlessEngine, WithoutTheFocusAFrameIsKeptOnlyWhenItDiffersFromTheOneOnScreen) {
    HeadlessEngine engine;
    g_picture = &engine;
    g_quadX = 0;
    g_batchColour = 0xFFFFFFFFu;
    g_texture = engine.CreateTexture(4, 4);
    Platform::Target target = engine.CreateTarget(8, 8, false);
    g_frames = 0;
    engine.SetState(Platform::FuncState::Frame, &CountFrame);
    engine.SetState(Platform::FuncState::Render, &DrawPicture);

    // Focused, every frame is drawn, changed or not.
    engine.RunFrames(3);
    EXPECT_EQ(engine.FramesPresented(), 3);
    // Three frames of equal size, so the call count divides by three.
    ASSERT_EQ(engine.Calls().size() % 3, 0u);
    const std::size_t perFrame = engine.Calls().size() / 3;
    EXPECT_EQ(perFrame, 5u);  // begin, clear, quad, batch, end

    // The first frame without the focus is drawn (the pause screen comes up),
    // then the same picture is not drawn again while the game still runs.
    engine.FireFocusLost();
    // Calls are cleared after the focus loss so only the frames run without focus are counted.
    engine.ClearCalls();
    engine.RunFrames(4);
    EXPECT_EQ(engine.FramesPresented(), 4);
    EXPECT_EQ(engine.Calls().size(), perFrame);
    EXPECT_EQ(g_frames, 7);
    // Seven frames ran at 1/60 second each, so skipped frames still advance time.
    EXPECT_FLOAT_EQ(engine.GetTime(), 7 / 60.0f);

    // Each change made between frames is drawn once, at the next frame.
    struct Case {
        const char* what;
        void (*change)(HeadlessEngine&, Platform::Target);
        // How many of the next three frames should be presented.
        int drawn;
    } cases[] = {
        {"nothing", [](HeadlessEngine&, Platform::Target) {}, 0},
        {"the quad moves", [](HeadlessEngine&, Platform::Target) { g_quadX = 5; }, 1},
        {"the quad moves back to where it was before", [](HeadlessEngine&, Platform::Target) { g_quadX = 0; }, 1},
        {"a batch vertex changes colour", [](HeadlessEngine&, Platform::Target) { g_batchColour = 0xFF00FF00u; }, 1},
        {"a texture is written", [](HeadlessEngine& e, Platform::Target) {
             e.LockTexture(g_texture, false, 0, 0, 0, 0)[0] = 0xFFFF0000u;
             e.UnlockTexture(g_texture);
         }, 1},
        {"a texture is only read", [](HeadlessEngine& e, Platform::Target) {
             // A read-only lock leaves the picture as it was, so no frame is kept.
             e.LockTexture(g_texture, true, 0, 0, 0, 0);
             e.UnlockTexture(g_texture);
         }, 0},
        {"a target is drawn into between frames", [](HeadlessEngine& e, Platform::Target t) {
             e.BeginScene(t);
             e.Clear(0xFF0000FFu);
             e.EndScene();
         }, 1},
        {"a texture is freed", [](HeadlessEngine& e, Platform::Target) { e.FreeTexture(e.CreateTexture(2, 2)); }, 1},
        {"a missing picture is tried again", [](HeadlessEngine& e, Platform::Target) { e.LoadTexture("none.png"); }, 0},
        {"the window is uncovered", [](HeadlessEngine& e, Platform::Target) { e.FireExpose(); }, 1},
    };
    for (const Case& c : cases) {
        const int before = engine.FramesPresented();
        engine.ClearCalls();
        c.change(engine, target);
        engine.RunFrames(3);
        // Only the first of the three frames can differ, and the other two repeat it, so drawn is
        // 0 or 1.
        EXPECT_EQ(engine.FramesPresented() - before, c.drawn) << c.what;
        // Only the frames kept leave their calls (and the change's own, if it drew).
        EXPECT_EQ(engine.CallsOf(DrawCall::Kind::Batch).size(), static_cast<std::size_t>(c.drawn)) << c.what;
    }

    // With the focus back every frame is drawn again; losing it again draws
    // the first frame even though it shows what was last kept.
    engine.FireFocusGain();
    // Once the focus returns, every frame is presented again.
    int before = engine.FramesPresented();
    engine.RunFrames(2);
    EXPECT_EQ(engine.FramesPresented() - before, 2);
    engine.FireFocusLost();
    before = engine.FramesPresented();
    engine.RunFrames(2);
    // Only the first frame after losing the focus again is presented, even though its picture
    // matches the one kept last.
    EXPECT_EQ(engine.FramesPresented() - before, 1);
    // Reset so the global does not point at the engine after it goes out of scope.
    g_picture = nullptr;
}

// A capture collects every DebugOutput message while it lives; a nested capture takes the messages
// for its own lifetime, after which the outer one collects again, so the outer sees one, two and
// four but not three.
TEST(DebugSink, CaptureCollectsAndRestores) {
    {
        Platform::DebugCapture capture;
        Platform::DebugOutput("one\n");
        Platform::DebugOutput("two\n");
        // Joined concatenates the messages in the order they were sent.
        EXPECT_EQ(capture.Joined(), "one\ntwo\n");
        {
            Platform::DebugCapture inner;
            Platform::DebugOutput("three\n");
            EXPECT_EQ(inner.Messages().size(), 1u);
        }
        Platform::DebugOutput("four\n");
        EXPECT_EQ(capture.Messages().size(), 3u);
    }
}
