/*
 * Hooks the quests into the profile store, then registers the screens.
 */
#include "screens/GameParts.h"

#include "game/profile/ProfileManager.h"
#include "hub/quests/QuestsData.h"
#include "screens/ScreenRegistry.h"

void InstallGameParts() {
    InstallQuestHooks(CProfileManager::Instance().GetHooks());
    InstallScreens();
}
