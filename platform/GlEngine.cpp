#include "platform/GlEngine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "platform/ContentFile.h"
#include "platform/FreedMemory.h"
#include "platform/KeyMap.h"
#include "platform/Random.h"
#include "platform/ScreenSize.h"
#include "platform/SdlJoystick.h"

namespace Platform {

namespace {

constexpr int DefaultWidth = ScreenWidth;
constexpr int DefaultHeight = ScreenHeight;
// Where the display does not pace the frames.
constexpr std::uint64_t kMaxFramesPerSecond = 60;
// Without the focus the game is paused: its screen changes little, and a
// software renderer would otherwise keep a core busy drawing it.
constexpr std::uint64_t kUnfocusedFramesPerSecond = 10;
// The longest rest of a hidden window between two steps of the game.
constexpr Uint32 kHiddenStepMs = 100;

// Drivers that draw into memory: nobody sees their window.
bool IsDisplaylessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether SDL_VIDEODRIVER names the driver (it may list several, split by
// commas; SDL reads the names in any letter case).
bool IsDriverAskedFor(const char* driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked || !driver) return false;
    const std::string list = asked;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (SDL_strcasecmp(list.substr(start, end - start).c_str(), driver) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

GlEngine::GlEngine() {
    m_bools[static_cast<int>(BoolState::Windowed)] = true;
    m_ints[static_cast<int>(IntState::ScreenWidth)] = DefaultWidth;
    m_ints[static_cast<int>(IntState::ScreenHeight)] = DefaultHeight;
    m_ints[static_cast<int>(IntState::ScreenBpp)] = 32;
    m_layout = ComputeScreenLayout(DefaultWidth, DefaultHeight, DefaultWidth, DefaultHeight, false, false);
}

GlEngine::~GlEngine() { Shutdown(); }

std::string GlEngine::NoUsableDisplayMessage(const std::string& reason) {
    return "No usable display (" + reason + "): " + DisplayAdvice;
}

bool GlEngine::Fail(const std::string& what) {
    m_error = what + ": " + SDL_GetError();
    Log(m_error);
    Shutdown();
    return false;
}

bool GlEngine::Initiate() {
    if (m_initiated) return true;
    m_error.clear();
    // Ctrl+C and termination signals end the process as usual, not as a
    // request to close the window (which the game answers with a question).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Platform::KeepFreedHeapForReuse();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_error = NoUsableDisplayMessage(SDL_GetError());
        Log(m_error);
        Shutdown();
        return false;
    }
    m_videoStarted = true;
    // Without a display SDL falls back to drawing into memory, and the game
    // would run where nobody can see it.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (IsDisplaylessDriver(driver) && !IsDriverAskedFor(driver)) {
        m_error = NoDisplayMessage;
        Log(m_error);
        Shutdown();
        return false;
    }
    // No joysticks is not an error: the game runs without them.
    m_joysticksStarted = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;

    int width = GetState(IntState::ScreenWidth), height = GetState(IntState::ScreenHeight);
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) m_nativeResolution = desktop.w >= width && desktop.h >= height;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!GetState(BoolState::Windowed)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(GetState(StringState::Title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, flags);
    if (!m_window) return Fail("The window cannot be created");
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) return Fail("The OpenGL context cannot be created");
    // Frames wait for the display where it can pace them; drivers without a
    // display accept the setting but never wait, so they are paced by the clock.
    m_vsync = SDL_GL_SetSwapInterval(1) == 0 && !IsDisplaylessDriver(driver);
    m_pacer.Restart();
    m_focused = true;
    m_hidden = false;

    std::string reason;
    if (!m_renderer.Init(reason)) {
        SDL_SetError("%s", reason.c_str());
        return Fail("The graphics cannot start");
    }
    m_fence.Init();
    Logf("OpenGL %s on %s, video driver %s", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
         reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver());

