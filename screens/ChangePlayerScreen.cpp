/*
 * Runs the player-choosing dialog: Init binds four buttons and fills the list. OK and New act at
 * once; Rename and Delete open a child dialog kept in one of five member holders. OnScreenClosed,
 * fired by each child's destroy event, matches the closed screen against those holders and acts on
 * the answer. It may open another child, so a taken name loops back to the name dialog. The
 * m_destroyed flag set in OnDestroy cuts that loop once this screen itself goes.
 */
#include "screens/ChangePlayerScreen.h"

#include <algorithm>
#include <vector>

#include "anims/hud/Buttons.h"
#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextStore.h"
#include "core/UI/CreateScreen.h"
#include "game/profile/ProfileManager.h"
#include "screens/DialogRules.h"
#include "screens/SettingsRows.h"

namespace {

// Compared as control bases; an empty member never matches, even against an empty closed holder.
template <class Dialog>
bool Is(const Core::THolder<Dialog>& member, const Core::THolder<Core::UI::CControlBase>& closed) {
    return member && Core::THolder<Core::UI::CControlBase>(member) == closed;
}

}  // namespace

Core::THolder<CChangePlayerScreen> CChangePlayerScreen::Create() {
    return Core::THolder<CChangePlayerScreen>(new CChangePlayerScreen());
}

void CChangePlayerScreen::Init() {
    Anims::CChangePlayerScreen::Init();
    PlaceDialog(*this, DialogLayerStep);
    // One row per button: its click handler and the caption key looked up in the UI texts.
    const struct {
        Core::THolder<Core::UI::CButton> button;
        Core::THolder<Core::CLabel> label;
        void (CChangePlayerScreen::*handler)(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
                                             Core::Input::Key);
        const wchar_t* caption;
    } buttons[] = {
        {GetOkButton(), GetOkButton()->GetLabel(), &CChangePlayerScreen::OnOk, L"BtnOk"},
        {GetNewButton(), GetNewButton()->GetLabel(), &CChangePlayerScreen::OnNew, L"BtnNew"},
        {GetRenameButton(), GetRenameButton()->GetLabel(), &CChangePlayerScreen::OnRename, L"BtnRename"},
        {GetDeleteButton(), GetDeleteButton()->GetLabel(), &CChangePlayerScreen::OnDelete, L"BtnDelete"},
    };
    for (const auto& b : buttons) {
        b.button->GetClickEvent().Add(Core::MakeDelegate(this, b.handler));
        b.label->SetText(Core::GetText(b.caption, L"UI"));
    }
    FillPlayerList(CProfileManager::Instance().GetCurrentPlayer().Name);
    UpdateDeleteButton();
}

void CChangePlayerScreen::Update(const float& dt) {
    Anims::CChangePlayerScreen::Update(dt);
    // Runs every frame, so a full-screen change made in the engine reaches the current profile
    // while this screen is open.
    SyncFullScreenOption();
}

void CChangePlayerScreen::OnDestroy() {
    // Set before the base call, so OnScreenClosed ignores any close reported during or after it.
    m_destroyed = true;
    Anims::CChangePlayerScreen::OnDestroy();
}

void CChangePlayerScreen::FillPlayerList(std::wstring selected) {
    Core::THolder<Anims::CListBox> list = GetListBox();
    list->Clear();
    std::vector<const CPlayerProfile*> players;
    // Players with an empty name are the unnamed player and stay off the list.
    for (const auto& [name, player] : CProfileManager::Instance().GetPlayers())
        if (!name.empty()) players.push_back(&player);
    // Same creation second: by name, so the order does not depend on the map.
    std::sort(players.begin(), players.end(), [](const CPlayerProfile* a, const CPlayerProfile* b) {
        // Example: a player created at 200 seconds comes before one created at 100; two created at
        // 150 order Ann before Bob.
        return a->CreatedTime != b->CreatedTime ? a->CreatedTime > b->CreatedTime : a->Name < b->Name;
    });
    list->Invalidate();
    for (const CPlayerProfile* player : players) list->AddItem(player->Name);
    list->RefreshIfInvalid(true);
    list->SelectItem(selected);
}

void CChangePlayerScreen::UpdateDeleteButton() {
    const bool enabled = GetListBox()->GetItemCount() > 1;
    // Example: with one player listed, Delete is disabled.
    if (GetDeleteButton()->IsEnabled() != enabled) GetDeleteButton()->SetEnabled(enabled);
}

void CChangePlayerScreen::SyncFullScreenOption() {
    CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
    const bool full = SettingsRows::EngineFullScreen();
    if (player.FullScreen != full) player.FullScreen = full;
}

void CChangePlayerScreen::OnOk(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    // The list's selected name becomes the current player before the dialog pops out.
    CProfileManager::Instance().SelectPlayer(GetListBox()->GetSelectedText(), true);
    PopOutDialog(Core::THolder<Core::UI::CScreenBase>(this));
}

void CChangePlayerScreen::OnNew(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    GetNewButton()->SetProgress(0);
    // The unnamed player, when the store holds one: the owner then starts a
    // new game, whose welcome asks the name.
    CProfileManager::Instance().SelectPlayer(L"", false);
    // The local holder keeps a reference to this screen while Destroy runs.
    Core::THolder<Core::UI::CScreenBase> self(this);
    Destroy();
}

void CChangePlayerScreen::OnRename(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    AskName(GetListBox()->GetSelectedText(), true);
}

