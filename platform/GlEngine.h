#pragma once
// The game's engine: an SDL2 window with an OpenGL 2.1 compatibility
// context, the frame loop with its five callbacks, the frame timer, mouse,
// keys and typed characters from SDL events, joysticks through SDL's
// joystick API, and drawing through GlRenderer. Under
// SDL_VIDEODRIVER=offscreen it runs without any display (Mesa, EGL); SDL's
// own fall-back to a driver without a display is refused (NoDisplayMessage).
// Without the focus a frame's calls are recorded first and drawn only when
// they differ from the frame on screen.

#include <map>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameFence.h"
#include "platform/FramePacer.h"
#include "platform/FrameInput.h"
#include "platform/FrameRecorder.h"
#include "platform/GlRenderer.h"
#include "platform/LogFile.h"
#include "platform/ScreenLayout.h"
#include "platform/UnchangedFrameFilter.h"

struct SDL_Window;
struct _SDL_Joystick;
union SDL_Event;

namespace Platform {

class GlEngine : public IEngine {
public:
    // How to run the game with a display, or without one.
    static constexpr const char* DisplayAdvice =
        "set DISPLAY or WAYLAND_DISPLAY to show the game, or SDL_VIDEODRIVER=offscreen to run it without one.";
    // Why Initiate fails when SDL found no display and none was asked for.
    static constexpr const char* NoDisplayMessage =
        "No display found: set DISPLAY or WAYLAND_DISPLAY to show the game, or SDL_VIDEODRIVER=offscreen to run it "
        "without one.";
    // Why Initiate fails when the video driver, the one asked for or SDL's
    // choice, finds no display it can use: "No usable display (<SDL's
    // reason>): " and the advice.
    static std::string NoUsableDisplayMessage(const std::string& reason);

    GlEngine();
    ~GlEngine() override;
    GlEngine(const GlEngine&) = delete;
    GlEngine& operator=(const GlEngine&) = delete;

    // --- for tests and screenshots ---
    // Runs one turn of the loop (events, frame and render callbacks, present);
    // false when the loop would end.
    bool RunFrame();
    // ARGB pixels of the screen (target 0, drawable pixels) or of a render
    // target, rows top first.
    std::vector<std::uint32_t> ReadPixels(Target target, int x, int y, int width, int height) {
        return m_renderer.ReadPixels(target, x, y, width, height);
    }
    TextureStore& Textures() { return m_renderer.Textures(); }
    const ScreenLayout& Layout() const { return m_layout; }

    // --- IEngine ---
    bool Initiate() override;
    void Shutdown() override;
    bool Start() override;
    std::string GetErrorMessage() const override { return m_error; }
    void Log(const std::string& line) override { m_log.Write(line); }

    void SetState(BoolState id, bool value) override;
    bool GetState(BoolState id) const override;
    void SetState(FuncState id, Callback fn) override { m_callbacks[static_cast<int>(id)] = fn; }
    void SetState(IntState id, int value) override;
    int GetState(IntState id) const override;
    void SetState(StringState id, const std::string& value) override;
    std::string GetState(StringState id) const override;
    BarRect GetRect(RectState id) const override;

    float GetDeltaTime() const override { return m_delta; }
    float GetTime() const override { return m_time; }
    int GetFPS() const override { return m_fps; }

    bool LoadResource(const std::string& name, std::vector<std::uint8_t>& bytes) override;
    float RandomFloat(float min, float max) override;

    void GetMousePos(float& x, float& y) const override { x = m_mouseX; y = m_mouseY; }
    void SetMousePos(float x, float y) override;
    bool KeyDown(int key) const override { return m_input.Down(key); }
    bool KeyUp(int key) const override { return m_input.Up(key); }
    bool KeyHeld(int key) const override { return m_input.Held(key); }
    int GetKey() const override { return m_input.Key(); }
    int GetChar() const override { return m_input.Char(); }
    bool IsPointerInClient() const override;

    int GetJoystickCount() const override;
    JoystickResult ReadJoystick(int index, JoystickState& state) override;
    JoystickResult AcquireJoystick(int index) override;

