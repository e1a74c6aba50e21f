/*
 * Builds the catalog dialog and, during Init, unlocks one upgrade item for the current player.
 * UnlockNextItem asks the profile manager for the position of the first locked item and reads that
 * item from the game data. It then sets the item's state through the player's pointer, shows its
 * icon from the icon folder and its name, and records it as the only newly unlocked item.
 */
#include "screens/CatalogUnlockScreen.h"

#include <string>

#include "anims/hud/Buttons.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/save/FlagLists.h"
#include "platform/DebugSink.h"
#include "registry/ResourceFolders.h"
#include "screens/DialogRules.h"

Core::THolder<CCatalogUnlockScreen> CCatalogUnlockScreen::Create() {
    return Core::THolder<CCatalogUnlockScreen>(new CCatalogUnlockScreen());
}

void CCatalogUnlockScreen::Init() {
    Anims::CCatalogFoundDialog::Init();
    PlaceDialog(*this, DialogLayerStep);
    GetOkButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CCatalogUnlockScreen::OnOk));
    GetOkButton()->GetLabel()->SetText(Core::GetText(L"BtnOk", L"UI"));
    UnlockNextItem();
}

void CCatalogUnlockScreen::Update(const float& dt) { Anims::CCatalogFoundDialog::Update(dt); }

void CCatalogUnlockScreen::UnlockNextItem() {
    CProfileManager& profiles = CProfileManager::Instance();
    const int32_t position = profiles.FindFirstLockedUpgradeItem();
    // A negative position means nothing is locked: the dialog keeps its title, text and OK only.
    if (position < 0) return;
    // The item at the found position; its own index picks its state.
    const CUpgradeItemInfo item = CGameData::Instance().UpgradeItems[static_cast<size_t>(position)];
    CPlayerProfile& player = profiles.GetCurrentPlayer();
    int16_t* state = player.UpgradeState(item.Index);
    if (!state) {
        Platform::DebugOutput("CCatalogUnlockScreen: the upgrade item " + Core::WideToNarrow(item.Name) +
                              " has no state in the player's list; nothing is unlocked\n");
        return;
    }
    const std::string icon = Core::WideToNarrow(item.Name) + "_icon_1";
    // A missing icon is logged, but the item is still named and unlocked.
    if (Core::THolder<Core::IContainerR> factory = Anims::UpdateIcons::Get(icon))
        GetIconPlace()->AddChild(factory->Create());
    else
        Platform::DebugOutput("CCatalogUnlockScreen: no icon " + icon + "\n");
    GetItemLabel()->SetText(Core::GetText(item.Name, L"Upgrades"));
    *state = UnlockedState;
    // Assigning replaces the whole list, so only this item's name remains.
    player.FlagLists[FlagList::UnlockedUpgradeItem] = {item.Name};
}

void CCatalogUnlockScreen::OnOk(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    PopOutDialog(Core::THolder<Core::UI::CScreenBase>(this));
}
