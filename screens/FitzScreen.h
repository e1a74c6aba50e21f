#pragma once
// CFitzScreen: plays the selected story dialog over the screen that opened
// it, one line per click, and fades out and closes at the end (or, when its
// opener keeps it, only tells of the end through its destroy event). The
// welcome of a new game asks the player's name after its first line and
// makes the new player current before it goes on; a current player who has
// a name already is not asked again.

#include <cstdint>
#include <string>

#include "anims/rooms/DialogScreens.h"
#include "core/UI/CreateScreen.h"
#include "hub/dialogs/DialogsViewer.h"
#include "screens/MessageScreen.h"
#include "screens/NewPlayerScreen.h"

class CFitzScreen : public Anims::CFitzScreen {
public:
    using Viewer = CDialogsViewer<Anims::CDialogView>;

    // The dialog that welcomes a new player and asks the name.
    static constexpr const wchar_t* WelcomeKey = L"Gostraighttomainupgradescreen";
    static constexpr float FadeSeconds = 0.3f;
    // How long the welcome's first line stands before the name is asked.
    static constexpr float NameDelaySeconds = 3.0f;
    // Until the opener sets its own.
    static constexpr int InitialLayer = 20000;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CFitzScreen> Create();

    // Shows the first line at once and fades the overlay in.
    void Init() override;
    // The screen's update, then the viewer's actions.
    void Update(const float& dt) override;
    // While the overlay fades it takes no clicks, yet its fade and the
    // viewer's actions go on.
    void UpdateTree(const float& dt) override;
    // The next line, unless a name dialog or a message is up.
    void OnClick(const Core::Vector2& mouse, Core::Input::Key key) override;
    void Destroy() override;
    // The name dialog or the taken-name message has gone. Once the overlay
    // itself is destroyed (all screens closing) they go unanswered.
    void OnScreenClosed(Core::THolder<Core::UI::CControlBase> closed) override;

    // Off: at the end the destroy event fires and the overlay stays.
    void SetCloseOnEnd(bool close) { m_closeOnEnd = close; }
    bool IsCloseOnEnd() const { return m_closeOnEnd; }
    // The next line, or the end of the conversation.
    void Advance(bool first);
    // Whether this is the welcome and it is to ask a name: the current player has none.
    bool AsksName() const;
    // Opens the top-level name dialog, which cannot be cancelled.
    void AskName();
    void ShowProfileExists(std::wstring name);

    Core::THolder<Viewer> GetViewer() const { return m_viewer; }

private:
    // Fades the overlay between the two alphas, taking no clicks until it is
    // fully shown: a click on a half-drawn dialog would pass over a line
    // unread. A fade to nothing ends with the overlay's destruction.
    void Fade(float from, float to);
    void OnFadedIn();

    Core::THolder<CNewPlayerScreen> m_nameDialog;
    Core::THolder<Viewer> m_viewer;
    bool m_closeOnEnd = true;
    // The conversation's advances, the name entry counted too.
    int32_t m_step = 0;
    Core::THolder<CMessageScreen> m_message;
    bool m_destroyed = false;
    bool m_fading = false;
};

// Opens the story window over its owner, in the owner's scene.
inline Core::THolder<CFitzScreen> ShowFitzScreen(Core::THolder<Core::UI::CScreenBase> owner) {
    return Core::UI::CreateChildScreen<CFitzScreen>(std::move(owner));
}
