#include "PlayDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/fonts/Label.h"
#include "core/render/ClipRect.h"
#include "core/render/Device.h"
#include "core/render/Sheet.h"
#include "core/render/Sprite.h"
#include "core/render/TextureResource.h"
#include "core/text/TextConvert.h"
#include "core/tree/Container.h"
#include "core/tree/DrawableBase.h"
#include "core/tree/Scene.h"
#include "game/transitions/TransitionQueue.h"

namespace {

// Drawn at full alpha, within what float rounding leaves of 1.
constexpr float FullAlpha = 0.999f;

std::string NameOf(const Core::CComponent& component) { return typeid(component).name(); }

// A drawable and the objects it lies in, up to its screen.
std::string PathOf(Core::THolder<Core::CComponent> component) {
    std::string path;
    for (int depth = 0; component && depth < 6; component = component->GetParent(), ++depth) {
        path += (path.empty() ? "" : " in ") + NameOf(*component);
        if (Core::HolderDynamicCast<Core::UI::CScreenBase>(component)) break;
    }
    return path;
}

// Whether the component lies in the root's tree: below it among the
// components, or in a control that is one of its child controls (a dialog's
// parts may hang in its opener's component tree).
bool IsInside(Core::THolder<Core::CComponent> component, const Core::THolder<Core::CComponent>& root) {
    for (; component; component = component->GetParent()) {
        if (component == root) return true;
        if (auto control = Core::HolderDynamicCast<Core::UI::CControlBase>(component)) {
            for (auto above = control->GetParentControl(); above; above = above->GetParentControl())
                if (Core::THolder<Core::CComponent>(above) == root) return true;
        }
    }
    return false;
}

// The open screen that gives a control its input: itself, or the nearest
// one above it among its parent controls (a screen's look may be a screen
// class of its own that the screen manager does not know).
Core::THolder<Core::UI::CScreenBase> ScreenOf(Core::THolder<Core::UI::CControlBase> control) {
    const auto& open = Core::UI::CScreenManager::Instance().GetScreens();
    for (; control; control = control->GetParentControl())
        if (auto screen = Core::HolderDynamicCast<Core::UI::CScreenBase>(control))
            if (std::find(open.begin(), open.end(), screen) != open.end()) return screen;
    return {};
}

// The box a clip rectangle clips to on screen, as it sets it when drawn; none for the whole screen.
std::optional<Core::Rect> ClipBox(Core::CClipRect& clip) {
    const Core::Matrix3& m = clip.GetWorldMatrix();
    const Core::Vector2 a = m.Transform({-0.5f, -0.5f}), b = m.Transform({0.5f, 0.5f});
    const Core::Rect box(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    const Core::CDevice& device = Core::CDevice::Instance();
    const bool wholeScreen = box.minX <= 0 && box.minY <= 0 &&
                             box.maxX >= static_cast<float>(device.GetScreenWidth()) &&
                             box.maxY >= static_cast<float>(device.GetScreenHeight());
    if (wholeScreen || clip.GetScale().x == 0 || clip.GetScale().y == 0) return std::nullopt;
    return box;
}

// Whether the drawable puts pixels at the point: a picture inside its quad,
// where its picture is not see-through (as far as the picture tells); what
// draws no picture (clip rectangles, particle systems) counts as nothing.
bool DrawsAt(Core::CDrawableBase& drawable, Core::Vector2 point) {
    auto* sprite = dynamic_cast<Core::CSprite*>(&drawable);
    if (!sprite || !sprite->GetTexture()) return false;
    Core::Matrix3 inverse;
    if (!Core::Matrix3::Inverse(inverse, sprite->GetWorldMatrix())) return false;
    const Core::Vector2 p = inverse.Transform(point);
    if (p.x < -0.5f || p.x > 0.5f || p.y < -0.5f || p.y > 0.5f) return false;
    // Whatever the picture's rule for clicks, its own alpha says where it
    // shows, when its pixels are still at hand; else its whole quad counts.
    const Core::THolder<Core::CTextureResource> texture = sprite->GetTexture();
    const Core::THolder<Core::CSheet> sheet = texture->GetSheet();
    if (sheet && !sheet->GetAlphaMask()) return true;
    return texture->IsOpaqueAt({p.x + 0.5f, p.y + 0.5f});
}

}  // namespace

PlayDriver::PlayDriver(Platform::HeadlessEngine& engine, TestSupport::FakeSoundLibrary& sound)
    : PlayDriver(engine, sound, Pace()) {}

PlayDriver::PlayDriver(Platform::HeadlessEngine& engine, TestSupport::FakeSoundLibrary& sound, Pace pace)
    : m_engine(engine), m_sound(sound) {
    SetVariedFrameTimes(pace.shortest, pace.longest, pace.seed);
}

void PlayDriver::SetFrameTime(float seconds) { SetVariedFrameTimes(seconds, seconds, 0); }

void PlayDriver::SetVariedFrameTimes(float shortest, float longest, std::uint32_t seed) {
    m_pace = {shortest, longest, seed};
    m_sequence = seed;
    m_frameTime = shortest;
    m_engine.SetFrameTime(shortest);
}

float PlayDriver::NextFrameTime() {
    // The project's generator, kept apart from the game's own so that the
    // game's chance rolls stay as they are.
    m_sequence = m_sequence * 214013u + 2531011u;
    const float unit = static_cast<float>((m_sequence >> 16) & 0x7FFF) / 0x7FFF;
    return m_pace.shortest + (m_pace.longest - m_pace.shortest) * unit;
}

bool PlayDriver::Frame() {
    if (!m_pace.IsFixed()) {
        m_frameTime = NextFrameTime();
        m_engine.SetFrameTime(m_frameTime);
    }
    const bool ran = m_engine.RunFrames(1) == 1;
    // The engine records every draw for tests that read them; a whole game's worth would fill the memory.
    m_engine.ClearCalls();
    EndOneShotSounds();
    if (m_onlooker) m_onlooker->AfterFrame();
    return ran && Core::UI::CScreenManager::Instance().GetScreenCount() > 0;
}

void PlayDriver::EndOneShotSounds() {
    std::vector<int> ending;
    for (const auto& [channel, state] : m_sound.Channels())
        if (!state.loop && state.status == Platform::ChannelPlaying) ending.push_back(channel);
    for (int channel : ending) m_sound.End(channel);
}

bool PlayDriver::FramesFor(float seconds, const std::function<bool()>& done) {
    // At least one frame, and at least the time asked for: long frames must
    // turn neither a short wait into none nor a wait into a shorter one (two
    // frames of 0.45 s are no wait of a second). The margin takes up the
    // rounding of the sum.
    constexpr float Margin = 0.001f;
    float elapsed = 0;
    do {
        if (done && done()) return true;
        Frame();
        elapsed += m_frameTime;
    } while (elapsed < seconds - Margin);
    return done && done();
}

void PlayDriver::Seconds(float seconds) { FramesFor(seconds, nullptr); }

bool PlayDriver::Until(const std::function<bool()>& done, float limit) { return FramesFor(limit, done); }

void PlayDriver::Move(Core::Vector2 point) {
    // A player reaches only what the window shows.
    if (point.x < 0 || point.y < 0 || point.x >= WindowWidth || point.y >= WindowHeight)
        ADD_FAILURE() << "the pointer aimed outside the window, at " << point.x << "," << point.y;
    m_engine.Script().Mouse(point.x, point.y);
    Frame();
}

void PlayDriver::Press(Core::Vector2 point, const Core::THolder<Core::UI::CControlBase>& control) {
    // Judged as the press is made, on the frame the player sees.
    const std::string obstructed = ObstructedPress(point, control);
    if (!obstructed.empty()) ADD_FAILURE() << obstructed << "\n" << Describe();
    if (m_onlooker) m_onlooker->BeforePress();
    m_engine.Script().Press(1);
    Frame();
}

void PlayDriver::CheckShown(const char* action) {
    const std::string unshown = UnshownScreens();
    if (!unshown.empty()) ADD_FAILURE() << "after " << action << ": " << unshown << "\n" << Describe();
}

void PlayDriver::MoveTo(Core::Vector2 point) {
    Move(point);
    CheckShown("a move");
}

void PlayDriver::Click(Core::Vector2 point) {
    ++m_actions;
    if (m_onlooker) m_onlooker->BeforeAction();
    const Core::THolder<Core::UI::CControlBase> aimedAt = std::move(m_aimedAt);
    Move(point);
    Press(point, aimedAt);
    m_engine.Script().Release(1);
    Frame();
    Frame();
    CheckShown("a click");
}

void PlayDriver::Drag(Core::Vector2 from, Core::Vector2 to, int steps) {
    ++m_actions;
    if (m_onlooker) m_onlooker->BeforeAction();
    Move(from);
    Press(from, nullptr);
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
    m_engine.Script().Release(1);
    Frame();
    Frame();
    CheckShown("a drag");
}

void PlayDriver::Type(const std::wstring& text) {
    for (wchar_t c : text) {
        ++m_actions;
        m_engine.Script().Char(c);
        Frame();
        CheckShown("a typed character");
    }
}

void PlayDriver::Key(int virtualKey) {
    ++m_actions;
    m_engine.Script().Key(virtualKey);
    Frame();
    CheckShown("a key");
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
    m_aimedAt = control;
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

std::string PlayDriver::UnshownScreens() {
    std::vector<const Core::UI::CScreenBase*> showing;
    for (const auto& action : CTransitionQueue::Instance().GetActions())
        if (const auto* transition = dynamic_cast<const CTransitionAction*>(action.Get()))
            if (!transition->IsFinished() && transition->GetScreenToShow())
                showing.push_back(transition->GetScreenToShow().Get());
    std::string breaches;
    for (const auto& screen : Screens()) {
        if (!screen->IsEnabled() || !Shown(screen) || screen->IsClosing()) continue;
        if (std::find(showing.begin(), showing.end(), screen.Get()) != showing.end())
            breaches += NameOf(*screen) + " takes input while its show still runs; ";
        if (screen->GetWorldAlpha() < FullAlpha)
            breaches += NameOf(*screen) + " takes input drawn at alpha " + std::to_string(screen->GetWorldAlpha()) +
                        "; ";
    }
    return breaches;
}

Core::THolder<Core::CComponent> PlayDriver::TopmostDrawnAt(Core::Vector2 point) {
    // The screens' layers in the order the device draws them; the root scene
    // above them holds the cursor and the side bars, which take no clicks.
    Core::THolder<Core::CComponent> topmost;
    for (const Core::CDevice::Layer& layer : Core::CDevice::Instance().GetLayers()) {
        if (layer.target || !layer.scene->IsEnabled()) continue;
        std::optional<Core::Rect> clip;
        for (const Core::THolder<Core::CDrawableBase>& drawable : layer.scene->GetDrawables()) {
            if (auto* clipRect = dynamic_cast<Core::CClipRect*>(drawable.Get())) {
                clip = ClipBox(*clipRect);
                continue;
            }
            if (clip && (point.x < clip->minX || point.x > clip->maxX || point.y < clip->minY || point.y > clip->maxY))
                continue;
            if (drawable->GetWorldAlpha() < FullAlpha || !DrawsAt(*drawable, point)) continue;
            topmost = Core::THolder<Core::CComponent>(drawable);
        }
    }
    return topmost;
}

std::string PlayDriver::ObstructedPress(Core::Vector2 point, const Core::THolder<Core::UI::CControlBase>& control) {
    const std::string at = " at " + std::to_string(point.x) + "," + std::to_string(point.y);
    const Core::THolder<Core::CComponent> topmost = TopmostDrawnAt(point);
    const std::string shown = topmost ? PathOf(topmost) : std::string("nothing drawn whole");
    bool aimed = control && ScreenOf(control);
    for (Core::THolder<Core::UI::CControlBase> above = control; aimed && above; above = above->GetParentControl())
        aimed = above->IsEnabled() && Shown(above);
    if (aimed) {
        // The control aimed at takes the press: nothing but what it lies on is drawn over it.
        const Core::THolder<Core::UI::CControlBase> parent = control->GetParentControl();
        const Core::THolder<Core::CComponent> surface =
            parent ? Core::THolder<Core::CComponent>(parent) : Core::THolder<Core::CComponent>(control);
        if (!topmost || !IsInside(topmost, surface)) return shown + " is drawn over " + NameOf(*control) + at;
        return {};
    }
    // A press anywhere (or on a control gone or off by now): every screen
    // that takes it there is what is drawn there.
    std::string breaches;
    for (const auto& screen : Screens()) {
        if (!screen->IsEnabled() || !Shown(screen) || !screen->HitTest(point)) continue;
        if (topmost && !IsInside(topmost, screen))
            breaches += NameOf(*screen) + " takes the press" + at + " under " + shown + "; ";
    }
    return breaches;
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
