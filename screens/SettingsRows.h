#pragma once
// The settings that the options dialog and the in-game menu share: the
// three volume sliders, the full-screen, own-cursor and wide-screen boxes
// and the wide-screen caption with its tool tip. Each change goes at once
// into the current player's profile and into the sound system or the
// engine; nothing is saved here, the profile store saves on its own
// occasions.

#include "anims/menus/Widgets.h"
#include "anims/menus/WideScreenTip.h"
#include "core/UI/CheckBox.h"
#include "core/UI/ControlBase.h"
#include "core/UI/Slider.h"
#include "core/tree/Holder.h"

struct SettingsRows {
    Core::THolder<Core::UI::CCheckBox> fullScreen;
    Core::THolder<Core::UI::CCheckBox> cursor;
    Core::THolder<Core::UI::CCheckBox> wideScreen;
    Core::THolder<Core::UI::CSlider> sound;
    Core::THolder<Core::UI::CSlider> music;
    Core::THolder<Core::UI::CSlider> ambient;
    Core::THolder<Anims::CWideScreenTip> tip;

    // True while the engine shows the picture full screen.
    static bool EngineFullScreen();

    // Loads the boxes (after their handlers are bound): full screen as the
    // engine stands, the others from the profile; wide screen only
    // selectable in full screen. An engine that cannot show the picture at
    // its own size forces both boxes on and locks them.
    void LoadChecks();
    // Loads the sliders (after their handlers are bound) from the profile.
    void LoadVolumes();
    // The tool tip's place and text.
    void SetUpTip();

    // A change of one of the three boxes; false for any other sender.
    bool OnCheckChanged(const Core::THolder<Core::UI::CControlBase>& sender);
    // A change of one of the sliders; any other sender is ignored.
    void OnVolumeChanged(const Core::THolder<Core::UI::CControlBase>& sender);
    // Follows the engine when it enters or leaves full screen by itself:
    // the tip explains wide screen only in full screen, and the box (with
    // the profile's flag) takes the engine's state.
    void SyncFullScreen();
};
