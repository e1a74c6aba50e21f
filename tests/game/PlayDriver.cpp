#include "PlayDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/fonts/Label.h"
#include "core/text/TextConvert.h"
#include "core/tree/Container.h"

PlayDriver::PlayDriver(Platform::HeadlessEngine& engine, TestSupport::FakeSoundLibrary& sound)
    : m_engine(engine), m_sound(sound) {
    m_engine.SetFrameTime(FrameTime);
}

bool PlayDriver::Frame() {
    const bool ran = m_engine.RunFrames(1) == 1;
    // The engine records every draw for tests that read them; a whole game's worth would fill the memory.
    m_engine.ClearCalls();
    EndOneShotSounds();
    return ran && Core::UI::CScreenManager::Instance().GetScreenCount() > 0;
}

void PlayDriver::EndOneShotSounds() {
    std::vector<int> ending;
    for (const auto& [channel, state] : m_sound.Channels())
        if (!state.loop && state.status == Platform::ChannelPlaying) ending.push_back(channel);
    for (int channel : ending) m_sound.End(channel);
}

void PlayDriver::Seconds(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / FrameTime));
    for (int i = 0; i < frames; ++i) Frame();
}

bool PlayDriver::Until(const std::function<bool()>& done, float limit) {
    const int frames = static_cast<int>(std::lround(limit / FrameTime));
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

void PlayDriver::MoveTo(Core::Vector2 point) {
    // A player reaches only what the window shows.
    if (point.x < 0 || point.y < 0 || point.x >= WindowWidth || point.y >= WindowHeight)
        ADD_FAILURE() << "the pointer aimed outside the window, at " << point.x << "," << point.y;
    m_engine.Script().Mouse(point.x, point.y);
    Frame();
}

void PlayDriver::Click(Core::Vector2 point) {
    MoveTo(point);
    m_engine.Script().Press(1);
    Frame();
    m_engine.Script().Release(1);
    Frame();
    Frame();
}

void PlayDriver::Drag(Core::Vector2 from, Core::Vector2 to, int steps) {
    MoveTo(from);
    m_engine.Script().Press(1);
    Frame();
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    m_engine.Script().Release(1);
    Frame();
    Frame();
}

void PlayDriver::Type(const std::wstring& text) {
    for (wchar_t c : text) {
        m_engine.Script().Char(c);
        Frame();
    }
}

void PlayDriver::Key(int virtualKey) {
    m_engine.Script().Key(virtualKey);
    Frame();
}

std::optional<Core::Vector2> PlayDriver::PointOn(const Core::THolder<Core::CComponent>& target) {
    if (!target) return std::nullopt;
    const Core::Rect bounds = target->GetBounds();
    if (bounds.IsEmpty()) return std::nullopt;
    // Pictures with see-through parts: the hit point nearest the middle.
    return PointWhere(bounds, [&](Core::Vector2 p) { return target->HitTest(p); });
}

std::optional<Core::Vector2> PlayDriver::PointOn(const Core::THolder<Core::UI::CControlBase>& control) {
    if (!control) return std::nullopt;
    const Core::Rect& hitRect = control->GetHitRect();
    if (!hitRect.IsZero())
        return Core::Vector2((hitRect.minX + hitRect.maxX) / 2, (hitRect.minY + hitRect.maxY) / 2);
    return PointOn(control->GetHitTarget());
}

bool PlayDriver::ClickOn(const Core::THolder<Core::UI::CControlBase>& control) {
    const std::optional<Core::Vector2> point = PointOn(control);
    if (!point) return false;
    Click(*point);
    return true;
}

std::vector<Core::THolder<Core::UI::CScreenBase>> PlayDriver::Screens() {
    const auto& list = Core::UI::CScreenManager::Instance().GetScreens();
    return {list.begin(), list.end()};
}

bool PlayDriver::Shown(const Core::THolder<Core::CComponent>& component) {
    for (Core::THolder<Core::CComponent> at = component; at; at = at->GetParent())
        if (!at->IsVisible()) return false;
    return true;
}

void PlayDriver::Walk(const Core::THolder<Core::UI::CControlBase>& root,
                      const std::function<void(const Core::THolder<Core::UI::CControlBase>&)>& visit) {
    if (!root || !root->IsEnabled() || !Shown(root)) return;
    visit(root);
    const Core::UI::CControlBase::ControlList children = root->GetChildControls();
    for (const auto& child : children) Walk(child, visit);
}

std::vector<std::wstring> PlayDriver::Captions(const Core::THolder<Core::CComponent>& root, bool ownOnly) {
    std::vector<std::wstring> texts;
    const std::function<void(const Core::THolder<Core::CComponent>&)> visit = [&](const Core::THolder<Core::CComponent>& at) {
        if (!at || !at->IsVisible()) return;
        if (ownOnly && at != root && Core::HolderDynamicCast<Core::UI::CControlBase>(at)) return;
        if (auto label = Core::HolderDynamicCast<Core::CLabel>(at)) {
            texts.push_back(label->GetText());
            return;
        }
        if (auto container = Core::HolderDynamicCast<Core::CContainer>(at))
            for (const auto& child : container->GetChildren()) visit(child);
    };
    visit(root);
    return texts;
}

Core::THolder<Core::UI::CControlBase> PlayDriver::ControlWithCaption(const std::wstring& caption) {
    const auto screens = Screens();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        Core::THolder<Core::UI::CControlBase> found;
        Walk(*it, [&](const Core::THolder<Core::UI::CControlBase>& control) {
            if (control == *it) return;
            // Its own caption: the button, not the panel around it.
            for (const std::wstring& text : Captions(control, true))
                if (text == caption && !found) found = control;
        });
        if (found) return found;
    }
    return {};
}

bool PlayDriver::ClickCaption(const std::wstring& caption, float limit) {
    Core::THolder<Core::UI::CControlBase> control;
    Until([&] { return bool(control = ControlWithCaption(caption)); }, limit);
    return control && ClickOn(control);
}

std::string PlayDriver::Describe() {
    std::ostringstream out;
    for (const auto& screen : Screens()) {
        out << "screen " << typeid(*screen).name() << "\n";
        Walk(screen, [&](const Core::THolder<Core::UI::CControlBase>& control) {
            if (control == screen) return;
            const Core::Rect b = control->GetHitTarget() ? control->GetHitTarget()->GetBounds() : Core::Rect();
            out << "  " << typeid(*control).name() << " [" << b.minX << "," << b.minY << " - " << b.maxX << ","
                << b.maxY << "]";
            for (const std::wstring& text : Captions(control)) out << " '" << Core::WideToNarrow(text) << "'";
            out << "\n";
        });
    }
    return out.str();
}

std::optional<Core::Vector2> PlayDriver::PointWhere(const Core::Rect& bounds,
                                                    const std::function<bool(Core::Vector2)>& accept) {
    const Core::Vector2 middle((bounds.minX + bounds.maxX) / 2, (bounds.minY + bounds.maxY) / 2);
    if (accept(middle)) return middle;
    constexpr int Steps = 24;
    std::optional<Core::Vector2> best;
    float bestDistance = 0;
    for (int i = 0; i <= Steps; ++i) {
        for (int j = 0; j <= Steps; ++j) {
            const Core::Vector2 p(bounds.minX + bounds.GetWidth() * i / Steps, bounds.minY + bounds.GetHeight() * j / Steps);
            if (!accept(p)) continue;
            const float distance = std::hypot(p.x - middle.x, p.y - middle.y);
            if (!best || distance < bestDistance) {
                best = p;
                bestDistance = distance;
            }
        }
    }
    return best;
}
