#pragma once
// The engine for unit tests: no window. It records every quad, batch, point
// batch, clipping change and address-mode change in call order, keeps its
// textures decoded in memory, and plays scripted input frame by frame.
// Without the focus it keeps a frame's calls only when the frame differs
// from the last one kept, as the OpenGL engine presents only those.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/DrawCall.h"
#include "platform/Engine.h"
#include "platform/FrameRecorder.h"
#include "platform/TextureStore.h"
#include "platform/UnchangedFrameFilter.h"

namespace Platform {

// The input of one scripted frame.
struct FrameInput {
    bool moveMouse = false;
    float mouseX = 0, mouseY = 0;
    std::vector<int> press;    // keys that go down (and stay held)
    std::vector<int> release;  // keys that go up
    std::vector<int> keys;     // queued as keys of the frame
    std::wstring chars;        // queued as typed characters

    FrameInput& Mouse(float x, float y) { moveMouse = true; mouseX = x; mouseY = y; return *this; }
    FrameInput& Press(int key) { press.push_back(key); return *this; }
    FrameInput& Release(int key) { release.push_back(key); return *this; }
    FrameInput& Key(int key) { keys.push_back(key); return *this; }
    FrameInput& Char(wchar_t c) { chars += c; return *this; }
    FrameInput& Chars(const std::wstring& s) { chars += s; return *this; }
};

class HeadlessEngine : public IEngine {
public:
    HeadlessEngine();

    // --- test controls ---
    // The input of the frame `ahead` frames after the current one (1 = next).
    FrameInput& Script(int ahead = 1);
    // Begins the next frame: applies its scripted input, takes one key and
    // one character from the queues and advances the clock by the frame time.
    void BeginFrame();
    // Runs up to `frames` frames of the loop (frame, then render callback);
    // returns the number run. Stops when the frame callback returns true.
    int RunFrames(int frames);
    void SetFrameTime(float dt) { m_frameTime = dt; }
    void SetTime(float t) { m_time = t; }
    void SetPointerInClient(bool inside) { m_pointerInClient = inside; }
    void SetBar(RectState id, BarRect rect) { m_bars[static_cast<int>(id)] = rect; }
    void SetJoysticks(int count) { m_joysticks.assign(count, JoystickResult::Ok); }
    void SetJoystickResult(int index, JoystickResult r) { m_joysticks.at(index) = r; }
    void FailInitiate(const std::string& message) { m_failInitiate = message; }
    void FireFocusLost();
    void FireFocusGain();
    // The window's picture was lost (uncovered, resized): the next frame is kept.
    void FireExpose() { m_shown.Forget(); }
    void FireExitRequest();

    const std::vector<DrawCall>& Calls() const { return m_recorder.Calls(); }
    std::vector<DrawCall> CallsOf(DrawCall::Kind kind) const;
    std::vector<Quad> Quads() const;
    void ClearCalls() { m_recorder.Truncate(); }
    // Render callbacks whose frame was kept (all of them while focused).
    int FramesPresented() const { return m_presented; }
    const std::vector<std::string>& LogLines() const { return m_log; }
    TextureStore& Textures() { return m_textures; }
    int FileLoads() const { return m_fileLoads; }  // texture and resource loads attempted
    int JoystickAcquires() const { return m_acquires; }
    int Frame() const { return m_frame; }
    bool Initiated() const { return m_initiated; }

    // --- IEngine ---
    bool Initiate() override;
    void Shutdown() override;
    bool Start() override;
    std::string GetErrorMessage() const override { return m_error; }
    void Log(const std::string& line) override { m_log.push_back(line); }

    void SetState(BoolState id, bool value) override { m_bools[static_cast<int>(id)] = value; }
    bool GetState(BoolState id) const override;
    void SetState(FuncState id, Callback fn) override { m_callbacks[static_cast<int>(id)] = fn; }
    void SetState(IntState id, int value) override { m_ints[static_cast<int>(id)] = value; }
    int GetState(IntState id) const override;
    void SetState(StringState id, const std::string& value) override { m_strings[static_cast<int>(id)] = value; }
    std::string GetState(StringState id) const override;
    BarRect GetRect(RectState id) const override;

    float GetDeltaTime() const override { return m_delta; }
    float GetTime() const override { return m_time; }
    int GetFPS() const override { return m_frameTime > 0 ? static_cast<int>(1.0f / m_frameTime + 0.5f) : 0; }

