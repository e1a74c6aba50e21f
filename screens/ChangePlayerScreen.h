#pragma once
// CChangePlayerScreen: the list of players, newest first, with OK (play as
// the selected player), New (start a new game, whose welcome asks the
// name), Rename and Delete. Names come from the name dialog; a name that is
// taken is reported and the name dialog offered again with it. The player
// list keeps the profile's full-screen flag in step with the engine.

#include <string>

#include "anims/menus/PlayerList.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"
#include "screens/ConfirmScreen.h"
#include "screens/MessageScreen.h"
#include "screens/NewPlayerScreen.h"

class CChangePlayerScreen : public Anims::CChangePlayerScreen {
public:
    // The width at which the delete question wraps.
    static constexpr float DeleteQuestionWidth = 377;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CChangePlayerScreen> Create();

    // Centres the dialog 10000 layers above its owner, binds and captions
    // the buttons and lists the players with the current one selected.
    void Init() override;
    void Update(const float& dt) override;
    void OnDestroy() override;
    // One of its own dialogs has gone: acts on its answer. Once this dialog
    // itself is destroyed (all screens closing), its dialogs go unanswered:
    // nothing is created, renamed or asked again.
    void OnScreenClosed(Core::THolder<Core::UI::CControlBase> closed) override;

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnNew(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnRename(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                          Core::Input::Key key);
    virtual void OnDelete(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                          Core::Input::Key key);

    // Lists every named player, newest first, and selects `selected` when listed.
    void FillPlayerList(std::wstring selected);
    // Delete is offered only while more than one player is listed.
    void UpdateDeleteButton();
    void SyncFullScreenOption();
    // Opens the name dialog with `name` offered; a rename hides the mode boxes.
    void AskName(const std::wstring& name, bool rename);
    void ShowProfileExists(std::wstring name, bool rename);
    // Pops the dialog in over this one, which waits disabled until it closes.
    void PopUpDialog(Core::THolder<Core::UI::CScreenBase> dialog);

private:
    bool m_destroyed = false;
    std::wstring m_pendingName;
    Core::THolder<CNewPlayerScreen> m_newNameDialog;
    Core::THolder<CNewPlayerScreen> m_renameDialog;
    Core::THolder<CConfirmScreen> m_deleteConfirm;
    Core::THolder<CMessageScreen> m_newNameTaken;
    Core::THolder<CMessageScreen> m_renameTaken;
};
