/*
 * Connects the shared settings rows to the current player's profile and to the engine. LoadChecks
 * and LoadVolumes copy the profile and engine state into the controls. OnCheckChanged and
 * OnVolumeChanged send a control's new state back through the profile manager. SyncFullScreen
 * realigns the box and the tip when the engine's windowed state changes. Engine queries go through
 * EngineState, which uses a fallback while no engine is current: the picture then counts as
 * windowed, and the boxes are not locked.
 */
#include "screens/SettingsRows.h"

#include "core/render/Device.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "platform/Engine.h"

namespace {

// Where the tool tip stands, from the caption.
constexpr float TipX = 150, TipY = 15;
// The caption's pose: lit in full screen, dimmed in a window.
constexpr float TipPoseFullScreen = 0, TipPoseWindowed = 0.5f;

// The volume kinds of the profile store: sound effects, music, ambience.
enum VolumeKind { SoundVolume = 0, MusicVolume = 1, AmbientVolume = 2 };

// Asks the current engine, or returns the fallback when CurrentEngine gives none.
bool EngineState(Platform::BoolState state, bool fallback) {
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    return engine ? engine->GetState(state) : fallback;
}

}  // namespace

bool SettingsRows::EngineFullScreen() { return !EngineState(Platform::BoolState::Windowed, true); }

void SettingsRows::LoadChecks() {
    const CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
    fullScreen->SetChecked(EngineFullScreen());
    cursor->SetChecked(player.CustomCursor);
    wideScreen->SetChecked(player.WideScreen);
    // Wide screen is offered only while full screen is checked, and OnCheckChanged keeps this rule
    // on later changes.
    wideScreen->SetEnabled(fullScreen->IsChecked());
    if (!EngineState(Platform::BoolState::NativeResolution, true)) {
        // Checked before they are locked: checking full screen would
        // otherwise unlock the wide-screen box again.
        fullScreen->SetChecked(true);
        wideScreen->SetChecked(true);
        wideScreen->SetEnabled(false);
        fullScreen->SetEnabled(false);
    }
}

void SettingsRows::LoadVolumes() {
    const CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
    sound->SetValue(player.SoundVolume);
    music->SetValue(player.MusicVolume);
    ambient->SetValue(player.AmbientVolume);
}

void SettingsRows::SetUpTip() {
    tip->SetHintPosition(Core::Vector2(TipX, TipY));
    tip->SetHintText(Core::GetText(L"WideScrTip", L"UI"));
}

bool SettingsRows::OnCheckChanged(const Core::THolder<Core::UI::CControlBase>& sender) {
    CProfileManager& profiles = CProfileManager::Instance();
    // The sender is compared against holders built from each box, and only the first match acts.
    if (sender == Core::THolder<Core::UI::CControlBase>(fullScreen)) {
        profiles.SetFullScreen(fullScreen->IsChecked());
        // Keeps the LoadChecks rule: wide screen can be chosen only in full screen.
        wideScreen->SetEnabled(fullScreen->IsChecked());
    } else if (sender == Core::THolder<Core::UI::CControlBase>(cursor)) {
        profiles.SetCustomCursor(cursor->IsChecked());
    } else if (sender == Core::THolder<Core::UI::CControlBase>(wideScreen)) {
        profiles.SetWideScreen(wideScreen->IsChecked());
    } else {
        return false;
    }
    return true;
}

void SettingsRows::OnVolumeChanged(const Core::THolder<Core::UI::CControlBase>& sender) {
    // Pairs each slider with its profile volume kind so that one loop finds the sender. An
    // unmatched sender falls through the loop and changes nothing.
    const struct {
        const Core::THolder<Core::UI::CSlider>& slider;
        VolumeKind kind;
    } sliders[] = {{sound, SoundVolume}, {music, MusicVolume}, {ambient, AmbientVolume}};
    for (const auto& s : sliders) {
        if (sender == Core::THolder<Core::UI::CControlBase>(s.slider)) {
            CProfileManager::Instance().SetVolume(s.kind, s.slider->GetValue());
            return;
        }
    }
}

void SettingsRows::SyncFullScreen() {
    const bool full = EngineFullScreen();
    tip->SetHintEnabled(full);
    tip->SetProgress(full ? TipPoseFullScreen : TipPoseWindowed);
    // The box changes only when the engine and the profile disagree, so a state they already share
    // causes no change.
    if (full != CProfileManager::Instance().GetCurrentPlayer().FullScreen) fullScreen->SetChecked(full);
}
