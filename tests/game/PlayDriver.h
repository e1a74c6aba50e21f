#pragma once
// Plays the running application as a player would: through the headless
// engine's scripted input alone (mouse moves, presses and releases at
// window pixels, typed characters, keys). It reads the game's objects only
// to learn where to click: the drawn bounds of a control's clickable part
// or of a hidden item, and the captions that name a control. Frames have a
// fixed time (1/60 s unless given), or a time of their own each, drawn from
// a seeded sequence (the same on every run); one-shot sounds end after the
// frame that started them, as short samples would. The draws of a frame are
// dropped after it.
//
// After every move, click, drag, key and typed character it checks what a
// player relies on: every screen that takes input has finished its show and
// is drawn whole, and what a click lands on is fully drawn and the topmost
// thing drawn there. A breach is a test failure naming it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/UI/ControlBase.h"
#include "core/UI/ScreenBase.h"
#include "core/UI/ScreenManager.h"
#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/tree/Vector2.h"
#include "platform/HeadlessEngine.h"
#include "platform/ScreenSize.h"
#include "support/FakeSoundLibrary.h"

class PlayDriver {
public:
    static constexpr float NormalFrameTime = 1.0f / 60;
    static constexpr float WindowWidth = Platform::ScreenWidth, WindowHeight = Platform::ScreenHeight;

    // How long frames last: each one between the two bounds (a fixed time
    // when they are equal), drawn from a sequence that the seed starts.
    struct Pace {
        float shortest = NormalFrameTime, longest = NormalFrameTime;
        std::uint32_t seed = 0;
        bool IsFixed() const { return shortest == longest; }
        bool IsNormal() const { return IsFixed() && shortest == NormalFrameTime; }
    };

    PlayDriver(Platform::HeadlessEngine& engine, TestSupport::FakeSoundLibrary& sound);
    PlayDriver(Platform::HeadlessEngine& engine, TestSupport::FakeSoundLibrary& sound, Pace pace);

    const Pace& GetPace() const { return m_pace; }
    // The time of the last frame (of the next one, at a fixed pace).
    float GetFrameTime() const { return m_frameTime; }
    // Every frame from now on lasts `seconds` of game time.
    void SetFrameTime(float seconds);
    // Every frame from now on lasts its own time, from `shortest` to
    // `longest`, in a sequence that `seed` starts.
    void SetVariedFrameTimes(float shortest, float longest, std::uint32_t seed);

    // One frame of the game's loop; false when the loop ended in it.
    bool Frame();
    void Seconds(float seconds);
    // Frames until `done`, at most `limit` seconds of game time; whether it came.
    bool Until(const std::function<bool()>& done, float limit);

    void MoveTo(Core::Vector2 point);
    // Move, press, release: one frame each, then a frame for what the click starts.
    void Click(Core::Vector2 point);
    // Press at `from`, move to `to` in `steps` frames, release there: a drag.
    void Drag(Core::Vector2 from, Core::Vector2 to, int steps = 8);
    void Type(const std::wstring& text);
    void Key(int virtualKey);

    // A point of the window where `target` takes a click: the middle of its
    // drawn bounds when it hits there, else the hit point nearest to it.
    static std::optional<Core::Vector2> PointOn(const Core::THolder<Core::CComponent>& target);
    static std::optional<Core::Vector2> PointOn(const Core::THolder<Core::UI::CControlBase>& control);
    // Clicks the control's clickable part; false when it has none on screen.
    bool ClickOn(const Core::THolder<Core::UI::CControlBase>& control);

