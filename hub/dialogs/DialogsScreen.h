#pragma once
// CDialogsScreen: the full-screen player of the selected story dialog. Its
// look is the generated dialog screen; a dialog viewer stands at the view
// place and shows a step for every click on the scroll area or the next
// button. When the dialog is over, or the player skips it, the screen gives
// way to the mansion's main screen; typing "m" leaves for the main menu.

#include "anims/rooms/DialogScreens.h"
#include "core/input/InputKey.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "hub/dialogs/DialogsViewer.h"

class CDialogsScreen : public Anims::CDialogsScreen {
public:
    using Viewer = CDialogsViewer<Anims::CDialogView>;

    // Above the screen it opens over.
    static constexpr int LayerAboveOwner = 10000;
    static constexpr float MusicFadeInSeconds = 2.0f;

    static Core::THolder<CDialogsScreen> Create();

    // Centres the screen, binds the buttons and the scroll area, stands a
    // viewer at the view place, shows the first line at once and starts the music.
    void Init() override;
    // The screen's own update, then the viewer's fades and deferred steps.
    void Update(const float& dt) override;
    void OnChar(wchar_t c) override;

    void OnSkip(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& mouse, Core::Input::Key key);
    void OnNext(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& mouse, Core::Input::Key key);

    // The next step; at the end of the dialog the screen leaves.
    void ShowNext(bool instant);
    // Leaves for the main screen.
    void Finish();

    const Core::THolder<Viewer>& GetViewer() const { return m_viewer; }
    bool IsLeaving() const { return m_leaving; }

private:
    // Replaces the screen by a new one of the factory's class, once: a
    // screen on its way out asks for nothing more.
    void LeaveFor(Core::THolder<Core::IContainerR> factory);

    Core::THolder<Viewer> m_viewer;
    bool m_leaving = false;
};
