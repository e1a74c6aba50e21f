/*
 * Level-select dialog: Init binds OK and fills the list once, and OK only pops the dialog out
 * without setting a result.
 */
#include "screens/SelectLevelScreen.h"

#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "core/fonts/Label.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "screens/DialogRules.h"

using Core::THolder;

THolder<CSelectLevelScreen> CSelectLevelScreen::Create() {
    return THolder<CSelectLevelScreen>(new CSelectLevelScreen());
}

void CSelectLevelScreen::Init() {
    Anims::CSelectLevelScreen::Init();
    PlaceDialog(*this, DialogLayerStep);
    GetOkButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CSelectLevelScreen::OnOk));
    GetOkButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnOk", L"UI"));
    FillList();
}

void CSelectLevelScreen::OnOk(THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    PopOutDialog(THolder<Core::UI::CScreenBase>(this));
}

void CSelectLevelScreen::FillList() {
    const auto list = GetListBox();
    list->Invalidate();
    // The store gathers the last stage first.
    const std::vector<std::string> scenes = CProfileManager::Instance().GetAllStageScenes();
    // Walked in reverse so the earliest stage comes first, followed by every location name with
    // ExtraLevelSuffix appended.
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) list->AddItem(Core::NarrowToWide(*scene));
    for (const std::string& location : CGameData::Instance().Lists.LocationNames)
        list->AddItem(Core::NarrowToWide(location + ExtraLevelSuffix));
    // The list is invalidated before adding and refreshed once after, then FirstChoice is
    // selected.
    list->RefreshIfInvalid(true);
    list->SelectItem(FirstChoice);
}