    // Open screens, the top one last.
    static std::vector<Core::THolder<Core::UI::CScreenBase>> Screens();
    template <class T>
    static Core::THolder<T> Top() {
        const auto screens = Screens();
        for (auto it = screens.rbegin(); it != screens.rend(); ++it)
            if (auto found = Core::HolderDynamicCast<T>(*it)) return found;
        return {};
    }
    // The top screen, when it is a T.
    template <class T>
    static Core::THolder<T> OnTop() {
        const auto screens = Screens();
        return screens.empty() ? Core::THolder<T>() : Core::HolderDynamicCast<T>(screens.back());
    }
    // An enabled, shown control of the open screens (top screen first)
    // whose own tree shows that caption.
    static Core::THolder<Core::UI::CControlBase> ControlWithCaption(const std::wstring& caption);
    // Waits up to `limit` seconds for such a control, then clicks it; whether it could.
    bool ClickCaption(const std::wstring& caption, float limit = 10);
    // Every enabled, shown control under `root` of that type.
    template <class T>
    static std::vector<Core::THolder<T>> ControlsOf(const Core::THolder<Core::UI::CControlBase>& root) {
        std::vector<Core::THolder<T>> found;
        Walk(root, [&](const Core::THolder<Core::UI::CControlBase>& control) {
            if (auto typed = Core::HolderDynamicCast<T>(control)) found.push_back(typed);
        });
        return found;
    }
    // The texts of the shown labels under `root`; with `ownOnly`, not those of the controls inside it.
    static std::vector<std::wstring> Captions(const Core::THolder<Core::CComponent>& root, bool ownOnly = false);
    // The open screens, their enabled controls, captions and bounds: for a failure's message.
    static std::string Describe();

    // What breaks the rules above now, or empty: every screen that takes
    // input has finished its show and is drawn at full alpha.
    static std::string UnshownScreens();
    // What breaks them for a press at `point` meant for `control` (or for
    // whatever takes a press there when none is named): the topmost thing
    // drawn whole there belongs to it, or to the panel or screen it lies on,
    // and that screen takes input. A half-shown panel is not drawn whole, so
    // what lies under it is found instead.
    static std::string ObstructedPress(Core::Vector2 point, const Core::THolder<Core::UI::CControlBase>& control);
    // The topmost drawable drawn at full alpha at the point, as the device draws the frame.
    static Core::THolder<Core::CComponent> TopmostDrawnAt(Core::Vector2 point);

    // The point of the bounds nearest their middle where `accept` holds, on
    // a fine grid (a piece seen through others, a key not under another).
    static std::optional<Core::Vector2> PointWhere(const Core::Rect& bounds,
                                                   const std::function<bool(Core::Vector2)>& accept);

    // What the player has done so far: clicks, drags, keys and typed characters.
    int Actions() const { return m_actions; }

    // Someone looking over the player's shoulder: called after every frame,
    // as a click or drag begins (before the pointer moves there), and before
    // every press with the frame the player sees as they press.
    struct Onlooker {
        virtual ~Onlooker() = default;
        virtual void AfterFrame() {}
        virtual void BeforeAction() {}
        virtual void BeforePress() {}
    };
    void SetOnlooker(Onlooker* onlooker) { m_onlooker = onlooker; }

private:
    // The pointer moves without a check; the public actions check once they are done.
    void Move(Core::Vector2 point);
    void Press(Core::Vector2 point, const Core::THolder<Core::UI::CControlBase>& control);
    void CheckShown(const char* action);
    static bool Shown(const Core::THolder<Core::CComponent>& component);
    static void Walk(const Core::THolder<Core::UI::CControlBase>& root,
                     const std::function<void(const Core::THolder<Core::UI::CControlBase>&)>& visit);
    void EndOneShotSounds();
    // Frames for `seconds` of game time, at least one, until `done` holds
    // when it is given; whether it came.
    bool FramesFor(float seconds, const std::function<bool()>& done);
    // The next frame's time, at a varied pace.
    float NextFrameTime();

    Platform::HeadlessEngine& m_engine;
    TestSupport::FakeSoundLibrary& m_sound;
    int m_actions = 0;
    Pace m_pace;
    float m_frameTime;
    std::uint32_t m_sequence;
    // The control that ClickOn aims at, for the press check of Click.
    Core::THolder<Core::UI::CControlBase> m_aimedAt;
    Onlooker* m_onlooker = nullptr;
};
