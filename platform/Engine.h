#pragma once
// The engine seam: everything the game asks of its window, frame loop,
// drawing, textures, input and resource files goes through IEngine.
// Two engines implement it: the SDL2 + OpenGL engine (the game) and the
// headless engine (unit tests).

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// Engine texture and render-target handles; 0 is "none".
using Texture = std::uint32_t;
using Target = std::uint32_t;

// State identifiers, by kind. The numbers are the ones the game passes.
enum class BoolState : int {
    Windowed = 1,
    ZBuffer = 2,
    EngineSound = 4,
    HideCursor = 6,
    Splash = 7,
    WideScreen = 8,
    Switch9 = 9,
    NativeResolution = 10,  // read only; false asks the game for full screen
    SideBars = 11,          // read only; true while no side bars show (the side-bar drawable then draws none)
};

enum class FuncState : int {
    Frame = 100,
    Render = 101,
    FocusLost = 102,
    FocusGain = 103,
    Exit = 105,
};

enum class IntState : int {
    ScreenWidth = 300,
    ScreenHeight = 301,
    ScreenBpp = 302,
};

enum class StringState : int {
    Icon = 400,
    Title = 401,
    LogFile = 403,
};

enum class RectState : int {
    FirstBar = 500,
    SecondBar = 501,
};

// A callback of the frame loop; the frame callback returns true to end it.
using Callback = bool (*)();

// One vertex of a quad or batch: 24 bytes.
struct Vertex {
    float x = 0, y = 0, z = 0;
    std::uint32_t colour = 0;  // ARGB
    float u = 0, v = 0;
};
static_assert(sizeof(Vertex) == 24);

// The record every textured drawable hands to RenderQuad: 108 bytes.
// Vertices run top-left, top-right, bottom-right, bottom-left.
struct Quad {
    Vertex v[4];
    Texture texture = 0;
    std::int32_t blendSrc = 0;
    std::int32_t blendDst = 0;
};
static_assert(sizeof(Quad) == 108);

// A particle point: 24 bytes, drawn as a square of `size` pixels centred
// on (x, y) showing the whole batch texture.
struct PointVertex {
    float x = 0, y = 0, z = 0;
    float size = 0;
    std::uint32_t colour = 0;  // ARGB
    std::uint32_t unused = 0;
};
static_assert(sizeof(PointVertex) == 24);

// A side-bar rectangle in screen pixels.
struct BarRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};
static_assert(sizeof(BarRect) == 16);

// Primitive kinds of a batch.
enum class Primitive : int { Lines = 2, Triangles = 3, Quads = 4 };

// Texture address axes and modes (1 wrap, 2 mirror, 3 clamp, 4 border).
enum class AddressAxis : int { U = 13, V = 14 };

// The standard 80-byte joystick state.
struct JoystickState {
    std::int32_t x = 0, y = 0, z = 0, rx = 0, ry = 0, rz = 0;
    std::int32_t sliders[2] = {0, 0};
    std::uint32_t pov[4] = {0, 0, 0, 0};
    std::uint8_t buttons[32] = {};
};
static_assert(sizeof(JoystickState) == 80);

enum class JoystickResult { Ok, Failed, InputLost };

// Blend values (DESIGN: the first meets the screen, the second the texel).
namespace Blend {
constexpr int Alpha = 1;      // first value: source alpha, one minus source alpha
constexpr int Additive = 5;   // first value: source alpha, one
constexpr int ColorAdd = 1;   // second value: texel + vertex colour, clamped
constexpr int ColorMul = 6;   // second value: texel × vertex colour
}  // namespace Blend

class IEngine {
public:
    virtual ~IEngine() = default;

    // Life of the engine.
    virtual bool Initiate() = 0;               // window and graphics ready
    virtual void Shutdown() = 0;
    virtual bool Start() = 0;                  // runs the loop until the frame callback returns true
    virtual std::string GetErrorMessage() const = 0;

