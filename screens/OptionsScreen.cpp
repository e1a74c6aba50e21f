/*
 * Settings dialog that applies each change as it happens. Rows gathers the screen's controls into
 * a SettingsRows, which loads, stores and syncs the display and volume settings. The tutorial and
 * relaxed-mode boxes are handled here against the current player's profile. Init binds every
 * control before loading it, and Update runs the full-screen sync each frame.
 */
#include "screens/OptionsScreen.h"

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "screens/DialogRules.h"

Core::THolder<COptionsScreen> COptionsScreen::Create() { return Core::THolder<COptionsScreen>(new COptionsScreen()); }

// Built fresh from the look's controls on every call; the screen keeps no copy, so each handler
// works on the current parts.
SettingsRows COptionsScreen::Rows() const {
    return {GetFullScreenCheck(), GetCustomCursorCheck(), GetWideScreenCheck(), GetSoundSlider(),
            GetMusicSlider(),     GetAmbientSlider(),     GetWideScreenTip()};
}

void COptionsScreen::Init() {
    Anims::COptionsScreen::Init();
    PlaceDialog(*this, DialogLayerStep);
    const CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();

    GetOkButton()->GetClickEvent().Add(Core::MakeDelegate(this, &COptionsScreen::OnOk));
    GetOkButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnOk", L"UI"));

    // Binding first: setting a control fires its event, which stores the
    // same value once more.
    SettingsRows rows = Rows();
    for (const auto& box : {rows.fullScreen, rows.cursor, rows.wideScreen,
                            Core::THolder<Core::UI::CCheckBox>(GetShowTutorialCheck()),
                            Core::THolder<Core::UI::CCheckBox>(GetRelaxedModeCheck())})
        box->GetCheckedEvent().Add(Core::MakeDelegate(this, &COptionsScreen::OnCheckChanged));
    rows.LoadChecks();
    GetShowTutorialCheck()->SetChecked(player.ShowTutorial);
    GetRelaxedModeCheck()->SetChecked(player.RelaxedMode);

    for (const auto& slider : {rows.sound, rows.music, rows.ambient})
        slider->GetValueChangedEvent().Add(Core::MakeDelegate(this, &COptionsScreen::OnVolumeChanged));
    rows.LoadVolumes();

    rows.SetUpTip();
    SyncFullScreen();
}

void COptionsScreen::Update(const float& dt) {
    Anims::COptionsScreen::Update(dt);
    SyncFullScreen();
}

void COptionsScreen::OnOk(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    // Nothing is left to store on OK, so it answers ResultNone and only pops out.
    SetResult(Core::UI::ResultNone);
    PopOutDialog(Core::THolder<Core::UI::CScreenBase>(this));
}

void COptionsScreen::OnCheckChanged(Core::THolder<Core::UI::CControlBase> sender) {
    // The rows take the controls they own and report it with true; only the tutorial and relaxed
    // boxes fall through to the profile fields.
    if (Rows().OnCheckChanged(sender)) return;
    CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
    if (sender == Core::THolder<Core::UI::CControlBase>(GetShowTutorialCheck()))
        player.ShowTutorial = GetShowTutorialCheck()->IsChecked();
    else if (sender == Core::THolder<Core::UI::CControlBase>(GetRelaxedModeCheck()))
        player.RelaxedMode = GetRelaxedModeCheck()->IsChecked();
}

void COptionsScreen::OnVolumeChanged(Core::THolder<Core::UI::CControlBase> sender) { Rows().OnVolumeChanged(sender); }

void COptionsScreen::SyncFullScreen() { Rows().SyncFullScreen(); }
