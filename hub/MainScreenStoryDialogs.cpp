// Story dialogs on the main screen. A dialog plays once per player (its
// seen mark), except the welcome, which its own overlay marks once the new
// player has a name. Conversations belong to the number of items bought and
// wait in FlagList::WaitingStoryDialogs until the screen is next shown after a level.
#include "game/profile/ProfileManager.h"
#include "game/save/FlagLists.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "hub/MainScreen.h"

namespace {

std::int32_t CountBoughtItems() {
    CPlayerProfile& player = CurrentPlayer();
    std::int32_t bought = 0;
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(CPlayerProfile::kUpgradeStateCount); ++index)
        if (const std::int16_t* state = player.UpgradeState(index); state && *state > 0) ++bought;
    return bought;
}

}  // namespace

bool CMainScreen::TrySelectStoryDialog(const std::wstring& key) {
    if (key.empty() && SelectConversation(CountBoughtItems()) && !WasStoryDialogSeen(GetCurrentDialogKey(), true))
        CurrentPlayer().FlagLists[FlagList::WaitingStoryDialogs].push_back(GetCurrentDialogKey());
    if (!SelectStoryDialog(key, true)) return false;
    return !WasStoryDialogSeen(GetCurrentDialogKey(), true);
}

void CMainScreen::OpenStoryDialog() {
    if (GetCurrentDialogKey() != WelcomeDialog) MarkStoryDialogSeen(GetCurrentDialogKey(), true);
    SetEnabled(false);
    m_storyDialog = ShowFitzScreen(Core::THolder<Core::UI::CScreenBase>(this));
    m_storyDialog->SetLayer(StoryDialogLayer);
    m_storyDialog->GetPlace()->SetLayer(StoryDialogLayer);
    m_storyDialog->GetDestroyEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnScreenClosed));
}

void CMainScreen::OnScreenClosed(Core::THolder<Core::UI::CControlBase> closed) {
    if (!m_storyDialog || closed.Get() != static_cast<Core::UI::CControlBase*>(m_storyDialog.Get())) return;
    SetEnabled(true);
    m_storyDialog = nullptr;
    ShowTutorialHints();
}
