#pragma once
// CIngameMenuScreen: the menu over a running level. Its volume sliders and
// its full-screen, own-cursor and wide-screen boxes work as those of the
// options dialog; its buttons only record how it closed: 1 resume (also
// when nothing else set it), 0 quit, 3 restart. The game screen acts on the
// result once the menu is gone. The lower buttons' layout classes are
// swapped: the right one (CIngameQuitButton) restarts, the left one
// (CIngameRestartButton) quits.

#include "anims/menus/IngameMenu.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"
#include "screens/SettingsRows.h"

class CIngameMenuScreen : public Anims::CIngameMenuScreen {
public:
    static constexpr Core::UI::DialogResult ResultResume = Core::UI::ResultCancel;
    static constexpr Core::UI::DialogResult ResultQuit = Core::UI::ResultNone;
    static constexpr Core::UI::DialogResult ResultRestart = Core::UI::ResultNo;

    CIngameMenuScreen();
    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CIngameMenuScreen> Create();

    // Centres the menu 10000 layers above its owner, binds and captions the
    // buttons and loads the settings. The first full-screen sync comes with
    // the first update.
    void Init() override;
    void Update(const float& dt) override;

    virtual void OnResume(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                          Core::Input::Key key);
    virtual void OnQuit(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnRestart(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                           Core::Input::Key key);
    virtual void OnCheckChanged(Core::THolder<Core::UI::CControlBase> sender);
    virtual void OnVolumeChanged(Core::THolder<Core::UI::CControlBase> sender);

    void SyncFullScreen();
    // Pops back out to the owner.
    void Close();

private:
    SettingsRows Rows() const;
};