    UpdateLayout();
    ApplyCursor();
    SDL_StartTextInput();
    m_initiated = true;
    m_startTicks = m_lastTicks = m_fpsTicks = SDL_GetPerformanceCounter();
    m_delta = m_time = 0;
    return true;
}

void GlEngine::Shutdown() {
    if (m_context) {
        SDL_GL_MakeCurrent(m_window, m_context);
        m_fence.Shutdown();
        m_renderer.Shutdown();
        SDL_GL_DeleteContext(m_context);
        m_context = nullptr;
    }
    for (auto& [index, joystick] : m_joysticks) SDL_JoystickClose(joystick);
    m_joysticks.clear();
    if (m_window) {
        SDL_StopTextInput();
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (m_joysticksStarted) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_joysticksStarted = m_videoStarted = false;
    m_initiated = false;
}

// --- the loop ---

bool GlEngine::Start() {
    if (!m_initiated) {
        m_error = "the engine was not initiated";
        return false;
    }
    m_lastTicks = m_fpsTicks = SDL_GetPerformanceCounter();
    while (RunFrame()) {
    }
    return true;
}

bool GlEngine::RunFrame() {
    if (!m_initiated) return false;
    m_input.NewFrame();
    if (!PumpEvents()) return false;
    m_input.TakeQueued();
    UpdateLayout();
    AdvanceTimer();
    if (Call(FuncState::Frame)) return false;
    if (m_hidden) {
        RestWhileHidden();
        return true;
    }
    if (m_focused) DrawFrame();
    else DrawFrameUnlessUnchanged();
    PaceFrame();
    return true;
}

void GlEngine::DrawFrame() {
    Call(FuncState::Render);
    Present();
}

void GlEngine::DrawFrameUnlessUnchanged() {
    m_recorder.Truncate();
    m_recording = true;
    Call(FuncState::Render);
    m_recording = false;
    std::uint64_t digest = UnchangedFrameFilter::Combine(m_recorder.Digest(), m_pictureChanges);
    digest = UnchangedFrameFilter::Combine(
        digest, static_cast<std::uint64_t>(m_layout.drawableWidth) << 32 | static_cast<std::uint32_t>(m_layout.drawableHeight));
    if (!m_shown.MustPresent(digest)) return;
    m_recorder.Replay(m_renderer);
    Present();
}

void GlEngine::Present() {
    SDL_GL_SwapWindow(m_window);
    m_fence.AfterPresent();
}

void GlEngine::RestWhileHidden() {
    // The event stays queued for the next turn of the loop.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(kHiddenStepMs));
#if SDL_VERSION_ATLEAST(2, 24, 0)
    // The wait leaves SDL's poll sentinel queued, which would end the next
    // turn's polling before the events that came after it.
    SDL_FlushEvent(SDL_POLLSENTINEL);
#endif
    m_pacer.Restart();  // the first frame drawn again starts at once
}

void GlEngine::PaceFrame() {
    if (m_vsync && m_focused) return;
    m_pacer.Pace(m_focused ? kMaxFramesPerSecond : kUnfocusedFramesPerSecond);
}

void GlEngine::AdvanceTimer() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    m_delta = static_cast<float>((now - m_lastTicks) / frequency);
    m_time = static_cast<float>((now - m_startTicks) / frequency);
    m_lastTicks = now;
    ++m_fpsFrames;
    if (now - m_fpsTicks >= SDL_GetPerformanceFrequency()) {
        m_fps = static_cast<int>(m_fpsFrames * frequency / (now - m_fpsTicks) + 0.5);
        m_fpsFrames = 0;
        m_fpsTicks = now;
    }
}

bool GlEngine::Call(FuncState id) {
    auto it = m_callbacks.find(static_cast<int>(id));
    return it != m_callbacks.end() && it->second && it->second();
}

bool GlEngine::PumpEvents() {
    SDL_Event event;
    bool keepRunning = true;
    while (SDL_PollEvent(&event))
        if (!HandleEvent(event)) keepRunning = false;
    return keepRunning;
}

bool GlEngine::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: {
            // The exit callback decides; without one the window just closes.
            auto it = m_callbacks.find(static_cast<int>(FuncState::Exit));
            if (it == m_callbacks.end() || !it->second) return false;
            return !it->second();
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    m_focused = false;
                    m_shown.Forget();
                    m_input.ReleaseAll();
                    Call(FuncState::FocusLost);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    m_focused = true;
                    Call(FuncState::FocusGain);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    m_hidden = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    m_hidden = false;
                    m_shown.Forget();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The window system may have lost the picture: it is drawn again.
                    m_shown.Forget();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN: {
            int key = VirtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode);
            if (!event.key.repeat) m_input.Press(key);
            m_input.QueueKey(key);  // held keys repeat, as text editing expects
            break;
        }
        case SDL_KEYUP:
            m_input.Release(VirtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode));
            break;
        case SDL_TEXTINPUT:
            m_input.QueueText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            MoveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            MoveMouse(event.button.x, event.button.y);
            m_input.Press(VirtualKeyFromMouseButton(event.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            MoveMouse(event.button.x, event.button.y);
            m_input.Release(VirtualKeyFromMouseButton(event.button.button));
            break;
        default:
            break;
    }
    return true;
}

