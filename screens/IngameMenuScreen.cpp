/*
 * Implements the in-game menu dialog. The constructor presets the resume result, so a close
 * without any button reads as resume. Init places the menu, binds the three buttons and wires the
 * settings controls through SettingsRows. A fresh SettingsRows is built from the current controls
 * on every use. Each button records its result and pops the menu out to its owner, and every
 * update re-syncs the full-screen box.
 */
#include "screens/IngameMenuScreen.h"

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "core/text/TextStore.h"
#include "screens/DialogRules.h"

// Preset so that any close not made by a button reports resume.
CIngameMenuScreen::CIngameMenuScreen() { SetResult(ResultResume); }

Core::THolder<CIngameMenuScreen> CIngameMenuScreen::Create() {
    return Core::THolder<CIngameMenuScreen>(new CIngameMenuScreen());
}

SettingsRows CIngameMenuScreen::Rows() const {
    // Built anew on each call from the current controls, so nothing in it lasts from one call to
    // the next.
    return {GetFullScreenCheck(), GetCustomCursorCheck(), GetWideScreenCheck(), GetSoundSlider(),
            GetMusicSlider(),     GetAmbientSlider(),     GetWideScreenTip()};
}

void CIngameMenuScreen::Init() {
    Anims::CIngameMenuScreen::Init();
    PlaceDialog(*this, DialogLayerStep);

    GetResumeButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CIngameMenuScreen::OnResume));
    GetResumeButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnResume", L"UI"));
    // Each caption follows the handler bound just above it: the restart getter's button quits and
    // says Quit, and the quit getter's button restarts.
    GetIngameRestartButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CIngameMenuScreen::OnQuit));
    GetIngameRestartButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnQuit", L"UI"));
    GetIngameQuitButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CIngameMenuScreen::OnRestart));
    GetIngameQuitButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnRestartIngame", L"UI"));

    SettingsRows rows = Rows();
    for (const auto& box : {rows.fullScreen, rows.cursor, rows.wideScreen})
        box->GetCheckedEvent().Add(Core::MakeDelegate(this, &CIngameMenuScreen::OnCheckChanged));
    // Handlers for the boxes and sliders are added first, then their saved values are loaded.
    rows.LoadChecks();
    for (const auto& slider : {rows.sound, rows.music, rows.ambient})
        slider->GetValueChangedEvent().Add(Core::MakeDelegate(this, &CIngameMenuScreen::OnVolumeChanged));
    rows.LoadVolumes();
    rows.SetUpTip();
}

void CIngameMenuScreen::Update(const float& dt) {
    Anims::CIngameMenuScreen::Update(dt);
    // Runs every frame, so a full-screen change made outside the menu shows in its box.
    SyncFullScreen();
}

void CIngameMenuScreen::OnResume(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    // The result is set before Close so the owner can act on it once the menu is gone.
    SetResult(ResultResume);
    Close();
}

void CIngameMenuScreen::OnQuit(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    SetResult(ResultQuit);
    Close();
}

void CIngameMenuScreen::OnRestart(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    SetResult(ResultRestart);
    Close();
}

void CIngameMenuScreen::OnCheckChanged(Core::THolder<Core::UI::CControlBase> sender) { Rows().OnCheckChanged(sender); }

void CIngameMenuScreen::OnVolumeChanged(Core::THolder<Core::UI::CControlBase> sender) {
    Rows().OnVolumeChanged(sender);
}

void CIngameMenuScreen::SyncFullScreen() { Rows().SyncFullScreen(); }

void CIngameMenuScreen::Close() { PopOutDialog(Core::THolder<Core::UI::CScreenBase>(this)); }