    // While a frame is recorded these go to the record, otherwise to the renderer.
    bool BeginScene(Target target) override;
    void EndScene() override;
    void Clear(std::uint32_t colour) override;
    void RenderQuad(const Quad& quad) override;
    Vertex* StartBatch(Primitive kind, Texture texture, int blendSrc, int blendDst, int& capacity) override;
    void FinishBatch(int count) override;
    void RenderPoints(Texture texture, int blendSrc, int blendDst, const PointVertex* points, int count) override;
    void SetClipping(int x, int y, int width, int height) override;
    void SetTextureAddress(AddressAxis axis, int mode) override;

    Target CreateTarget(int width, int height, bool zbuffer) override {
        ++m_pictureChanges;
        return m_renderer.CreateTarget(width, height);
    }
    void FreeTarget(Target target) override {
        ++m_pictureChanges;
        m_renderer.FreeTarget(target);
    }
    Texture GetTargetTexture(Target target) override { return m_renderer.GetTargetTexture(target); }
    void CopyTargetRect(Target source, Texture destination, int width, int height, int x, int y) override;

    Texture CreateTexture(int width, int height) override {
        ++m_pictureChanges;
        return m_renderer.CreateTexture(width, height);
    }
    Texture LoadTexture(const std::string& fileName) override;
    void FreeTexture(Texture texture) override {
        ++m_pictureChanges;
        m_renderer.FreeTexture(texture);
    }
    int GetTextureWidth(Texture texture) const override { return m_renderer.GetTextureWidth(texture); }
    int GetTextureHeight(Texture texture) const override { return m_renderer.GetTextureHeight(texture); }
    std::uint32_t* LockTexture(Texture texture, bool readOnly, int left, int top, int width, int height) override {
        if (!readOnly) ++m_pictureChanges;
        return m_renderer.LockTexture(texture, readOnly, left, top, width, height);
    }
    void UnlockTexture(Texture texture) override { m_renderer.UnlockTexture(texture); }
    const std::uint8_t* GetTextureAlpha(Texture texture) override { return m_renderer.TextureAlpha(texture); }

private:
    bool Fail(const std::string& what);
    bool Call(FuncState id);
    // Handles the window's events; false when the loop must end.
    bool PumpEvents();
    bool HandleEvent(const SDL_Event& event);
    void MoveMouse(int windowX, int windowY);
    void UpdateLayout();
    void ApplyCursor();
    void ApplyWindowMode();
    void AdvanceTimer();
    // Runs the render callback and presents what it drew.
    void DrawFrame();
    // Without the focus: records the render callback's calls, and draws and
    // presents them only when they differ from the frame on screen.
    void DrawFrameUnlessUnchanged();
    void Present();
    // A drawing call made outside a recorded frame (a picture drawn into a
    // target between frames) changes what later frames show.
    void NoteDrawing() {
        if (!m_recording) ++m_pictureChanges;
    }
    // Without vsync, waits so that frames begin at least 1/60 s apart; while
    // the window is without the focus (the game is paused), 1/10 s apart.
    void PaceFrame();
    // While the window cannot be seen: waits for an event, or a tenth of a
    // second so the game still steps its running animations and play time.
    void RestWhileHidden();

    std::map<int, bool> m_bools;
    std::map<int, int> m_ints;
    std::map<int, std::string> m_strings;
    std::map<int, Callback> m_callbacks;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_videoStarted = false;
    bool m_joysticksStarted = false;
    bool m_initiated = false;
    bool m_nativeResolution = true;
    std::string m_error;

    GlRenderer m_renderer;
    FrameFence m_fence;
    FrameRecorder m_recorder;
    bool m_recording = false;        // the drawing calls go to m_recorder
    UnchangedFrameFilter m_shown;    // the frame on screen, while without the focus
    // Steps with every change to a texture or target outside a recorded frame.
    std::uint64_t m_pictureChanges = 0;
    ScreenLayout m_layout;
    LogFile m_log;

    FrameInputQueue m_input;
    float m_mouseX = 0, m_mouseY = 0;
    std::map<int, _SDL_Joystick*> m_joysticks;  // by device index, opened on acquisition

    std::uint64_t m_startTicks = 0, m_lastTicks = 0, m_fpsTicks = 0;
    bool m_vsync = false;               // the display paces the frames
    bool m_focused = true;              // from the window's focus events
    bool m_hidden = false;              // minimised or hidden: nothing is drawn
    FramePacer m_pacer{SdlClock()};
    int m_fpsFrames = 0;
    float m_delta = 0, m_time = 0;
    int m_fps = 0;
};

}  // namespace Platform