void GlEngine::MoveMouse(int windowX, int windowY) {
    // Window points to drawable pixels (they differ on high-density displays), then to game pixels.
    int ww = 0, wh = 0;
    if (m_window) SDL_GetWindowSize(m_window, &ww, &wh);
    float px = ww > 0 ? float(windowX) * m_layout.drawableWidth / ww : float(windowX);
    float py = wh > 0 ? float(windowY) * m_layout.drawableHeight / wh : float(windowY);
    m_mouseX = m_layout.ToGameX(px);
    m_mouseY = m_layout.ToGameY(py);
}

void GlEngine::SetMousePos(float x, float y) {
    m_mouseX = x;
    m_mouseY = y;
    if (!m_window || m_layout.drawableWidth <= 0 || m_layout.drawableHeight <= 0) return;
    // Game pixels to drawable pixels, then to window points (the reverse of MoveMouse).
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    const float px = m_layout.ToDrawableX(x) * ww / m_layout.drawableWidth;
    const float py = m_layout.ToDrawableY(y) * wh / m_layout.drawableHeight;
    SDL_WarpMouseInWindow(m_window, static_cast<int>(px), static_cast<int>(py));
}

bool GlEngine::IsPointerInClient() const { return m_window && SDL_GetMouseFocus() == m_window; }

// --- states ---

void GlEngine::UpdateLayout() {
    int dw = GetState(IntState::ScreenWidth), dh = GetState(IntState::ScreenHeight);
    if (m_window) SDL_GL_GetDrawableSize(m_window, &dw, &dh);
    m_layout = ComputeScreenLayout(dw, dh, GetState(IntState::ScreenWidth), GetState(IntState::ScreenHeight),
                                   !GetState(BoolState::Windowed), GetState(BoolState::WideScreen));
    m_renderer.SetScreen(m_layout);
}

void GlEngine::ApplyCursor() {
    if (m_videoStarted) SDL_ShowCursor(GetState(BoolState::HideCursor) ? SDL_DISABLE : SDL_ENABLE);
}

