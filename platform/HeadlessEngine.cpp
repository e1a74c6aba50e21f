/*
 * Implements the test engine. BeginFrame takes one scripted FrameInput per frame, RunFrames runs
 * the frame callback and then the render callback, and drawing calls go to a FrameRecorder.
 * Texture and target changes made outside the render callback step m_pictureChanges. RenderFrame
 * folds that count into the frame's digest, so an unfocused frame is kept only when its calls or
 * the pictures they draw differ from the last kept frame. Render targets are plain TextureStore
 * textures mapped by handle, and Initiate must succeed before Start runs the loop.
 */
#include "platform/HeadlessEngine.h"

#include "platform/ContentFile.h"
#include "platform/FrameInput.h"
#include "platform/Random.h"
#include "platform/ScreenSize.h"

namespace Platform {

// Any state not set here reads back as false, 0 or an empty string through the GetState fallbacks.
HeadlessEngine::HeadlessEngine() {
    m_bools[static_cast<int>(BoolState::Windowed)] = true;
    m_bools[static_cast<int>(BoolState::NativeResolution)] = true;
    m_ints[static_cast<int>(IntState::ScreenWidth)] = ScreenWidth;
    m_ints[static_cast<int>(IntState::ScreenHeight)] = ScreenHeight;
    m_ints[static_cast<int>(IntState::ScreenBpp)] = 32;
}

// Missing frames are filled with empty inputs: Script(3) on an empty script creates three entries
// and returns the third, so frames one and two get no input.
FrameInput& HeadlessEngine::Script(int ahead) {
    if (ahead < 1) ahead = 1;
    while (static_cast<int>(m_script.size()) < ahead) m_script.emplace_back();
    return m_script[ahead - 1];
}

void HeadlessEngine::BeginFrame() {
    ++m_frame;
    // Down and up hold only this frame's edges, while m_held carries across frames until a
    // scripted release.
    m_down.clear();
    m_up.clear();
    if (!m_script.empty()) {
        FrameInput in = std::move(m_script.front());
        m_script.pop_front();
        if (in.moveMouse) {
            m_mouseX = in.mouseX;
            m_mouseY = in.mouseY;
        }
        for (int k : in.press) {
            m_down.insert(k);
            m_held.insert(k);
            // A press that IsClickButton accepts is also queued as a key, so GetKey reports it on
            // some frame.
            if (IsClickButton(k)) m_keyQueue.push_back(k);
        }
        for (int k : in.release) {
            m_up.insert(k);
            m_held.erase(k);
        }
        for (int k : in.keys) m_keyQueue.push_back(k);
        for (wchar_t c : in.chars) m_charQueue.push_back(c);
    }
    // One key and one character per frame; the rest wait for later frames.
    m_key = 0;
    // With Key(A) and Key(B) scripted in one frame, GetKey gives A now, B next frame and 0 after
    // that, unless more keys are queued.
    m_char = 0;
    if (!m_keyQueue.empty()) {
        m_key = m_keyQueue.front();
        m_keyQueue.pop_front();
    }
    if (!m_charQueue.empty()) {
        m_char = static_cast<int>(m_charQueue.front());
        m_charQueue.pop_front();
    }
    // The delta is always the fixed frame time; SetTime can move the clock, and later frames add
    // to that value.
    m_delta = m_frameTime;
    m_time += m_frameTime;
}

bool HeadlessEngine::Call(FuncState id) {
    auto it = m_callbacks.find(static_cast<int>(id));
    // A missing or empty callback counts as false, so without a frame callback the loop never ends
    // early.
    return it != m_callbacks.end() && it->second && it->second();
}

// The frame that ends the loop is counted but not rendered: if the callback returns true on the
// third frame, this returns 3 after two render callbacks.
int HeadlessEngine::RunFrames(int frames) {
    int run = 0;
    while (run < frames) {
        BeginFrame();
        ++run;
        bool end = Call(FuncState::Frame);
        if (end) break;
        RenderFrame();
    }
    return run;
}

void HeadlessEngine::RenderFrame() {
    // The index where this frame's calls start, so that only they are digested or dropped.
    const std::size_t first = m_recorder.Size();
    // While this is set, NoteDrawing does not count the frame's own drawing as a picture change.
    m_inRender = true;
    Call(FuncState::Render);
    m_inRender = false;
    if (m_focused) {
        ++m_presented;
        return;
    }
    // Adding the change count means identical calls still count as a new frame after a texture or
    // target was altered between frames.
    const std::uint64_t digest = UnchangedFrameFilter::Combine(m_recorder.Digest(first), m_pictureChanges);
    if (m_shown.MustPresent(digest)) ++m_presented;
    else m_recorder.Truncate(first);
}

void HeadlessEngine::FireFocusLost() {
    m_focused = false;
    // Forgetting the shown frame makes the first unfocused frame be kept.
    m_shown.Forget();
    Call(FuncState::FocusLost);
}

void HeadlessEngine::FireFocusGain() {
    m_focused = true;
    Call(FuncState::FocusGain);
}
void HeadlessEngine::FireExitRequest() { Call(FuncState::Exit); }

bool HeadlessEngine::Initiate() {
    // A message given to FailInitiate makes Initiate fail and become the error message.
    if (!m_failInitiate.empty()) {
        m_error = m_failInitiate;
        return false;
    }
    m_initiated = true;
    return true;
}

void HeadlessEngine::Shutdown() {
    // m_nextTarget is left alone, so target handles are not reused after a restart.
    m_initiated = false;
    m_textures.Clear();
    m_targets.clear();
}

bool HeadlessEngine::Start() {
    if (!m_initiated) {
        m_error = "the engine was not initiated";
        return false;
    }
    // A test loop must end: a frame callback that never says so stops after a bound.
    RunFrames(100000);
    return true;
}

bool HeadlessEngine::GetState(BoolState id) const {
    auto it = m_bools.find(static_cast<int>(id));
    return it != m_bools.end() && it->second;
}

int HeadlessEngine::GetState(IntState id) const {
    auto it = m_ints.find(static_cast<int>(id));
    return it == m_ints.end() ? 0 : it->second;
}

std::string HeadlessEngine::GetState(StringState id) const {
    auto it = m_strings.find(static_cast<int>(id));
    return it == m_strings.end() ? std::string() : it->second;
}

BarRect HeadlessEngine::GetRect(RectState id) const {
    auto it = m_bars.find(static_cast<int>(id));
    return it == m_bars.end() ? BarRect{} : it->second;
}

bool HeadlessEngine::LoadResource(const std::string& name, std::vector<std::uint8_t>& bytes) {
    // Counts every attempt, including ones that fail.
    ++m_fileLoads;
    return ReadContentFile(name, bytes);
}

float HeadlessEngine::RandomFloat(float min, float max) { return Platform::RandomFloat(min, max); }

JoystickResult HeadlessEngine::ReadJoystick(int index, JoystickState& state) {
    // An out-of-range index fails and leaves `state` unchanged; otherwise `state` is reset to its
    // defaults.
    if (index < 0 || index >= static_cast<int>(m_joysticks.size())) return JoystickResult::Failed;
    state = JoystickState{};
    return m_joysticks[index] == JoystickResult::Ok ? JoystickResult::Ok : JoystickResult::Failed;
}

JoystickResult HeadlessEngine::AcquireJoystick(int index) {
    // Every call is counted, even for an index out of range.
    ++m_acquires;
    if (index < 0 || index >= static_cast<int>(m_joysticks.size())) return JoystickResult::Failed;
    return m_joysticks[index];
}

bool HeadlessEngine::BeginScene(Target target) {
    NoteDrawing();
    m_recorder.BeginScene(target);
    return true;
}

void HeadlessEngine::EndScene() {
    NoteDrawing();
    m_recorder.EndScene();
}

void HeadlessEngine::Clear(std::uint32_t colour) {
    NoteDrawing();
    m_recorder.Clear(colour);
}

void HeadlessEngine::RenderQuad(const Quad& quad) {
    NoteDrawing();
    m_recorder.RenderQuad(quad);
}

Vertex* HeadlessEngine::StartBatch(Primitive kind, Texture texture, int blendSrc, int blendDst, int& capacity) {
    NoteDrawing();
    return m_recorder.StartBatch(kind, texture, blendSrc, blendDst, capacity);
}

// No NoteDrawing here; StartBatch has already counted the batch.
void HeadlessEngine::FinishBatch(int count) { m_recorder.FinishBatch(count); }

void HeadlessEngine::RenderPoints(Texture texture, int blendSrc, int blendDst, const PointVertex* points, int count) {
    NoteDrawing();
    m_recorder.RenderPoints(texture, blendSrc, blendDst, points, count);
}

void HeadlessEngine::SetClipping(int x, int y, int width, int height) {
    NoteDrawing();
    m_recorder.SetClipping(x, y, width, height);
}

void HeadlessEngine::SetTextureAddress(AddressAxis axis, int mode) {
    NoteDrawing();
    m_recorder.SetTextureAddress(axis, mode);
}

// The zbuffer flag is ignored; the target is a texture of the requested size.
Target HeadlessEngine::CreateTarget(int width, int height, bool) {
    ++m_pictureChanges;
    Target t = m_nextTarget++;
    m_targets[t] = m_textures.Create(width, height);
    return t;
}

void HeadlessEngine::FreeTarget(Target target) {
    // The change is counted before the lookup, so freeing an unknown handle still steps it.
    ++m_pictureChanges;
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    m_textures.Free(it->second);
    m_targets.erase(it);
}

Texture HeadlessEngine::GetTargetTexture(Target target) {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? 0 : it->second;
}

void HeadlessEngine::CopyTargetRect(Target source, Texture destination, int width, int height, int x, int y) {
    NoteDrawing();
    m_recorder.CopyTargetRect(source, destination, width, height, x, y);
    // Pixels: the headless engine draws nothing, but a copy still moves the
    // target's (blank) pixels so sizes and bounds behave as in the real engine.
    Image* src = m_textures.Get(GetTargetTexture(source));
    Image* dst = m_textures.Get(destination);
    // The call stays recorded even when either texture is missing.
    if (!src || !dst) return;
    m_textures.ForgetAlpha(destination);
    for (int row = 0; row < height; ++row) {
        int sy = row, dy = y + row;
        if (sy >= src->height || dy < 0 || dy >= dst->height) continue;
        for (int col = 0; col < width; ++col) {
            int sx = col, dx = x + col;
            if (sx >= src->width || dx < 0 || dx >= dst->width) continue;
            dst->pixels[static_cast<std::size_t>(dy) * dst->width + dx] =
                src->pixels[static_cast<std::size_t>(sy) * src->width + sx];
        }
    }
}

Texture HeadlessEngine::LoadTexture(const std::string& fileName) {
    ++m_fileLoads;
    std::string error;
    // The load error is dropped; a failed load is still counted in FileLoads.
    const Texture texture = m_textures.Load(fileName, error);
    if (texture) ++m_pictureChanges;  // a failed load changes no picture
    return texture;
}

std::vector<DrawCall> HeadlessEngine::CallsOf(DrawCall::Kind kind) const {
    std::vector<DrawCall> out;
    for (const auto& c : m_recorder.Calls())
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<Quad> HeadlessEngine::Quads() const {
    std::vector<Quad> out;
    for (const auto& c : m_recorder.Calls())
        if (c.kind == DrawCall::Kind::Quad) out.push_back(c.quad);
    return out;
}

}  // namespace Platform