    // The engine's log file (state 403); a line per call.
    virtual void Log(const std::string& line) = 0;
    void Logf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // States.
    virtual void SetState(BoolState id, bool value) = 0;
    virtual bool GetState(BoolState id) const = 0;
    virtual void SetState(FuncState id, Callback fn) = 0;
    virtual void SetState(IntState id, int value) = 0;
    virtual int GetState(IntState id) const = 0;
    virtual void SetState(StringState id, const std::string& value) = 0;
    virtual std::string GetState(StringState id) const = 0;
    virtual BarRect GetRect(RectState id) const = 0;

    // Timer.
    virtual float GetDeltaTime() const = 0;    // seconds since the previous frame
    virtual float GetTime() const = 0;         // seconds since the engine started
    virtual int GetFPS() const = 0;

    // Whole-file resources below the content root; false when missing.
    virtual bool LoadResource(const std::string& name, std::vector<std::uint8_t>& bytes) = 0;

    // A random float in [min, max] from the project's generator.
    virtual float RandomFloat(float min, float max) = 0;

    // Input of this frame. Keys are Windows virtual-key codes; 1 = left button.
    virtual void GetMousePos(float& x, float& y) const = 0;
    // Moves the system pointer to a point in game pixels.
    virtual void SetMousePos(float x, float y) = 0;
    virtual bool KeyDown(int key) const = 0;   // went down in this frame
    virtual bool KeyUp(int key) const = 0;     // went up in this frame
    virtual bool KeyHeld(int key) const = 0;
    virtual int GetKey() const = 0;            // the key of the frame, 0 for none
    virtual int GetChar() const = 0;           // the typed character of the frame, 0 for none
    // Windowed mode: whether the system pointer is over the window's client area.
    virtual bool IsPointerInClient() const = 0;

    // Joysticks (the game opens them all; nothing reads them but the input manager).
    virtual int GetJoystickCount() const = 0;
    virtual JoystickResult ReadJoystick(int index, JoystickState& state) = 0;
    virtual JoystickResult AcquireJoystick(int index) = 0;

    // Drawing. A scene is begun on the screen (target 0) or on a render target.
    virtual bool BeginScene(Target target = 0) = 0;
    virtual void EndScene() = 0;
    virtual void Clear(std::uint32_t colour) = 0;
    virtual void RenderQuad(const Quad& quad) = 0;
    // Starting a batch draws what is queued; the returned buffer holds
    // `capacity` primitives' vertices until FinishBatch(count).
    virtual Vertex* StartBatch(Primitive kind, Texture texture, int blendSrc, int blendDst, int& capacity) = 0;
    virtual void FinishBatch(int count) = 0;
    virtual void RenderPoints(Texture texture, int blendSrc, int blendDst, const PointVertex* points, int count) = 0;
    // Clipping rectangle; all zero switches clipping off.
    virtual void SetClipping(int x, int y, int width, int height) = 0;
    virtual void SetTextureAddress(AddressAxis axis, int mode) = 0;

    // Render targets.
    virtual Target CreateTarget(int width, int height, bool zbuffer) = 0;
    virtual void FreeTarget(Target target) = 0;
    virtual Texture GetTargetTexture(Target target) = 0;
    // Copies the top-left width × height pixels of the target to (x, y) of the texture.
    virtual void CopyTargetRect(Target source, Texture destination, int width, int height, int x, int y) = 0;

    // Textures. Locks give 32-bit ARGB pixels, rows of the locked width;
    // a rectangle of all zero locks the whole texture.
    virtual Texture CreateTexture(int width, int height) = 0;
    virtual Texture LoadTexture(const std::string& fileName) = 0;
    virtual void FreeTexture(Texture texture) = 0;
    virtual int GetTextureWidth(Texture texture) const = 0;
    virtual int GetTextureHeight(Texture texture) const = 0;
    virtual std::uint32_t* LockTexture(Texture texture, bool readOnly, int left, int top, int width, int height) = 0;
    virtual void UnlockTexture(Texture texture) = 0;
    // The alpha of every texel (width × height bytes, rows top first), for
    // hit tests by pixel and particle shapes: kept from the first ask until
    // the texture changes or is freed, so asking again is cheap. Null for no
    // texture. The pointer holds until the texture is next changed or freed.
    virtual const std::uint8_t* GetTextureAlpha(Texture texture) = 0;
};

}  // namespace Platform