void GlEngine::ApplyWindowMode() {
    if (!m_window) return;
    SDL_SetWindowFullscreen(m_window, GetState(BoolState::Windowed) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateLayout();
}

void GlEngine::SetState(BoolState id, bool value) {
    if (id == BoolState::NativeResolution) return;  // read only
    bool changed = GetState(id) != value;
    m_bools[static_cast<int>(id)] = value;
    if (!changed) return;  // the input manager sets the cursor flag every frame
    if (id == BoolState::HideCursor) ApplyCursor();
    if (id == BoolState::Windowed) ApplyWindowMode();
    if (id == BoolState::WideScreen) UpdateLayout();
    m_shown.Forget();
}

bool GlEngine::GetState(BoolState id) const {
    if (id == BoolState::NativeResolution) return m_nativeResolution;
    if (id == BoolState::SideBars) return !m_layout.hasBars;
    auto it = m_bools.find(static_cast<int>(id));
    return it != m_bools.end() && it->second;
}

void GlEngine::SetState(IntState id, int value) {
    // The picture's size is fixed once the window exists.
    if (m_window && id != IntState::ScreenBpp) return;
    m_ints[static_cast<int>(id)] = value;
}

int GlEngine::GetState(IntState id) const {
    auto it = m_ints.find(static_cast<int>(id));
    return it == m_ints.end() ? 0 : it->second;
}

void GlEngine::SetState(StringState id, const std::string& value) {
    m_strings[static_cast<int>(id)] = value;
    if (id == StringState::Title && m_window) SDL_SetWindowTitle(m_window, value.c_str());
    // The log starts anew as soon as it is named, so the start-up is in it.
    if (id == StringState::LogFile) {
        if (value.empty()) m_log.Close();
        else m_log.Open(value);
    }
}

std::string GlEngine::GetState(StringState id) const {
    auto it = m_strings.find(static_cast<int>(id));
    return it == m_strings.end() ? std::string() : it->second;
}

BarRect GlEngine::GetRect(RectState id) const {
    if (!m_layout.hasBars) return {};
    return m_layout.bars[id == RectState::FirstBar ? 0 : 1];
}

// --- drawing ---

bool GlEngine::BeginScene(Target target) {
    NoteDrawing();
    if (!m_recording) return m_renderer.BeginScene(target);
    // As the renderer answers: a scene on a target that does not exist is refused.
    if (target != 0 && !m_renderer.GetTargetTexture(target)) return false;
    m_recorder.BeginScene(target);
    return true;
}

void GlEngine::EndScene() {
    if (m_recording) m_recorder.EndScene();
    else m_renderer.EndScene();
}

void GlEngine::Clear(std::uint32_t colour) {
    NoteDrawing();
    if (m_recording) m_recorder.Clear(colour);
    else m_renderer.Clear(colour);
}

void GlEngine::RenderQuad(const Quad& quad) {
    NoteDrawing();
    if (m_recording) m_recorder.RenderQuad(quad);
    else m_renderer.RenderQuad(quad);
}

Vertex* GlEngine::StartBatch(Primitive kind, Texture texture, int blendSrc, int blendDst, int& capacity) {
    NoteDrawing();
    if (m_recording) return m_recorder.StartBatch(kind, texture, blendSrc, blendDst, capacity);
    return m_renderer.StartBatch(kind, texture, blendSrc, blendDst, capacity);
}

void GlEngine::FinishBatch(int count) {
    if (m_recording) m_recorder.FinishBatch(count);
    else m_renderer.FinishBatch(count);
}

void GlEngine::RenderPoints(Texture texture, int blendSrc, int blendDst, const PointVertex* points, int count) {
    NoteDrawing();
    if (m_recording) m_recorder.RenderPoints(texture, blendSrc, blendDst, points, count);
    else m_renderer.RenderPoints(texture, blendSrc, blendDst, points, count);
}

void GlEngine::SetClipping(int x, int y, int width, int height) {
    if (m_recording) m_recorder.SetClipping(x, y, width, height);
    else m_renderer.SetClipping(x, y, width, height);
}

void GlEngine::SetTextureAddress(AddressAxis axis, int mode) {
    if (m_recording) m_recorder.SetTextureAddress(axis, mode);
    else m_renderer.SetTextureAddress(axis, mode);
}

void GlEngine::CopyTargetRect(Target source, Texture destination, int width, int height, int x, int y) {
    NoteDrawing();
    if (m_recording) m_recorder.CopyTargetRect(source, destination, width, height, x, y);
    else m_renderer.CopyTargetRect(source, destination, width, height, x, y);
}

// --- files and textures ---

bool GlEngine::LoadResource(const std::string& name, std::vector<std::uint8_t>& bytes) {
    return ReadContentFile(name, bytes);
}

float GlEngine::RandomFloat(float min, float max) { return Platform::RandomFloat(min, max); }

Texture GlEngine::LoadTexture(const std::string& fileName) {
    // A failed load is reported by the caller, which knows how often to; it
    // changes no picture, so a missing one tried every frame is no change.
    std::string error;
    const Texture texture = m_renderer.LoadTexture(fileName, error);
    if (texture) ++m_pictureChanges;
    return texture;
}

// --- joysticks ---

int GlEngine::GetJoystickCount() const { return m_joysticksStarted ? std::max(SDL_NumJoysticks(), 0) : 0; }

JoystickResult GlEngine::AcquireJoystick(int index) {
    if (!m_joysticksStarted || index < 0 || index >= SDL_NumJoysticks()) return JoystickResult::Failed;
    auto it = m_joysticks.find(index);
    if (it != m_joysticks.end()) {
        if (SDL_JoystickGetAttached(it->second)) return JoystickResult::Ok;
        SDL_JoystickClose(it->second);
        m_joysticks.erase(it);
    }
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (!joystick) return JoystickResult::Failed;
    m_joysticks[index] = joystick;
    return JoystickResult::Ok;
}

JoystickResult GlEngine::ReadJoystick(int index, JoystickState& state) {
    state = JoystickState{};
    SDL_JoystickUpdate();  // the current state, as a device read gives it
    auto it = m_joysticks.find(index);
    if (it == m_joysticks.end() || !SDL_JoystickGetAttached(it->second)) return JoystickResult::Failed;
    ReadSdlJoystick(it->second, state);
    return JoystickResult::Ok;
}

}  // namespace Platform
