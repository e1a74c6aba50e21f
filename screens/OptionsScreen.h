#pragma once
// COptionsScreen: the main menu's settings dialog. Volumes, full screen,
// wide screen, the own cursor, tutorial hints and relaxed play take effect
// as they change and go into the current player's profile; OK only pops the
// dialog back out. Its factory is Core::ContainerRImplement<COptionsScreen>.

#include "anims/menus/Options.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"
#include "screens/SettingsRows.h"

class COptionsScreen : public Anims::COptionsScreen {
public:
    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<COptionsScreen> Create();

    // Centres the dialog 10000 layers above its owner, binds the controls
    // and loads them from the profile and the engine.
    void Init() override;
    // The screen's update, then the full-screen sync.
    void Update(const float& dt) override;

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnCheckChanged(Core::THolder<Core::UI::CControlBase> sender);
    virtual void OnVolumeChanged(Core::THolder<Core::UI::CControlBase> sender);

    void SyncFullScreen();

private:
    SettingsRows Rows() const;
};