void CChangePlayerScreen::OnDelete(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    // Top-level and shown at once, above everything.
    m_deleteConfirm = Core::UI::CreateScreen<CConfirmScreen>();
    m_deleteConfirm->GetDestroyEvent().Add(Core::MakeDelegate(this, &CChangePlayerScreen::OnScreenClosed));
    m_deleteConfirm->GetTextLabel()->SetWrapWidth(DeleteQuestionWidth);
    m_deleteConfirm->GetTextLabel()->SetText(Core::GetText(L"DeleteProfileConfirm", L"UI"));
    // This screen stays disabled until the confirmation closes; OnScreenClosed enables it again
    // whatever the answer.
    SetEnabled(false);
}

void CChangePlayerScreen::AskName(const std::wstring& name, bool rename) {
    Core::THolder<CNewPlayerScreen> dialog =
        Core::UI::CreateChildScreen<CNewPlayerScreen>(Core::THolder<Core::UI::CScreenBase>(this));
    (rename ? m_renameDialog : m_newNameDialog) = dialog;
    dialog->GetDestroyEvent().Add(Core::MakeDelegate(this, &CChangePlayerScreen::OnScreenClosed));
    dialog->GetTextBox()->SetText(name);
    if (rename) {
        dialog->GetRelaxedModeCheck()->SetVisible(false);
        dialog->GetTimedModeCheck()->SetVisible(false);
        dialog->GetRelaxedModeLabel()->SetVisible(false);
        dialog->GetTimedModeLabel()->SetVisible(false);
    }
    PopUpDialog(dialog);
}

void CChangePlayerScreen::ShowProfileExists(std::wstring name, bool rename) {
    Core::THolder<CMessageScreen> message =
        Core::UI::CreateChildScreen<CMessageScreen>(Core::THolder<Core::UI::CScreenBase>(this));
    (rename ? m_renameTaken : m_newNameTaken) = message;
    message->GetDestroyEvent().Add(Core::MakeDelegate(this, &CChangePlayerScreen::OnScreenClosed));
    message->SetText(Core::Format(Core::GetText(L"ProfileExists", L"UI"), name));
    PopUpDialog(message);
}

void CChangePlayerScreen::PopUpDialog(Core::THolder<Core::UI::CScreenBase> dialog) {
    PopInDialog(Core::THolder<Core::UI::CScreenBase>(this), std::move(dialog));
}

void CChangePlayerScreen::OnScreenClosed(Core::THolder<Core::UI::CControlBase> closed) {
    if (m_destroyed) {
        // Its dialogs close after it (they were opened later) and were left
        // unanswered: a new name, a rename or a deletion happens only by a
        // button, and no dialog opens again.
        m_newNameDialog = nullptr;
        m_renameDialog = nullptr;
        m_deleteConfirm = nullptr;
        m_newNameTaken = nullptr;
        m_renameTaken = nullptr;
        return;
    }
    CProfileManager& profiles = CProfileManager::Instance();
    Core::THolder<Anims::CListBox> list = GetListBox();
    if (Is(m_newNameDialog, closed)) {
        // ResultNone is the answer acted on here; any other result closes with nothing created.
        if (m_newNameDialog->GetResult() == Core::UI::ResultNone) {
            // Spaces at both ends are removed before the duplicate check: " Ann " counts as taken
            // when Ann is listed.
            m_pendingName = Core::Trim(m_newNameDialog->GetTextBox()->GetText(), Core::TrimBoth);
            if (list->Contains(m_pendingName)) {
                ShowProfileExists(m_pendingName, false);
            } else if (profiles.CreatePlayer(m_pendingName, false)) {
                // The new profile is then found by its name so its mode can be set from the check
                // box.
                profiles.GetPlayers()[m_pendingName].RelaxedMode = m_newNameDialog->GetRelaxedModeCheck()->IsChecked();
                FillPlayerList(m_pendingName);
            }
        }
        m_newNameDialog = nullptr;
    } else if (Is(m_renameDialog, closed)) {
        if (m_renameDialog->GetResult() == Core::UI::ResultNone) {
            // A rename keeps the name as typed.
            m_pendingName = m_renameDialog->GetTextBox()->GetText();
            // When the rename fails, the dialog holder stays set and the taken-name message opens;
            // closing that message asks again with the typed name.
            if (profiles.RenamePlayer(list->GetSelectedText(), m_pendingName)) {
                list->RenameSelected(m_pendingName);
                m_renameDialog = nullptr;
            } else {
                ShowProfileExists(m_pendingName, true);
            }
        }
    } else if (Is(m_deleteConfirm, closed)) {
        SetEnabled(true);
        // The deleted player is the one selected in the list, removed from both the store and the
        // list.
        if (m_deleteConfirm->GetResult() == Core::UI::ResultYes) {
            profiles.DeletePlayer(list->GetSelectedText());
            list->RemoveSelected();
        }
        m_deleteConfirm = nullptr;
    } else if (Is(m_renameTaken, closed)) {
        // Cleared before AskName, which fills the rename holder anew.
        m_renameTaken = nullptr;
        AskName(m_pendingName, true);
    } else if (Is(m_newNameTaken, closed)) {
        m_newNameTaken = nullptr;
        AskName(m_pendingName, false);
    }
    // Runs after every handled close, so deleting down to one player disables Delete.
    UpdateDeleteButton();
}
