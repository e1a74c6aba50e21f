#pragma once
// The test host of the mini-game cores: it drives a core exactly as the
// mini-game screen does, so every core's tests (memory, sudoku, piano and
// the cores that follow) play their game through one harness.
//
// - MiniGameHostScreen is a screen at the window's centre holding one core.
//   A press of the left button anywhere on it reaches the core's OnClick,
//   and every frame it calls Update, both only while the core's input is
//   unlocked; then it advances the core's main worker and calls
//   UpdateScene. Disabled (a transition queued away from it, a picker
//   open over it) it calls nothing, as the real screen.
// - MiniGameHostTest is the fixture: a headless device on the sample
//   content (pictures for hit tests, fonts and texts), the texture
//   catalogue, a fake sound library whose sounds end after one frame
//   (`endSoundsEachFrame`), the project generator seeded with kSeed, and
//   fresh game data whose mini-game tables a test fills (`Tables()`).
//   `Host(core)` opens the screen and starts the core in the screen's
//   order: play rectangle (-466, 474, -344, 268), Start, root layer 30,
//   root added to the screen. Frames have the fixed time kFrameTime and run
//   as the application runs them: animations, sound, input, screens, the
//   transition queue. Mouse input is scripted on the headless engine in
//   window pixels (`ToWindow` maps a point of the core's root there).

#include <cstdint>
#include <string>
#include <vector>

#include "core/UI/ScreenBase.h"
#include "core/tree/Delegate.h"
#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/tree/Vector2.h"
#include "game/data/minigames/MiniGameTables.h"
#include "minigames/MiniGameCoreBase.h"
#include "support/DeviceFixture.h"
#include "support/FakeSoundLibrary.h"

namespace TestSupport {

class MiniGameHostScreen : public Core::UI::CScreenBase {
public:
    static constexpr int kRootLayer = 30;

    MiniGameHostScreen();

    // Play rectangle, Start, root layer and attachment.
    void StartCore(Core::THolder<CMiniGameCoreBase> hosted);

    void OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) override;
    void Update(const float& dt) override;

    Core::THolder<CMiniGameCoreBase> core;
    int clicksPassed = 0;  // presses that reached the core
};

class MiniGameHostTest : public DeviceTest {
public:
    static constexpr float kFrameTime = 1.0f / 64;
    static constexpr std::uint32_t kSeed = 20240;
    static constexpr Core::Rect kPlayRect{-466, -344, 474, 268};

protected:
    MiniGameHostTest();
    void SetUp() override;
    void TearDown() override;

    static CMiniGameTables& Tables();

    // Opens the host screen alone: a core that needs its owner screen at
    // construction (the sudoku's) is made after it.
    Core::THolder<MiniGameHostScreen> OpenScreen();
    // Opens the screen if needed and starts the core in it.
    template <class T>
    Core::THolder<T> Host(Core::THolder<T> core) {
        if (!screen) OpenScreen();
        screen->StartCore(core);
        return core;
    }

    // One application frame.
    void Frame();
    void Frames(int count);
    void RunSeconds(float seconds);
    // Frames until the core's main worker runs nothing; false when it still
    // does after `limit` frames.
    bool RunUntilIdle(int limit = 2000);

    // Each is one frame with that input.
    void MoveMouse(Core::Vector2 window);
    void Press(Core::Vector2 window);
    void Release();
    // A press frame, then a release frame.
    void Click(Core::Vector2 window);
    // The developer mode hears typed characters before any screen opened
    // after this call, as the application binds it at start-up (until the
    // test ends).
    void BindTheDeveloperMode();
    // Typed as a player types: a character a frame.
    void Type(const std::wstring& text);
    // The developer code as a player types it, in lower case.
    static std::wstring TypedDeveloperCode();

    static Core::Vector2 ToWindow(Core::Vector2 rootPoint) { return rootPoint + Core::Vector2(512, 384); }

    // The hosted core's first root child that is a T (a pop-up), or none.
    template <class T>
    Core::THolder<T> FindRootChild() const {
        for (const auto& child : screen->core->GetRoot()->GetChildren())
            if (auto found = Core::HolderDynamicCast<T>(child)) return found;
        return nullptr;
    }

    // The names of the sounds played so far, in order ("memory_open").
    std::vector<std::string> PlayedSounds() const;
    int PlayCount(const std::string& name) const;
    void EndSounds();

    FakeSoundScope sound;
    Core::THolder<MiniGameHostScreen> screen;
    bool endSoundsEachFrame = true;

private:
    Core::THolder<Core::IDelegate<void, wchar_t>> m_developerMode;
};

}  // namespace TestSupport