    bool LoadResource(const std::string& name, std::vector<std::uint8_t>& bytes) override;
    float RandomFloat(float min, float max) override;

    void GetMousePos(float& x, float& y) const override { x = m_mouseX; y = m_mouseY; }
    void SetMousePos(float x, float y) override { m_mouseX = x; m_mouseY = y; }
    bool KeyDown(int key) const override { return m_down.count(key) > 0; }
    bool KeyUp(int key) const override { return m_up.count(key) > 0; }
    bool KeyHeld(int key) const override { return m_held.count(key) > 0; }
    int GetKey() const override { return m_key; }
    int GetChar() const override { return m_char; }
    bool IsPointerInClient() const override { return m_pointerInClient; }

    int GetJoystickCount() const override { return static_cast<int>(m_joysticks.size()); }
    JoystickResult ReadJoystick(int index, JoystickState& state) override;
    JoystickResult AcquireJoystick(int index) override;

    bool BeginScene(Target target) override;
    void EndScene() override;
    void Clear(std::uint32_t colour) override;
    void RenderQuad(const Quad& quad) override;
    Vertex* StartBatch(Primitive kind, Texture texture, int blendSrc, int blendDst, int& capacity) override;
    void FinishBatch(int count) override;
    void RenderPoints(Texture texture, int blendSrc, int blendDst, const PointVertex* points, int count) override;
    void SetClipping(int x, int y, int width, int height) override;
    void SetTextureAddress(AddressAxis axis, int mode) override;

    Target CreateTarget(int width, int height, bool zbuffer) override;
    void FreeTarget(Target target) override;
    Texture GetTargetTexture(Target target) override;
    void CopyTargetRect(Target source, Texture destination, int width, int height, int x, int y) override;

    Texture CreateTexture(int width, int height) override {
        ++m_pictureChanges;
        return m_textures.Create(width, height);
    }
    Texture LoadTexture(const std::string& fileName) override;
    void FreeTexture(Texture texture) override {
        ++m_pictureChanges;
        m_textures.Free(texture);
    }
    int GetTextureWidth(Texture texture) const override { return m_textures.Width(texture); }
    int GetTextureHeight(Texture texture) const override { return m_textures.Height(texture); }
    std::uint32_t* LockTexture(Texture texture, bool readOnly, int left, int top, int width, int height) override {
        if (!readOnly) ++m_pictureChanges;
        return m_textures.Lock(texture, readOnly, left, top, width, height);
    }
    void UnlockTexture(Texture texture) override { m_textures.Unlock(texture); }
    const std::uint8_t* GetTextureAlpha(Texture texture) override { return m_textures.Alpha(texture); }

private:
    bool Call(FuncState id);
    // The render callback; without the focus its calls are dropped again
    // when they draw the frame last kept.
    void RenderFrame();
    // A drawing call made outside the render callback changes what later
    // frames show (a target or a texture drawn into).
    void NoteDrawing() {
        if (!m_inRender) ++m_pictureChanges;
    }

    std::map<int, bool> m_bools;
    std::map<int, int> m_ints;
    std::map<int, std::string> m_strings;
    std::map<int, Callback> m_callbacks;
    std::map<int, BarRect> m_bars;

    FrameRecorder m_recorder;
    bool m_inRender = false;
    bool m_focused = true;
    UnchangedFrameFilter m_shown;
    // Steps with every change to a texture or target outside the frame's own calls.
    std::uint64_t m_pictureChanges = 0;
    int m_presented = 0;
    std::vector<std::string> m_log;
    TextureStore m_textures;
    std::map<Target, Texture> m_targets;
    Target m_nextTarget = 1;

    // Input.
    std::deque<FrameInput> m_script;
    std::deque<int> m_keyQueue;
    std::deque<wchar_t> m_charQueue;
    std::set<int> m_down, m_up, m_held;
    int m_key = 0;
    int m_char = 0;
    float m_mouseX = 0, m_mouseY = 0;
    bool m_pointerInClient = true;

    std::vector<JoystickResult> m_joysticks;
    int m_acquires = 0;

    float m_frameTime = 1.0f / 60.0f;
    float m_delta = 0;
    float m_time = 0;
    int m_frame = 0;
    int m_fileLoads = 0;
    bool m_initiated = false;
    std::string m_failInitiate;
    std::string m_error;
};

}  // namespace Platform
