#pragma once
// Plays the running application as a player would: through the headless
// engine's scripted input alone (mouse moves, presses and releases at
// window pixels, typed characters, keys). It reads the game's objects only
// to learn where to click: the drawn bounds of a control's clickable part
// or of a hidden item, and the captions that name a control. Frames have a
// fixed time; one-shot sounds end after the frame that started them, as
// short samples would. The draws of a frame are dropped after it.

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
    static constexpr float FrameTime = 1.0f / 60;
    static constexpr float WindowWidth = Platform::ScreenWidth, WindowHeight = Platform::ScreenHeight;

    PlayDriver(Platform::HeadlessEngine& engine, TestSupport::FakeSoundLibrary& sound);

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

    // The point of the bounds nearest their middle where `accept` holds, on
    // a fine grid (a piece seen through others, a key not under another).
    static std::optional<Core::Vector2> PointWhere(const Core::Rect& bounds,
                                                   const std::function<bool(Core::Vector2)>& accept);

private:
    static bool Shown(const Core::THolder<Core::CComponent>& component);
    static void Walk(const Core::THolder<Core::UI::CControlBase>& root,
                     const std::function<void(const Core::THolder<Core::UI::CControlBase>&)>& visit);
    void EndOneShotSounds();

    Platform::HeadlessEngine& m_engine;
    TestSupport::FakeSoundLibrary& m_sound;
};
